/*
 * Slides the side panel by actions that the caller supplies and settles its state when a slide
 * ends: the resting x decides whether the content is let go and which way the arrow points.
 */
#include "UI/Hud/QuickViewPanel.h"

#include <cmath>

#include "UI/Core/PanelKit.h"
#include "UI/Core/PanelZ.h"

void QuickViewPanel::init() {
    InitPages(UI_QUICKVIEW_PAGE, GetRoot());
    HostFencesAt(Find("side/dummyfence"), WhenHidden::Detach);
    m_Arrow = Find<Button>("arrow");
    NotifyOnClick(m_Arrow, UI_QUICKVIEW_ARROW);
}

void QuickViewPanel::SetVisible(bool visible) {
    TabbedPanel::SetVisible(visible);
    if (visible) SetZ(PanelZ::kHud);
}

bool QuickViewPanel::IsOpen() const {
    // Open means resting at x = 0; the tolerance absorbs what rounding a move leaves over.
    return std::abs(GetPanelPosition().x) < 1e-4f;
}

void QuickViewPanel::MovePanel(Ref<Action> move) {
    // This also drops the closing call of a slide under way, so only the newest move settles the
    // panel.
    GetRoot()->StopAllActions();
    GetRoot()->RunAction(Actions::Sequence(std::move(move), Actions::Call([this] { MovePanelOver(); })));
}

void QuickViewPanel::MovePanelOver() {
    if (!IsOpen()) SetContentRoot(nullptr);
    m_Arrow->SetImage(IsOpen() ? "common/arrow_left01.png" : "common/arrow_right01.png");
}
