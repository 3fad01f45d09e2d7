// What the HUD tells the player: toasts, hint lines, the marks on buttons and the rolling notices.

#include "Proxy/Hud/MainProxy.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/ScreenTasks.h"
#include "UI/Character/CharacterPanel.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Core/VisibleRect.h"
#include "UI/Guild/GuildMemberFence.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Hud/TopPanel.h"
#include "UI/Social/SocialPanel.h"
#include "Vek/UtilityHelper.h"

namespace {

constexpr Point kHintEntry{-200, 0};  // From where the line comes to rest.
constexpr float kHintGrowSeconds = 0.1f;
constexpr float kHintStaySeconds = 8.5f;
constexpr float kHintFadeSeconds = 0.4f;
constexpr float kNoticePassSeconds = 15;

}  // namespace

void MainProxy::ShowCommonString(StringArg text) {
    if (text.empty()) return;
    // The toast starts in the middle of the visible area, and TopPanel supplies the place where it
    // ends.
    const Point restingPlace = UIAdmin::FetchPanel<TopPanel>()->GetShowingStringNextPosition();
    StartTask<FloatScreenTextTask>(text, VisibleRect::center(), restingPlace);
}

void MainProxy::ShowHintString(StringArg text) {
    using namespace Actions;
    if (text.empty()) return;
    ShortcutPanel* bar = UIAdmin::FetchPanel<ShortcutPanel>();
    // The line is placed 200 to the left of its resting place, so a place at x 300 gives a start
    // at x 100. It then grows for 0.1 s, stays 8.5 s and fades for 0.4 s, 9 s in all. The position
    // is asked for before ShowString runs, so the new line is not yet on the bar at that point.
    bar->ShowString(text, Sequence(Place(bar->GetShowingStringNextPosition() + kHintEntry),
                                   ScaleTo(kHintGrowSeconds, 1), Delay(kHintStaySeconds), FadeOut(kHintFadeSeconds)));
}

void MainProxy::handleNotifyGeneralError(const pb::NotifyGeneralError& notice) {
    ShowCommonString(notice.content());
}

int MainProxy::GetGamePromptCount(pb::GamePromptType type) const {
    // Uses find because operator[] would insert an entry, which a const method cannot do. A type
    // without an entry counts as 0.
    const auto found = m_PromptCounts.find(type);
    return found != m_PromptCounts.end() ? found->second : 0;
}

void MainProxy::handleNotifyShowGamePrompt(const pb::NotifyShowGamePrompt& prompt) {
    // The server sends the total, which replaces the old count: 3 followed by 1 leaves 1.
    m_PromptCounts[prompt.type()] = prompt.count();
    RefreshGamePrompts();
}

void MainProxy::handleNotifyHideGamePrompt(const pb::NotifyHideGamePrompt& prompt) {
    m_PromptCounts.erase(prompt.type());
    RefreshGamePrompts();
}

// Repaints every mark from m_PromptCounts, whichever type has changed, so it can be called at any
// time to bring the buttons in line with the counts.
void MainProxy::RefreshGamePrompts() const {
    const auto waits = [this](pb::GamePromptType type) { return GetGamePromptCount(type) > 0; };

    ShortcutPanel* bar = UIAdmin::FetchPanel<ShortcutPanel>();
    bar->SetButtonCautionTag(ShortcutPanel::BTN_SOCIALITY, waits(pb::PromptMail));
    // The windows looked up with FindPanel may not exist, and are then left out. The marks on the
    // bar and the main panel are set in any case.
    if (auto* social = UIAdmin::FindPanel<SocialPanel>()) {
        social->SetCautionActivityPage(SocialPanel::PAGE_MAIL, waits(pb::PromptMail));
    }
    bar->SetButtonCautionTag(ShortcutPanel::BTN_GUILD, waits(pb::PromptGuildApplyFor));
    bar->SetButtonCautionTag(ShortcutPanel::BTN_CHAR, waits(pb::PromptLevelupPoint));

    MainPanel* hud = UIAdmin::FetchPanel<MainPanel>();
    hud->SetButtonCautionTag(MainPanel::BTN_ACTIVITY, waits(pb::PromptActivity));
    hud->SetButtonCautionTag(MainPanel::BTN_ACHIEVEMENT, waits(pb::PromptAchievement));

    if (auto* window = UIAdmin::FindPanel<CharacterPanel>()) {
        window->SetPageCaution(CharacterPanel::PAGE_ATTRIBUTES, waits(pb::PromptLevelupPoint));
    }
    // RefreshGuildMembers sets this same mark when it draws the page; here it follows a count that
    // changes while the page is shown.
    if (GuildMemberFence* page = GuildMemberFence::Shown()) page->SetButtonApproveTag(waits(pb::PromptGuildApplyFor));
}

void MainProxy::handleNotifyRollingNotice(const pb::NotifyRollingNotice& notice) {
    m_Notices.push_back(notice);
    // While another notice rolls, the new one just waits in the queue, and UI_TopPanel_Action_Over
    // reaches it in turn.
    if (!m_NoticeRolling) PlayBroadcast();
}

void MainProxy::PlayBroadcast() {
    // The flag follows the queue, so an empty queue ends the chain and lets the next arriving
    // notice start it again.
    m_NoticeRolling = !m_Notices.empty();
    if (!m_NoticeRolling) return;

    std::vector<stBroadcast> runs;
    // Each piece becomes a run with its own colour. The notice stays at the front of the queue
    // while it rolls, because its remaining passes are counted there.
    for (const pb::RollingNoticeInfo& piece : m_Notices.front().contents()) {
        runs.push_back({piece.content(), IntToRgb3(piece.color())});
    }
    UIAdmin::SetVisible<TopPanel>(true)->ShowBroadcast(runs, kNoticePassSeconds, /*pause=*/0, /*tag=*/0);
}

void MainProxy::UI_TopPanel_Action_Over() {
    // The queue can be empty here, since onLogout may clear it while a pass is still running.
    if (!m_Notices.empty()) {
        pb::NotifyRollingNotice& notice = m_Notices.front();
        // The count drops after a pass has ended: 3 goes to 2, then 1, and after the third pass
        // the notice is removed. A count of 1 or less gives a single pass.
        if (notice.times() > 1) {
            notice.set_times(notice.times() - 1);
        } else {
            m_Notices.pop_front();
        }
    }
    PlayBroadcast();
}
