/*
 * Binds a fixed set of cards once and reuses them for each list of awards. ResetAwards hides them
 * all, then SetAward fills and shows one at a time, so cards without an award stay hidden.
 */
#include "UI/Reward/OnlineAwardPanel.h"

#include "UI/Core/PanelKit.h"

void OnlineAwardPanel::init() {
    Widget* window = Find("root");
    NotifyOnClick(window->Child("exit"), UI_ONLINEAWARD_EXIT, Feedback::Sound);
    InitOnlineAward(window);
}

void OnlineAwardPanel::InitOnlineAward(Widget* window) {
    for (int i = 0; i < std::ssize(m_Awards); ++i) {
        stAward& award = m_Awards[i];
        // The layout must hold bk0 to bk4, one for each element of m_Awards.
        award.card = window->Child(UtilityHelper::format("bk%d", i));
        award.time = award.card->Child<Text>("title");
        award.name = award.card->Child<Text>("name");
        award.state = award.card->Child<Text>("gettag");
        award.get = award.card->Child("get");
        NotifyTagOnClick(award.get, UI_ONLINEAWARD_GET);
        NotifyTagOnClick(award.award.CreateItem(award.card->Child("award")), UI_ONLINEAWARD_CLICK_ITEM);
    }
}

void OnlineAwardPanel::ResetAwards() {
    for (stAward& award : m_Awards) award.card->SetVisible(false);
}

void OnlineAwardPanel::SetAward(int index, StringArg time, const stItemWidgetInfo& item, StringArg itemName,
                                StringArg state, bool enabled, bool canTake, int awardId) {
    // Indexes 0 to 4 have a card; an award beyond them is dropped silently.
    if (index < 0 || index >= std::ssize(m_Awards)) return;
    stAward& award = m_Awards[index];
    award.card->SetVisible(true);
    award.time->SetText(time);
    award.award.SetItem(item);
    award.name->SetText(itemName);
    UIUtility::SetTextOrHide(award.state, state);
    award.get->SetEnabled(enabled);
    UIUtility::SetUsable(award.get, canTake);
    // The button carries the award's id and the icon the item's, so the two clicks send different
    // numbers.
    award.get->SetTag(awardId);
}
