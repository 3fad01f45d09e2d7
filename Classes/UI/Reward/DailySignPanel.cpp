/*
 * Fills a grid of award cells and spins the mark on the signed ones. ResetAwards builds and blanks
 * the cells, then SetAward fills them one by one and starts a rotation task for each signed one.
 * The task keys are kept in m_Rotations so that a reset or hiding the panel can end them.
 */
#include "UI/Reward/DailySignPanel.h"

#include "Scene/Task/EffectTasks.h"
#include "Scene/Task/FTaskMgr.h"
#include "UI/Core/PanelKit.h"

namespace {

constexpr float kSignTagDegreesPerSecond = 20;
constexpr float kSignTagLifetime = 999999;

}  // namespace

void DailySignPanel::init() {
    Widget* window = Find("bg");
    NotifyOnClick(window->Child("exit"), UI_DAILYSIGN_EXIT, Feedback::Sound);
    m_Get = window->Child("get");
    NotifyTagOnClick(m_Get, UI_DAILYSIGN_GET);
    m_Times = window->Child<Text>("times");
    m_Awards.init(window->Child<ScrollView>("awards"), {.origin = {3, -3}, .spacing = {2, 2}, .columns = 5},
                  [this](Widget* cell) { return BindCell(cell); });
}

DailySignPanel::stAward DailySignPanel::BindCell(Widget* cell) {
    // The cell's rim and its slot both name the day's award, which the cell's tag carries.
    NotifyTagOnClick(cell, UI_DAILYSIGN_CLICK_ITEM);
    stAward award{cell, {}, cell->Child("gettag"), cell->Child("signtag")};
    NotifyTagOnClick(award.award.CreateItem(cell->Child("award")), UI_DAILYSIGN_CLICK_ITEM);
    return award;
}

void DailySignPanel::ResetAwards() {
    // Each task works on a cell's signTag, so the tasks end before the cells are made anew.
    StopRotations();
    m_Awards.create(kDays);
    for (stAward& cell : m_Awards.Rows()) {
        // A click on a cell that is never filled then sends 0, not an item id.
        cell.root->SetTag(0);
        cell.award.ResetItem();
        cell.getTag->SetVisible(false);
        cell.signTag->SetVisible(false);
    }
}

void DailySignPanel::SetAward(int index, StringArg, const stItemWidgetInfo& award, bool getTag, bool signTag, int) {
    stAward* cell = m_Awards.At(index);
    if (!cell) return;
    cell->root->SetVisible(true);
    cell->root->SetTag(award.tag);
    cell->award.SetItem(award);
    cell->getTag->SetVisible(getTag);
    cell->signTag->SetVisible(signTag);
    if (signTag) {
        // Every call with signTag set starts a task, so a refill begins with ResetAwards, which
        // ends the earlier ones.
        m_Rotations.push_back(
            StartTask<RotateNodeTask>(cell->signTag, kSignTagDegreesPerSecond, 0.f, kSignTagLifetime));
    }
}

void DailySignPanel::SetDayInfo(int day, bool canTake) {
    // Day 1 shows 0/30 and day 8 shows 7/30. The total is written into the text, so it must change
    // together with kDays.
    m_Times->SetText(UtilityHelper::format("%lld/30", static_cast<long long>(day) - 1));
    UIUtility::SetUsable(m_Get, canTake);
}

void DailySignPanel::SetVisible(bool visible) {
    // Showing the panel again does not restart the rotations; only SetAward starts them.
    if (!visible) StopRotations();
    IBasePanel::SetVisible(visible);
}

void DailySignPanel::StopRotations() {
    for (TaskKey task : m_Rotations) FTaskMgr::Instance()->PurgeTask(task);
    // Dropping the keys means that a second call has nothing left to purge.
    m_Rotations.clear();
}
