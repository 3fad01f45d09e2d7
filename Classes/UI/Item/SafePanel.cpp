/*
 * Shows 36 warehouse slots in six rows, with their page tabs, and borrows the shared bag page
 * while visible.
 */
#include "UI/Item/SafePanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Item/BagFence.h"

void SafePanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_SAFE_EXIT, Feedback::Sound);
    NotifyOnClick(bg->Child("trim"), UI_SAFE_TRIM_ITEM);
    m_Grid.Init(bg->Child("safe/template"), kCellCount, {15, 15}, UI_SAFE_CLICK_ITEM);
    InitPages(UI_SAFE_PAGE_ITEM, bg->Child("safe"));
    HostFencesAt(bg->Child("dumpbag"), WhenHidden::Detach);
}

void SafePanel::SetVisible(bool visible) {
    TabbedPanel::SetVisible(visible);
    if (!visible) return;
    SetContentRoot(BagFence::Instance());
    // Overwrites the type left by the last borrower, which would otherwise decide the items
    // listed.
    BagFence::Instance()->attachType = BagFence::AttachType::Safe;
}
