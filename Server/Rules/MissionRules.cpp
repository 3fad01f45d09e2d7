/*
 * Takes missions from offer to award. OnAccept adds a record, Report marks it COMPLETED once its
 * target is reached, and OnHandIn pays and then closes it, or removes it if it is a daily one.
 * Progress arrives in two ways: events count kills, finds and finished dailies, while OnTick asks
 * HasAchieved about targets that are a state. Closed records are kept, since they open the
 * missions that follow them. The daily offer lives apart from the records, in the character's
 * state, and decides which daily mission MayAccept lets through.
 */
#include "Server/Rules/MissionRules.h"

#include <algorithm>
#include <vector>

#include "Server/Rules/ItemRules.h"
#include "Server/Rules/MissionTargets.h"

namespace Server {
namespace {

// Percent of kills.
constexpr int kFindChance = 75;
// Each matching kill is one try, so 6 rare finds take 15 kills on average, against 8 kills for 6
// ordinary ones.
constexpr int kRareFindChance = 40;

/// The price rises by this much with each re-roll, until a daily mission is handed in.
constexpr int kRerollPrice = 100;

// A missionId of 0 means that nothing has been drawn yet. Accepting the mission leaves the offer
// in place, so OnReroll can tell that it is still being worked on.
struct DailyOffer {
    int missionId = 0;
    int rerollPrice = kRerollPrice;
};

// The pointer leads into the character's own records, so changes made through it last. It must not
// be used after Forget, which shifts the records.
pb::MissionData* FindRecord(Character& character, int missionId) {
    for (pb::MissionData& record : *character.records.mutable_missions()) {
        if (record.id() == missionId) return &record;
    }
    return nullptr;
}

void Forget(Character& character, int missionId) {
    auto& records = *character.records.mutable_missions();
    const auto matches = [&](const pb::MissionData& record) { return record.id() == missionId; };
    records.erase(std::remove_if(records.begin(), records.end(), matches), records.end());
}

template <class Answer>
Answer AnswerAbout(int missionId, bool granted) {
    auto answer = Result<Answer>(granted ? kSuccess : kRefused);
    answer.set_mission_id(missionId);
    return answer;
}

}  // namespace

MissionRules::MissionRules(Game& game) : Feature(game) {
    Handle(pb::MSG_MISSION, pb::OP_MISSION_ACCEPT, &MissionRules::OnAccept);
    Handle(pb::MSG_MISSION, pb::OP_MISSION_COMPETE, &MissionRules::OnHandIn);
    Handle(pb::MSG_MISSION, pb::OP_MISSION_CANCEL, &MissionRules::OnGiveUp);
    Handle(pb::MSG_MISSION, pb::OP_MISSION_UPDATE, &MissionRules::OnTalked);
    Handle(pb::MSG_MISSION, pb::OP_MISSION_CHANGE, &MissionRules::OnReroll);
}

// The visitor may change the record it is given, but must not add or remove records while the loop
// runs over them. Records without a row in the table are passed over.
template <class Visit>
void MissionRules::ForEachUnfinished(Character& character, Visit visit) {
    for (pb::MissionData& record : *character.records.mutable_missions()) {
        if (record.state() != pb::MissionData::UNCOMPLETE) continue;
        if (const Row* row = RowOf(record.id())) visit(record, *row);
    }
}

// False leaves the state as it is and does not reopen anything, which lets OnHandIn announce a
// CLOSED record through the same call.
void MissionRules::Report(Character& character, pb::MissionData& record, bool reached) {
    if (reached) record.set_state(pb::MissionData::COMPLETED);
    pb::NotifyUpdateMission notice;
    *notice.mutable_data() = record;
    m_Game.Send(character, pb::MSG_MISSION, pb::OP_MISSION_UPDATE, notice);
}

// Looking at what a character has become spares the bag, the forge and the skills from knowing about missions.
void MissionRules::OnTick(double) {
    for (Character* character : m_Game.Characters()) {
        if (!character->onMap) continue;
        ForEachUnfinished(*character, [&](pb::MissionData& record, const Row& row) {
            // Report makes the record COMPLETED, so the next tick skips it and the client is told
            // once.
            if (HasAchieved(m_Game, *character, row)) Report(*character, record, true);
        });
    }
}

void MissionRules::OnMonsterKilled(Character& killer, int monsterId) {
    ForEachUnfinished(killer, [&](pb::MissionData& record, const Row& row) {
        // Kill and collect missions both name the monster in `target`. What is found is only
        // counted in the record; nothing goes into the bag here.
        if (row.target != monsterId) return;
        if (row.targetType == GOAL_KILL) {
            record.set_mon_num(record.mon_num() + 1);
            // With a targetParam of 10, the first nine kills send the new count and the tenth also
            // completes the mission.
            Report(killer, record, record.mon_num() >= row.targetParam);
        } else if ((row.targetType == GOAL_COLLECT && m_Game.Chance(kFindChance)) ||
                   (row.targetType == GOAL_COLLECT_RARE && m_Game.Chance(kRareFindChance))) {
            record.set_item_num(record.item_num() + 1);
            Report(killer, record, record.item_num() >= row.targetParam);
        }
    });
}

// Raised by OnHandIn. Missions that ask for a number of dailies count them in the field that
// otherwise counts kills.
void MissionRules::OnMissionCompleted(Character& character, int missionId) {
    const Row* handedIn = RowOf(missionId);
    if (!handedIn || !IsDialyMissionType(handedIn->type)) return;
    ForEachUnfinished(character, [&](pb::MissionData& record, const Row& row) {
        if (row.targetType != GOAL_DAILIES) return;
        record.set_mon_num(record.mon_num() + 1);
        Report(character, record, record.mon_num() >= row.targetParam);
    });
}

void MissionRules::OnTalked(Character& character, const pb::RequestUpdateMission& request) {
    ForEachUnfinished(character, [&](pb::MissionData& record, const Row& row) {
        // The client merely reports the talk, so the goal is checked as well: the request cannot
        // complete a mission of another kind.
        if (row.id == request.mission_id() && row.targetType == GOAL_TALK) Report(character, record, true);
    });
}

bool MissionRules::MayAccept(Character& character, int missionId) {
    const Row* row = RowOf(missionId);
    // A record in any state blocks the mission, so a closed one cannot be taken again. Dailies can
    // come back because Forget removes their records.
    if (!row || FindRecord(character, missionId) || character.Level() < row->levelReq) return false;
    // For a daily mission the current offer decides, and prevMission is not looked at.
    if (IsDialyMissionType(row->type)) return missionId == character.State<DailyOffer>().missionId;
    const pb::MissionData* previous = FindRecord(character, row->prevMission);
    // The mission before must have been handed in; one that is COMPLETED but not yet CLOSED is not
    // enough.
    return row->prevMission == 0 || (previous && previous->state() == pb::MissionData::CLOSED);
}

void MissionRules::OnAccept(Character& character, const pb::RequestAcceptMission& request) {
    const int id = request.mission_id();
    const bool granted = MayAccept(character, id);
    // Here the answer goes first: it is the record that makes the client redraw.
    m_Game.Send(character, pb::MSG_MISSION, pb::OP_MISSION_ACCEPT, AnswerAbout<pb::ResponseAcceptMission>(id, granted));
    if (!granted) return;
    pb::MissionData& record = *character.records.add_missions();
    record.set_id(id);
    // The target may be met already, as when a mission asks for level 10 and the character is
    // level 12. The record then goes out complete at once. MayAccept has made sure that the row
    // exists.
    Report(character, record, HasAchieved(m_Game, character, *RowOf(id)));
}

// The items go first because they are the part that can fail: a refusal leaves money and
// experience unpaid and the mission ready to be handed in again. A row with no award for the
// character's race counts as paid.
bool MissionRules::Reward(Character& character, const Row& row) {
    const Row::RaceAward* award = FindRaceAward(row, character.base.race());
    if (!award) return true;
    const ItemRules::ItemCounts items = {ParseAwardItem(award->item1), ParseAwardItem(award->item2)};
    if (!m_Game.Get<ItemRules>().Give(character, items)) return false;
    m_Game.Give(character, pb::EMoney, award->money);
    m_Game.GiveExp(character, award->exp);
    return true;
}

pb::ResponseCompleteMission MissionRules::OnHandIn(Character& character, const pb::RequestCompleteMission& request) {
    const int id = request.mission_id();
    const Row* row = RowOf(id);
    // Reward is the last test in the condition below because it pays out: it must run only for a
    // record that is COMPLETED.
    pb::MissionData* record = FindRecord(character, id);
    // The level that the award brings must be known before the client looks for the next mission.
    if (!row || !record || record->state() != pb::MissionData::COMPLETED || !Reward(character, *row)) {
        return AnswerAbout<pb::ResponseCompleteMission>(id, false);
    }
    if (IsDialyMissionType(row->type)) {
        // The record is removed and not closed, so that the same daily can be accepted when it is
        // drawn again.
        Forget(character, id);
        character.State<DailyOffer>().rerollPrice = kRerollPrice;
        // Drawn after the award, so a level just gained already widens the choice.
        DrawOffer(character);
        SendOffer(character);
    } else {
        record->set_state(pb::MissionData::CLOSED);
        Report(character, *record, false);
    }
    m_Game.Raise(&Events::OnMissionCompleted, character, id);
    return AnswerAbout<pb::ResponseCompleteMission>(id, true);
}

pb::ResponseCancelMission MissionRules::OnGiveUp(Character& character, const pb::RequestCancelMission& request) {
    const pb::MissionData* record = FindRecord(character, request.mission_id());
    // A completed mission can still be given up until it is handed in. A closed one cannot, since
    // later missions depend on its record.
    const bool isOpen = record && record->state() != pb::MissionData::CLOSED;
    if (isOpen) Forget(character, request.mission_id());
    return AnswerAbout<pb::ResponseCancelMission>(request.mission_id(), isOpen);
}

void MissionRules::OnArrived(Character& character) {
    // An offer that is already there is kept, so arriving again is no free re-roll.
    if (character.State<DailyOffer>().missionId == 0) DrawOffer(character);
    SendOffer(character);
}

void MissionRules::OnReroll(Character& character, const pb::RequestChangeMission&) {
    DailyOffer& offer = character.State<DailyOffer>();
    // The offered mission has a record from acceptance until it is handed in or given up, and
    // meanwhile no other can be drawn.
    if (FindRecord(character, offer.missionId)) return m_Game.ShowMessage(character, "Finish your errand first.");
    if (!m_Game.Take(character, pb::EMoney, offer.rerollPrice)) {
        return m_Game.ShowMessage(character, "You cannot afford another errand.");
    }
    // The first re-roll costs 100, the second 200 and the third 300. It rises only after the
    // payment has succeeded.
    offer.rerollPrice += kRerollPrice;
    DrawOffer(character);
    SendOffer(character);
}

void MissionRules::DrawOffer(Character& character) {
    // A reference into the state, so the assignment at the end replaces the offer. The current
    // mission is left out of the draw, which makes a paid re-roll bring a different one.
    int& offered = character.State<DailyOffer>().missionId;
    std::vector<int> others;
    for (const Row& row : m_Game.Table<Row>().Rows()) {
        if (IsDialyMissionType(row.type) && row.levelReq <= character.Level() && row.id != offered) {
            others.push_back(row.id);
        }
    }
    // Both bounds can be drawn: three candidates give an index from 0 to 2. With no candidate the
    // old offer stays, which may be 0.
    if (!others.empty()) offered = others[m_Game.Random(0, static_cast<int>(others.size()) - 1)];
}

void MissionRules::SendOffer(Character& character) {
    const DailyOffer& offer = character.State<DailyOffer>();
    pb::NotifyChangeMission notice;
    // This is the price of the next re-roll, not of accepting the mission.
    notice.set_require_money(offer.rerollPrice);
    notice.mutable_data()->set_id(offer.missionId);
    m_Game.Send(character, pb::MSG_MISSION, pb::OP_MISSION_CHANGE, notice);
}

}  // namespace Server
