/*
 * Times the player's choice after death. Showing the dialog stamps `m_ShownAt`, and `Update`
 * measures from it, rewriting the countdown until the time is up and then sending
 * `REQ_REVIVE_PREMAP` in its place.
 */
#include "UI/Hud/RevivePanel.h"

#include <algorithm>
#include <cmath>

#include "Proxy/World/WorldText.h"
#include "Scene/Task/GameClock.h"
#include "Store/Texts.h"
#include "UI/Core/PanelKit.h"

namespace {

constexpr double kSecondsToChoose = 5;

}  // namespace

void RevivePanel::init() {
    Widget* root = Find("root");
    NotifyTagOnClick(root->Child("home"), REQ_REVIVE_HOME);
    NotifyTagOnClick(root->Child("local"), REQ_REVIVE_LOCAL);
    m_StoneCount = root->Child<Text>("hasstone");
    m_Countdown = root->Child<Text>("countdown");
}

void RevivePanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    if (!visible) return;
    // Has to be set before the call below, which counts from it; otherwise the dialog would open
    // with the time left from its last showing.
    m_ShownAt = GameClock::Now();
    ShowSecondsLeft(m_ShownAt);
}

void RevivePanel::Update(double gameTime) {
    if (!IsVisible()) return;
    if (gameTime - m_ShownAt > kSecondsToChoose) return Notify(REQ_REVIVE_PREMAP);
    ShowSecondsLeft(gameTime);
}

// Counts whole seconds down to 1, which stays until the time is up.
void RevivePanel::ShowSecondsLeft(double gameTime) {
    // After 1.2 seconds 3.8 remain, which shows as 4. At exactly 5 seconds the result would be 0,
    // and is raised to 1.
    const int left = std::max(1, static_cast<int>(std::ceil(kSecondsToChoose - (gameTime - m_ShownAt))));
    // `Update` comes here each frame, but the text is only formatted again when the number
    // changes.
    if (left == m_SecondsShown) return;
    m_SecondsShown = left;
    m_Countdown->SetText(UtilityHelper::format(TextById(WorldText::ReviveCountdown), left));
}

void RevivePanel::SetStoneCount(StringArg text) {
    m_StoneCount->SetText(text);
}
