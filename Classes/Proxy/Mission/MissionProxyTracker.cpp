/*
 * Fills the mission tracker and takes the lead to the targets of missions. A click selects a
 * mission and then opens the brief, opens the bag or starts a journey, depending on its state and
 * the type of its target. Journeys on the current map walk straight to a known position; for the
 * rest the server is asked for a path. The kind given at the start comes back on arrival, where it
 * decides whether a monster should be selected. Talking to the right NPC completes a talk mission
 * here and tells the server.
 */
#include "App/GameAdmin.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Guide/GuideLogic.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Map/MiniMapProxy.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/Mission/MissionText.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Mission/QuickMissionFence.h"
#include "Vek/Format.h"

namespace {

/// What a walk across maps leads to.
enum TravelKind { kToMonster = 2, kToNpc = 3, kToMissionTarget = 4 };

/// Stands in the main city and hands out the daily missions.
constexpr int kCourierNpc = 12;
/// In tiles.
constexpr int kTargetSearchRange = 10;

/// `here` is the target's entry among what is known of the current map. Without one, the server finds the way.
template <class Entry>
void Travel(TravelKind kind, int id, const Entry* here) {
    if (!here) return SceneProxy::Instance()->Req_CrossMapPath(kind, id);
    // Without a lead there is nobody to move, and the call has no effect.
    if (IUnit* lead = LeadController::Instance()->GetLeadChar()) {
        lead->SwitchMoveCrossMapBehave({Point(here->x(), here->y())}, kind);
    }
}

/// Arriving selects a monster only when nothing is selected, and an old target stays so however far it is left behind.
void DropTargetOtherThan(int monsterId) {
    const IUnit* selected = UnitAdmin::Instance()->GetSelectUnit();
    // Nothing to drop, or the selected monster is already of the wanted kind, so a fight with it
    // is not broken off.
    if (!selected || (selected->GetMainType() == UNIT_TYPE_MONSTER && selected->GetInfo().modelId == monsterId)) return;
    SceneProxy::Instance()->ClearFightingUnit();
    UnitAdmin::Instance()->SelectUnit(UnitKEY::s_InvalidUnitKey);
}

// Only monsters known on the current map are reached directly; a null entry sends the request to
// the server instead.
void TravelToMonster(int monsterId) {
    DropTargetOtherThan(monsterId);
    const int mapId = GameAdmin::Instance()->GetCurrentMapId();
    Travel(kToMonster, monsterId, MiniMapProxy::Instance()->GetMapMonsterInfo(mapId, monsterId));
}

void TravelToNpc(int npcId) {
    const int mapId = GameAdmin::Instance()->GetCurrentMapId();
    Travel(kToNpc, npcId, MiniMapProxy::Instance()->GetMapNpcInfo(mapId, npcId));
}

}  // namespace

// Does nothing while the tracker is hidden, and that includes the reports to the tutorial at the
// end.
void MissionProxy::RefreshQuickMissionList() {
    QuickMissionFence* tracker = QuickMissionFence::Shown();
    if (!tracker) return;
    const int level = CharInfoProxy::Instance()->charBase.level();
    const std::vector<Listed> missions = ListMissions();
    tracker->ResetMissions(static_cast<int>(missions.size()));
    for (int index = 0; const auto& [row, record] : missions) {
        const std::string name = UtilityHelper::format("[%s]%s", GetMissionMainType(row), row.name);
        const bool done = IsMissionComplete(row.id);
        // The target and its progress appear only while a mission is in progress. Before and after
        // that a fixed word takes their place.
        const std::string info = done     ? TextOrEmpty(MissionText::Done)
                                 : record ? GetMissionTargetDesc(row, record, level)
                                          : TextOrEmpty(MissionText::Available);
        tracker->SetMissions(index++, name, info, done ? kMissionDoneColor : Rgb3{}, row.id);
    }

    // Closed records match neither test and are passed over.
    for (const auto& [id, record] : m_AllMissions) {
        if (record.state() == pb::MissionData::UNCOMPLETE) GuideLogic::Instance()->Event_GetMission(id);
        if (record.state() == pb::MissionData::COMPLETED) GuideLogic::Instance()->Event_CompleteMission(id);
    }
}

void MissionProxy::UI_Quick_Mission_Click_Mission(const VekMVC::Notification& note) {
    // Set before anything else, as the brief opened below shows the selected mission.
    m_SelectedMission = Vek::PtrToInt(note.getBody());
    const Row* row = MainMissionReader::Find(m_SelectedMission);
    if (!row) return;
    // In both cases the next step is a button in the brief, accept or complete, so no journey is
    // started.
    if (m_AcceptableMissions.contains(row->id) || IsMissionComplete(row->id)) return ShowBriefMission();

    switch (row->targetType) {
        // Ends the fight before walking to the NPC, then travels like the cases below.
        case GOAL_TALK: SceneProxy::Instance()->ClearFightingUnit(); [[fallthrough]];
        case GOAL_COLLECT:
        case GOAL_COLLECT_RARE:
        case GOAL_KILL: return TravelTo(*row);
        case GOAL_USE_ITEM:
        case GOAL_UPGRADE:
        case GOAL_GROOVE:
        case GOAL_COMBINE_GEM: return ItemProxy::Instance()->UI_Quick_Bag();
        case GOAL_DAILIES:
            // The courier is sought on the current map, so outside the main city the click only
            // selects the mission.
            if (!GameAdmin::Instance()->IsMainCityMap()) return;
            SceneProxy::Instance()->ClearFightingUnit();
            return TravelToNpc(kCourierNpc);
        default: return ShowBriefMission();
    }
}

bool MissionProxy::CanTravelTo(const Row& row) {
    // Relies on the order of the goal values: those from GOAL_COLLECT to GOAL_TALK must be just
    // the ones TravelTo handles, or the path button would lead nowhere.
    return row.targetType >= GOAL_COLLECT && row.targetType <= GOAL_TALK;
}

void MissionProxy::TravelTo(const Row& row) {
    switch (row.targetType) {
        case GOAL_COLLECT:
        // Collecting has no entry to look up on the current map, so the server is asked for the
        // path even when the target is near.
        case GOAL_COLLECT_RARE: return SceneProxy::Instance()->Req_CrossMapPath(kToMissionTarget, row.target);
        case GOAL_KILL: return TravelToMonster(row.target);
        case GOAL_TALK: return TravelToNpc(row.target);
        default: return;
    }
}

void MissionProxy::Behave_MoveCrossMap_Arrive(const VekMVC::Notification& note) {
    const int kind = Vek::PtrToInt(note.getBody());
    // Arriving at an NPC selects nothing.
    if (kind != kToMonster && kind != kToMissionTarget) return;
    const IUnit* lead = LeadController::Instance()->GetLeadChar();
    UnitAdmin* units = UnitAdmin::Instance();
    // A target picked on the way is kept.
    if (!lead || units->GetSelectUnit()) return;
    // Takes the nearest monster of any kind within 10 tiles, not necessarily the one the mission
    // names.
    const IUnit* nearest = units->GetNearestUnit(lead->GetTileCoord(), UNIT_TYPE_MONSTER, nullptr, kTargetSearchRange);
    if (nearest) units->SelectUnit(nearest->GetKey());
}

bool MissionProxy::AfterDialogWithNPC(const UnitKEY& npc) {
    // The key names the unit in the scene, while missions name the NPC by its table id, so the one
    // is turned into the other here.
    const pb::MapNpcInfo* info = SceneProxy::Instance()->GetMapNpc(npc.id);
    if (!info) return false;
    for (const int id : ActiveMissionIds()) {
        const Row* row = MainMissionReader::Find(id);
        // Ids ascend, so if two open missions want this NPC, the one with the lower id is taken
        // and the other is left for a later talk.
        if (!row || row->targetType != GOAL_TALK || row->target != info->npcid()) continue;
        m_SelectedMission = id;
        // Set without waiting for the server, and before the brief opens, since the brief offers
        // its complete button only for a completed record.
        m_AllMissions[id].set_state(pb::MissionData::COMPLETED);
        Req_UpdateMission(id);
        ShowBriefMission();
        RefreshQuickMissionList();
        return true;
    }
    return false;
}
