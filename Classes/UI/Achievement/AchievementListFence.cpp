/*
 * Fills a scrolling list of achievements and reports clicks on awards and "get" buttons as UI
 * events. `InitRoot` gives the list `BindRow`, which looks up a row's widgets and connects its
 * clicks. `ResetAchievements` sets the number of rows and has to come before `SetAchievement`,
 * which fills one of them.
 */
#include "UI/Achievement/AchievementListFence.h"

#include "UI/Core/PanelKit.h"

void AchievementListFence::InitRoot() {
    m_Rows.init(Find<ScrollView>("achievements"), {}, [this](Widget* row) { return BindRow(row); });
}

AchievementListFence::Achievement AchievementListFence::BindRow(Widget* row) {
    Achievement achievement{.root = row,
                            .awardTag = row->Child<Text>("awardtag"),
                            .award = {},
                            .title = row->Child<Text>("title"),
                            .target = row->Child<Text>("target"),
                            .barValue = row->Child<Text>("barvalue"),
                            .barBk = row->Child("barbk"),
                            .bar = row->Child<LoadingBar>("bar"),
                            .get = row->Child<Button>("get"),
                            .take = row->Child("take")};
    // The slot is created while the row is bound, so `SetAchievement` only has to put an item in
    // it.
    NotifyTagOnClick(achievement.award.CreateItem(row->Child("item")), UI_ACHIEVEMENT_CLICK_AWARD);
    NotifyTagOnClick(achievement.get, UI_ACHIEVEMENT_GET_AWARD, Feedback::Scale);
    return achievement;
}

void AchievementListFence::ResetAchievements(int count) {
    m_Rows.create(count);
}

void AchievementListFence::SetAchievement(int index, const stItemWidgetInfo& award, StringArg title, StringArg target,
                                          StringArg progress, int percent, int state, int tag) {
    Achievement* row = m_Rows.At(index);
    if (!row) return;
    row->root->SetTag(tag);
    row->award.SetItem(award);
    row->title->SetText(title);
    row->target->SetText(target);
    row->barValue->SetText(progress);
    row->bar->SetPercent(static_cast<float>(percent));

    // Each group below is switched both ways, so a row filled again with another state loses its
    // old look. A value outside `State` hides all three groups.
    const bool running = state == STATE_RUNNING;
    row->bar->SetVisible(running);
    row->barBk->SetVisible(running);
    row->barValue->SetVisible(running);

    const bool ready = state == STATE_READY;
    // The click event carries the button's own tag, not the row's, so the id is set here too.
    row->get->SetTag(tag);
    row->get->SetVisible(ready);
    row->get->SetEnabled(ready);
    row->get->SetTouchable(ready);

    const bool taken = state == STATE_TAKEN;
    row->take->SetVisible(taken);
    row->take->SetEnabled(taken);
    row->take->SetTouchable(taken);
}
