/*
 * Keeps the achievement records that the server sends, draws one page of the achievement table
 * with them, and sends the requests for the list and for an award. Clicks and answers arrive
 * through what the constructor binds. Opening the window asks for the list, and the answer
 * replaces m_Achievements before both refreshes read it. RefreshAchievements joins table rows with
 * records for m_CurrentPage, while RefreshAchievementsPage marks the tabs of every page from the
 * same records. An answered award closes its one record here and redraws, without asking for the
 * list again.
 */
#include "Proxy/Achievement/AchievementProxy.h"

#include <algorithm>
#include <array>
#include <string>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Achievement/AchievementList.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Store/ItemTables.h"
#include "Store/MapTables.h"
#include "UI/Achievement/AchievementListFence.h"
#include "UI/Achievement/AchievementPanel.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "Vek/Format.h"

namespace {

/// The kinds of achievement, as the table's `page` numbers them. Those from `kNoGoalType` on have no goal to show.
constexpr int kListedTypes = 4;
// The description of this kind takes the name of a map before the number to reach.
constexpr int kExplorationType = 2;
constexpr int kNoGoalType = 4;
constexpr int kTypes = 5;

// What one row shows of its progress. Both strings stay empty for a kind without a goal.
struct Goal {
    std::string description, progress;
    int percent = 0;
};

/// False when the row names a map that the table lacks.
bool GoalOf(const Store::AchievementInfo& row, int num, Goal& goal) {
    const bool hasGoal = row.page >= 0 && row.page < kNoGoalType;
    // A target of 0 counts as 1 so that the division below is defined, and a kind without a goal
    // divides by 1 too. With a target of 4, a count of 1 gives 25 percent, and a count of 5 gives
    // 125, which is cut to 100.
    const float target = hasGoal && row.target != 0 ? static_cast<float>(row.target) : 1.0f;
    goal.percent = static_cast<int>(std::clamp(static_cast<float>(num) / target * 100.0f, 0.0f, 100.0f));
    if (!hasGoal) return true;
    if (row.page == kExplorationType) {
        const Store::MapInfo* map = MapReader::Find(row.mapId);
        if (!map) return false;
        goal.description = UtilityHelper::format(row.desc, map->name, row.target);
    } else {
        goal.description = UtilityHelper::format(row.desc, row.target);
    }
    goal.progress = UtilityHelper::format("%d/%d", num, row.target);
    return true;
}

}  // namespace

AchievementProxy::AchievementProxy() : Proxy("AchievementProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void AchievementProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestGetAchievementList>(pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_GET_LIST);
    BindHandler(pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_GET_LIST, &AchievementProxy::handleResponseGetAchievementList);
    RegisterRequest<pb::RequestTakeAchievementAward>(pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_TAKE_AWARD);
    BindHandler(pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_TAKE_AWARD, &AchievementProxy::handleResponseTakeAchievementAward);
}

void AchievementProxy::RegisterUIEvent() {
    Observe(MainPanel::UI_MAIN_CLICK_ACHIEVEMENT, &AchievementProxy::UI_Main_Achievement);
    Observe(AchievementPanel::UI_CHARACTER_EXIT, &AchievementProxy::UI_Achievement_Exit);
    Observe(AchievementPanel::UI_CHARACTER_PAGE, &AchievementProxy::UI_Achievement_Page);
    Observe(AchievementListFence::UI_ACHIEVEMENT_CLICK_AWARD, &AchievementProxy::UI_AchievementListFence_ClickAward);
    Observe(AchievementListFence::UI_ACHIEVEMENT_GET_AWARD, &AchievementProxy::UI_AchievementListFence_GetAward);
}

// The pointer leads into m_Achievements, so it holds only until the next list is assigned.
const pb::AchievementData* AchievementProxy::GetAchievementData(int id) const {
    const auto found = std::find_if(m_Achievements.begin(), m_Achievements.end(),
                                    [id](const pb::AchievementData& record) { return record.id() == id; });
    return found != m_Achievements.end() ? &*found : nullptr;
}

void AchievementProxy::Req_GetAchievementList() {
    SendCmd(pb::RequestGetAchievementList());
}

void AchievementProxy::Req_TakeAchievementAward(int id) {
    pb::RequestTakeAchievementAward request;
    request.set_id(id);
    SendCmd(request);
}

void AchievementProxy::UI_Main_Achievement() {
    AchievementPanel* panel = UIAdmin::SetVisible<AchievementPanel>(true);
    // A panel made anew lights its first tab, whatever page it is about to show.
    panel->SelectPage(m_CurrentPage);
    if (!panel->GetContentRoot()) panel->SetContentRoot(AchievementListFence::Instance());
    Req_GetAchievementList();
}

void AchievementProxy::UI_Achievement_Exit() {
    UIAdmin::SetVisible<AchievementPanel>(false);
}

void AchievementProxy::UI_Achievement_Page(const VekMVC::Notification& note) {
    // Stored before the refresh, because RefreshAchievements lists whatever page this member
    // holds.
    m_CurrentPage = Vek::PtrToInt(note.getBody());
    const bool listed = m_CurrentPage >= 0 && m_CurrentPage < kListedTypes;
    // Pages 0 to 3 share the one list. Page 4 gets no content here, though RefreshAchievementsPage
    // still marks its tab.
    UIAdmin::FetchPanel<AchievementPanel>()->SetContentRoot(listed ? AchievementListFence::Instance() : nullptr);
    RefreshAchievements();
}

void AchievementProxy::handleResponseGetAchievementList(const pb::ResponseGetAchievementList& response) {
    // The whole list is replaced, so a record that the answer leaves out is gone afterwards.
    m_Achievements.assign(response.achievements().begin(), response.achievements().end());
    RefreshAchievements();
    RefreshAchievementsPage();
}

void AchievementProxy::handleResponseTakeAchievementAward(const pb::ResponseTakeAchievementAward& response) {
    const auto found = std::find_if(m_Achievements.begin(), m_Achievements.end(),
                                    [&](const pb::AchievementData& record) { return record.id() == response.id(); });
    // Closing the record lets ListAchievements pass on to the next stage of the chain, if that one
    // may be listed, and clears the tab's mark when no other award of the page waits. An id that
    // is not held changes nothing.
    if (found != m_Achievements.end()) found->set_state(pb::AchievementData::CLOSED);
    RefreshAchievements();
    RefreshAchievementsPage();
}

void AchievementProxy::RefreshAchievements() {
    AchievementListFence* fence = AchievementListFence::Shown();
    if (!fence) return;
    const auto recordOf = [this](int id) { return GetAchievementData(id); };
    const std::vector<const Store::AchievementInfo*> rows =
        ListAchievements(AchievementReader::All(), m_CurrentPage, recordOf);
    fence->ResetAchievements(static_cast<int>(rows.size()));
    int shown = 0;
    for (const Store::AchievementInfo* row : rows) {
        // front() needs at least one award, which holds because ListAchievements leaves out rows
        // without any.
        const Store::AchievementInfo::Award& award = row->awards.front();
        const Store::ItemInfo* item = ItemReader::Find(award.itemId);
        const pb::AchievementData* record = GetAchievementData(row->id);
        // A row that the server has sent no record for is drawn as uncomplete with a count of 0.
        const int num = record ? record->num() : 0;
        Goal goal;
        // A skipped row must not use up an index, so `shown` counts the drawn ones. If one of 5
        // rows has an unknown item, indices 0 to 3 are filled and the last reset gets 4 instead of
        // 5.
        if (!item || !GoalOf(*row, num, goal)) continue;
        stItemWidgetInfo slot = GeneratorCommonItemWidgetInfo(item);
        slot.text1 = UtilityHelper::format("%d", award.count);
        fence->SetAchievement(shown++, slot, row->name, goal.description, goal.progress, goal.percent,
                              record ? record->state() : pb::AchievementData::UNCOMPLETE, row->id);
    }
    fence->ResetAchievements(shown);
}

void AchievementProxy::RefreshAchievementsPage() {
    std::array<bool, kTypes> waiting{};
    for (const pb::AchievementData& record : m_Achievements) {
        const Store::AchievementInfo* row = AchievementReader::Find(record.id());
        // The page comes from the table and indexes `waiting`, so one outside 0 to 4 has to be
        // dropped here.
        if (row && record.state() == pb::AchievementData::COMPLETED && row->page >= 0 && row->page < kTypes) {
            waiting[row->page] = true;
        }
    }
    AchievementPanel* panel = UIAdmin::FetchPanel<AchievementPanel>();
    // Each tab is set, also to false, or a mark would outlive the award it stood for.
    for (int page = 0; page < kTypes; ++page) panel->SetCaution(page, waiting[page]);
}

void AchievementProxy::UI_AchievementListFence_ClickAward(const VekMVC::Notification& note) {
    ItemProxy::ShowItemView(Vek::PtrToInt(note.getBody()));
}

void AchievementProxy::UI_AchievementListFence_GetAward(const VekMVC::Notification& note) {
    Req_TakeAchievementAward(Vek::PtrToInt(note.getBody()));
}
