/*
 * Keeps the model of the lead's missions and the traffic with the server that changes it. Records
 * received live in m_AllMissions, closed ones included, because a closed record is what unlocks
 * the next mission. m_AcceptableMissions is derived from those records, the mission table and the
 * lead's level, and is then kept in step as missions are accepted or dropped. Requests change
 * nothing here; the answers and notices do, and their handlers refresh the views after the model.
 * Closing a mission also requests the one that follows it.
 */
#include "Proxy/Mission/MissionProxy.h"

#include "ProtoCommon/ProtoMission.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Guide/GuideLogic.h"
#include "Proxy/Mission/MissionText.h"
#include "Proxy/Say.h"
#include "Proxy/System/SystemProxy.h"
#include "Scene/Behave/MoveBehaves.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Mission/BriefMissionPanel.h"
#include "UI/Mission/CharMissionFence.h"
#include "UI/Mission/QuickMissionFence.h"
#include "UI/Mission/RandomMissionPanel.h"

namespace {

// False for an id that the table lacks, so callers that need a known mission must check for the
// row themselves.
bool IsDaily(int missionId) {
    const Store::MainMissionInfo* row = MainMissionReader::Find(missionId);
    return row && IsDialyMissionType(row->type);
}

// Serves the requests that carry nothing but a mission id. The change request names a type instead
// and is built on its own.
template <class Request>
void SendAbout(int missionId) {
    Request request;
    request.set_mission_id(missionId);
    VekMVC::Proxy::SendCmd(request);
}

}  // namespace

MissionProxy::MissionProxy() : Proxy("MissionProxy") {
    RegisterProtocol();
    RegisterObservers();
}

void MissionProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestAcceptMission>(pb::MSG_MISSION, pb::OP_MISSION_ACCEPT);
    RegisterRequest<pb::RequestCompleteMission>(pb::MSG_MISSION, pb::OP_MISSION_COMPETE);
    RegisterRequest<pb::RequestCancelMission>(pb::MSG_MISSION, pb::OP_MISSION_CANCEL);
    RegisterRequest<pb::RequestUpdateMission>(pb::MSG_MISSION, pb::OP_MISSION_UPDATE);
    RegisterRequest<pb::RequestChangeMission>(pb::MSG_MISSION, pb::OP_MISSION_CHANGE);

    BindHandler(pb::MSG_MISSION, pb::OP_MISSION_ACCEPT, &MissionProxy::handleResponseAcceptMission);
    BindHandler(pb::MSG_MISSION, pb::OP_MISSION_COMPETE, &MissionProxy::handleResponseCompleteMission);
    BindHandler(pb::MSG_MISSION, pb::OP_MISSION_CANCEL, &MissionProxy::handleResponseCancelMission);
    BindHandler(pb::MSG_MISSION, pb::OP_MISSION_UPDATE, &MissionProxy::handleNotifyUpdateMission);
    BindHandler(pb::MSG_MISSION, pb::OP_MISSION_CHANGE, &MissionProxy::handleNotifyChangeMission);
}

void MissionProxy::RegisterObservers() {
    Observe(CharMissionFence::UI_MISSION_CLICK_MISSION, &MissionProxy::UI_Mission_Click_Mission);
    Observe(CharMissionFence::UI_MISSION_CLICK_AWARD_ITEM, &MissionProxy::UI_Mission_Click_Award_Item);
    Observe(CharMissionFence::UI_MISSION_GIVEUP, &MissionProxy::UI_Mission_GiveUp);
    Observe(QuickMissionFence::UI_QUICK_MISSION_CLICK_MISSION, &MissionProxy::UI_Quick_Mission_Click_Mission);
    Observe(BriefMissionPanel::UI_BRIEF_MISSION_EXIT, &MissionProxy::UI_Brief_Mission_Exit);
    Observe(BriefMissionPanel::UI_BRIEF_MISSION_CLICK_AWARD_ITEM, &MissionProxy::UI_Brief_Mission_Click_Award_Item);
    Observe(RandomMissionPanel::UI_RANDOMMISSION_EIXT, &MissionProxy::UI_RandomMission_Exit);
    Observe(RandomMissionPanel::UI_RANDOMMISSION_REFRESH, &MissionProxy::UI_RandomMission_Refresh);
    Observe(RandomMissionPanel::UI_RANDOMMISSION_ACCEPT, &MissionProxy::UI_RandomMission_Accept);
    Observe(RandomMissionPanel::UI_RANDOMMISSION_FINDPATH, &MissionProxy::UI_RandomMission_FindPath);
    Observe(MoveCrossMapBehave::BEHAVE_MOVECROSSMAP_ARRIVE, &MissionProxy::Behave_MoveCrossMap_Arrive);
}

// Replaces whatever was held before. The lead's level must already be set, because the filter at
// the end reads it.
void MissionProxy::AfterEnterGame(const google::protobuf::RepeatedPtrField<pb::MissionData>& missions) {
    m_AllMissions.clear();
    // If an id came twice, try_emplace would keep the first record, whereas UpdateMission lets the
    // last one win.
    for (const pb::MissionData& record : missions) m_AllMissions.try_emplace(record.id(), record);
    FilterAcceptableMission();
}

// The selection and both collections belong to one character and must not reach the next one who
// logs in.
void MissionProxy::onLogout() {
    m_SelectedMission = 0;
    m_AllMissions.clear();
    m_AcceptableMissions.clear();
}

int MissionProxy::FilterAcceptableMission() {
    m_AcceptableMissions.clear();
    const int level = CharInfoProxy::Instance()->charBase.level();
    int followUp = 0;
    for (const Row& row : MainMissionReader::All()) {
        // Any record rules a mission out, even a closed one, so a finished mission is not offered
        // again. Daily missions are left out because they are offered through their own panel.
        if (FindMission(row.id) || row.levelReq > level || IsDialyMissionType(row.type)) continue;
        const pb::MissionData* previous = FindMission(row.prevMission);
        const bool follows = previous && previous->state() == pb::MissionData::CLOSED;
        // With mission 4 closed, a row 5 whose prevMission is 4 becomes acceptable and is the
        // follow-up. A row whose prevMission is 0 becomes acceptable too but is never returned. If
        // several rows follow closed missions, the last one in table order is returned.
        if (follows) followUp = row.id;
        if (follows || row.prevMission == 0) m_AcceptableMissions.insert(row.id);
    }
    return followUp;
}

// The pointer leads into the map. It survives additions and updates of records, but not the
// removal of its own record or a clear.
const pb::MissionData* MissionProxy::FindMission(int id) const {
    const auto found = m_AllMissions.find(id);
    return found != m_AllMissions.end() ? &found->second : nullptr;
}

const pb::MissionData* MissionProxy::FindActiveMission(int id) const {
    const pb::MissionData* record = FindMission(id);
    return record && record->state() != pb::MissionData::CLOSED ? record : nullptr;
}

bool MissionProxy::IsMissionComplete(int id) const {
    const pb::MissionData* record = FindMission(id);
    return record && record->state() == pb::MissionData::COMPLETED;
}

// Ids come out in ascending order, as the map is sorted. They are a copy, so a caller may change
// records while it walks them.
std::vector<int> MissionProxy::ActiveMissionIds() const {
    std::vector<int> ids;
    for (const auto& [id, record] : m_AllMissions) {
        if (record.state() != pb::MissionData::CLOSED) ids.push_back(id);
    }
    return ids;
}

std::vector<MissionProxy::Listed> MissionProxy::ListMissions() const {
    std::vector<int> ids = ActiveMissionIds();
    ids.insert(ids.end(), m_AcceptableMissions.begin(), m_AcceptableMissions.end());
    std::vector<Listed> listed;
    for (const int id : ids) {
        // FindMission gives null for the acceptable ids, which have no record, and that null is
        // how the views tell them apart.
        if (const Row* row = MainMissionReader::Find(id)) listed.push_back({*row, FindMission(id)});
    }
    return listed;
}

// Stores the record first, since the steps after it, the filter above all, read the map. A closed
// record then unlocks new missions and moves the selection on.
void MissionProxy::UpdateMission(const pb::MissionData& record) {
    m_AllMissions[record.id()] = record;
    // A record may come before the answer to the request that accepted it, or with no request at all.
    m_AcceptableMissions.erase(record.id());
    if (record.state() == pb::MissionData::COMPLETED) GuideLogic::Instance()->Event_CompleteMission(record.id());
    if (record.state() != pb::MissionData::CLOSED) return;

    GuideLogic::Instance()->Event_CloseMission(record.id());
    // When closing mission 4 unlocks 5, mission 5 is selected and requested without a click. With
    // no follow-up the result is 0, and the first listed mission is selected instead.
    m_SelectedMission = FilterAcceptableMission();
    if (m_SelectedMission != 0) {
        Req_AcceptMission(m_SelectedMission);
    } else {
        SelectFirstVisibleMission();
    }
}

// Forgets the record altogether, unlike closing, which keeps it. An ordinary mission can then be
// accepted again; a daily one is not put among the acceptable ones, just as the filter leaves it
// out.
void MissionProxy::RemoveMission(int id) {
    m_AllMissions.erase(id);
    if (MainMissionReader::Find(id) && !IsDaily(id)) m_AcceptableMissions.insert(id);
}

// The model must be up to date before this is called, as the views are filled from it.
void MissionProxy::RefreshLists() {
    RefreshMissionList();
    RefreshMissionContent();
    RefreshQuickMissionList();
}

void MissionProxy::Req_AcceptMission(int id) {
    SendAbout<pb::RequestAcceptMission>(id);
}

void MissionProxy::Req_CompleteMission(int id) {
    SendAbout<pb::RequestCompleteMission>(id);
}

void MissionProxy::Req_CancelMission(int id) {
    SendAbout<pb::RequestCancelMission>(id);
}

void MissionProxy::Req_UpdateMission(int id) {
    SendAbout<pb::RequestUpdateMission>(id);
}

void MissionProxy::Req_ChangeMission(int type) {
    pb::RequestChangeMission request;
    request.set_mission_type(type);
    SendCmd(request);
}

// Only takes the mission off the offer. The record itself comes through handleNotifyUpdateMission,
// which may run first; erasing an id twice does no harm.
void MissionProxy::handleResponseAcceptMission(const pb::ResponseAcceptMission& response) {
    if (response.result() == 0) m_AcceptableMissions.erase(response.mission_id());
}

void MissionProxy::handleResponseCompleteMission(const pb::ResponseCompleteMission& response) {
    if (response.result() != 0) return;
    Say(MissionText::Complete);
    SystemProxy::Instance()->PlayEffectSound("missionevent.mp3");
    // The others stay until their closed record comes.
    if (!IsDaily(response.mission_id())) return;
    // A daily mission has its record dropped at once, so the same id can be taken on again later.
    RemoveMission(response.mission_id());
    RefreshLists();
}

// A refused request leaves everything as it was. On success the tutorial is told the mission has
// closed, although no closed record is stored.
void MissionProxy::handleResponseCancelMission(const pb::ResponseCancelMission& response) {
    if (response.result() != 0) return;
    Say(MissionText::GivenUp);
    RemoveMission(response.mission_id());
    RefreshLists();
    GuideLogic::Instance()->Event_CloseMission(response.mission_id());
}

void MissionProxy::handleNotifyUpdateMission(const pb::NotifyUpdateMission& notice) {
    const int id = notice.data().id();
    // Must be asked before UpdateMission stores the record, or every open mission would seem known
    // already. A mission whose old record is closed counts as new again.
    const bool isNew = !FindActiveMission(id);
    UpdateMission(notice.data());
    RefreshLists();
    // A new ordinary mission opens the brief by itself. A daily one does not, and shows up in its
    // own panel through RefreshRandomMission.
    if (isNew && !IsDaily(id)) {
        m_SelectedMission = id;
        UIAdmin::SetVisible<BriefMissionPanel>(true);
    }
    // Runs for known missions as well, so that a brief already on screen follows the change. It
    // also fills the one just opened above.
    RefreshBriefMissionContent();
    RefreshRandomMission();
}
