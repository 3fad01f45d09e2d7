#pragma once

#include <map>
#include <set>
#include <vector>

#include "ProtoCommon/ProtoGameData.pb.h"
#include "VekMVC/Proxy.h"

class MissionView;
struct UnitKEY;

namespace Store {
struct MainMissionInfo;
}

namespace pb {
class NotifyChangeMission;
class NotifyUpdateMission;
class ResponseAcceptMission;
class ResponseCancelMission;
class ResponseCompleteMission;
}  // namespace pb

/// The lead's missions: which are open and which may be accepted, the four views of them, and the way to their targets.
class MissionProxy : public VekMVC::Proxy, public Vek::Singleton<MissionProxy> {
public:
    MissionProxy();

    void AfterEnterGame(const google::protobuf::RepeatedPtrField<pb::MissionData>& missions);
    /// Completes the first open mission whose target is this NPC. False when there is none, and the NPC may speak.
    bool AfterDialogWithNPC(const UnitKEY& npc);
    void onLogout() override;

    /// Works out anew what may be accepted. Gives the highest of those that follow a closed mission, or 0.
    int FilterAcceptableMission();
    /// Whether it is open and ready to be handed in.
    bool IsMissionComplete(int id) const;
    /// Null for a closed one too.
    const pb::MissionData* FindActiveMission(int id) const;

    void Active_MissionFence();
    void Active_RandomMissionPanel();
    void RefreshMissionContent();
    /// Also reports every open mission to the tutorial.
    void RefreshQuickMissionList();

private:
    using Row = Store::MainMissionInfo;

    /// A line of the log or the tracker.
    struct Listed {
        const Row& row;
        const pb::MissionData* record;  ///< Null until the mission is accepted.
    };

    void RegisterProtocol();
    void RegisterObservers();

    // The model: MissionProxy.cpp
    const pb::MissionData* FindMission(int id) const;
    std::vector<int> ActiveMissionIds() const;
    /// The open missions, then the acceptable ones, each by id; those that the table lacks are left out.
    std::vector<Listed> ListMissions() const;
    void UpdateMission(const pb::MissionData& record);
    void RemoveMission(int id);
    void RefreshLists();

    void Req_AcceptMission(int id);
    void Req_CompleteMission(int id);
    void Req_CancelMission(int id);
    void Req_UpdateMission(int id);
    void Req_ChangeMission(int type);

    void handleResponseAcceptMission(const pb::ResponseAcceptMission& response);
    void handleResponseCompleteMission(const pb::ResponseCompleteMission& response);
    void handleResponseCancelMission(const pb::ResponseCancelMission& response);
    void handleNotifyUpdateMission(const pb::NotifyUpdateMission& notice);

    // The log and the brief: MissionProxyLog.cpp
    void RefreshMissionList();
    void SelectFirstVisibleMission();
    void ShowBriefMission();
    void RefreshBriefMissionContent();
    void FillMissionView(MissionView& view, const Row& row, const pb::MissionData* record);

    void UI_Mission_Click_Mission(const VekMVC::Notification& note);
    /// Body: an item id.
    void UI_Mission_Click_Award_Item(const VekMVC::Notification& note);
    void UI_Brief_Mission_Click_Award_Item(const VekMVC::Notification& note) { UI_Mission_Click_Award_Item(note); }
    void UI_Mission_GiveUp();
    void UI_Brief_Mission_Exit();
    bool CB_Accept_Mission(void*);
    bool CB_Complete_Mission(void*);
    bool CB_Exit_Mission(void*);

    // The tracker and travel: MissionProxyTracker.cpp
    /// Whether the target is a place on a map.
    static bool CanTravelTo(const Row& row);
    static void TravelTo(const Row& row);

    void UI_Quick_Mission_Click_Mission(const VekMVC::Notification& note);
    void Behave_MoveCrossMap_Arrive(const VekMVC::Notification& note);

    // The daily mission: MissionProxyRandom.cpp
    void handleNotifyChangeMission(const pb::NotifyChangeMission& notice);
    void RefreshRandomMission();

    void UI_RandomMission_Exit();
    void UI_RandomMission_Refresh();
    void UI_RandomMission_Accept();
    void UI_RandomMission_FindPath();

    /// Every record received, closed ones included. The others are the active missions.
    std::map<int, pb::MissionData> m_AllMissions;
    std::set<int> m_AcceptableMissions;
    /// Shown by the log and the brief; 0 for none.
    int m_SelectedMission = 0;
    // The daily mission on offer. Both outlive a logout.
    int m_RandomMission = 0;
    int m_RandomRefreshCost = 0;
};
