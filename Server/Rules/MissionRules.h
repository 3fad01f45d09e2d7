#pragma once

#include "ProtoCommon/ProtoMission.pb.h"
#include "Server/Feature.h"
#include "Store/MissionGoals.h"

namespace Server {

/// Missions, whose records are kept in the character's own, and the one daily mission that each character is offered.
class MissionRules : public Feature {
public:
    explicit MissionRules(Game& game);

private:
    using Row = Store::MainMissionInfo;

    void OnArrived(Character& character) override;
    void OnTick(double seconds) override;
    void OnMonsterKilled(Character& killer, int monsterId) override;
    void OnMissionCompleted(Character& character, int missionId) override;

    void OnAccept(Character& character, const pb::RequestAcceptMission& request);
    pb::ResponseCompleteMission OnHandIn(Character& character, const pb::RequestCompleteMission& request);
    pb::ResponseCancelMission OnGiveUp(Character& character, const pb::RequestCancelMission& request);
    void OnTalked(Character& character, const pb::RequestUpdateMission& request);
    void OnReroll(Character& character, const pb::RequestChangeMission& request);

    bool MayAccept(Character& character, int missionId);
    bool Reward(Character& character, const Row& row);
    /// Calls `visit(record, row)` for each mission whose target has not been reached.
    template <class Visit>
    void ForEachUnfinished(Character& character, Visit visit);
    /// Tells the client of a changed record, which is complete when `reached`.
    void Report(Character& character, pb::MissionData& record, bool reached);

    void DrawOffer(Character& character);
    void SendOffer(Character& character);

    const Row* RowOf(int missionId) { return m_Game.Table<Row>().Item(missionId); }
};

}  // namespace Server
