/*
 * Presents the earnings by putting the numbers it is handed into wordings looked up by text id. It
 * works out no reward itself, and its two buttons only send notifications.
 */
#include "UI/Reward/OfflineRewardPanel.h"

#include "Proxy/Reward/RewardText.h"
#include "Store/Texts.h"
#include "Store/Wording.h"
#include "UI/Core/PanelKit.h"

void OfflineRewardPanel::init() {
    Widget* window = Find("bg");
    NotifyOnClick(window->Child("exit"), UI_OFFLINE_EXIT, Feedback::Sound);
    NotifyOnClick(window->Child("take"), UI_OFFLINE_TAKE);
    m_Time = window->Child<Text>("txt_time");
    m_TimeMax = window->Child<Text>("txt_time_max");
    m_Monsters = window->Child<Text>("txt_mon");
    m_Exp = window->Child<Text>("txt_exp");
    m_Money = window->Child<Text>("ext_money");
}

// Both times are clamped before the cast to unsigned: -5 becomes 0, where a bare cast would make
// it 4294967291 seconds.
void OfflineRewardPanel::setOfflineInfo(int time, int maxTime) {
    // A negative time from the server counts as none.
    const auto seconds = [](int value) { return UtilityHelper::stringTime(static_cast<unsigned>(std::max(value, 0))); };
    m_Time->SetText(UtilityHelper::format(TextById(RewardText::TimeAway), seconds(time)));
    m_TimeMax->SetText(UtilityHelper::format(TextById(RewardText::TimeCounted), seconds(maxTime)));
}

// The count goes into the wording as a plain int, while experience and money pass through
// formatNumber first. The placeholder in each wording has to match.
void OfflineRewardPanel::setMonsterInfo(int monsters) {
    m_Monsters->SetText(UtilityHelper::format(TextById(RewardText::Monsters), monsters));
}

void OfflineRewardPanel::setExpInfo(int exp) {
    m_Exp->SetText(UtilityHelper::format(TextById(RewardText::Experience), UtilityHelper::formatNumber(exp)));
}

void OfflineRewardPanel::setMoneyInfo(int money) {
    m_Money->SetText(UtilityHelper::format(TextById(RewardText::Money), UtilityHelper::formatNumber(money)));
}
