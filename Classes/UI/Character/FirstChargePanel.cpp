/*
 * Binds four award blocks to their widgets once in `init`, then lets the caller refill them:
 * `ResetAwards` hides the blocks, and `SetAward` shows and fills one. Both need `init` to have
 * run, since the blocks are null before it.
 */
#include "UI/Character/FirstChargePanel.h"

#include "UI/Core/PanelKit.h"

void FirstChargePanel::init() {
    Widget* window = Find("root");
    NotifyOnClick(window->Child("exit"), UI_FIRSTCHARGE_EXIT, Feedback::Sound);
    NotifyTagOnClick(window->Child("charge"), UI_FIRSTCHARGE_CHARGE);
    for (int i = 0; i < std::ssize(m_Awards); ++i) {
        stAward& award = m_Awards[i];
        award.block = window->Child(UtilityHelper::format("bk_%d", i));
        NotifyTagOnClick(award.icon.CreateItem(award.block->Child("award")), UI_FIRSTCHARGE_CLICK_ITEM);
    }
}

void FirstChargePanel::ResetAwards() {
    for (stAward& award : m_Awards) award.block->SetVisible(false);
}

void FirstChargePanel::SetAward(int index, StringArg title, const stItemWidgetInfo& item, StringArg name) {
    // With four awards, 0 to 3 pass; -1 or 4 is dropped before it can reach the array.
    if (index < 0 || index >= std::ssize(m_Awards)) return;
    stAward& award = m_Awards[index];
    award.block->SetVisible(true);
    award.block->Child<Text>("title")->SetText(title);
    award.block->Child<Text>("name")->SetText(name);
    award.icon.SetItem(item);
}
