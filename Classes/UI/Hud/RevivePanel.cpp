#include "UI/Hud/RevivePanel.h"

#include "Scene/Task/GameClock.h"
#include "UI/Core/PanelKit.h"

namespace {

constexpr double kSecondsToChoose = 5;

}  // namespace

void RevivePanel::init() {
    Widget* root = Find("root");
    NotifyTagOnClick(root->Child("home"), REQ_REVIVE_HOME);
    NotifyTagOnClick(root->Child("local"), REQ_REVIVE_LOCAL);
    m_StoneCount = root->Child<Text>("hasstone");
}

void RevivePanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    if (visible) m_ShownAt = GameClock::Now();
}

void RevivePanel::Update(double gameTime) {
    if (IsVisible() && gameTime - m_ShownAt > kSecondsToChoose) Notify(REQ_REVIVE_PREMAP);
}

void RevivePanel::SetStoneCount(StringArg text) {
    m_StoneCount->SetText(text);
}
