/*
 * Asks a party whether it wants to enter the dungeon, takes it there, and lets its members out
 * again. Propose opens a Vote, OnVote strikes out those who agree, and the last of them sends the
 * party in through WorldRules. A refusal or a departure ends the vote through CallOff. Votes hold
 * plain pointers to characters, so OnLeft has to end the vote of whoever leaves.
 */
#include "Server/Rules/DungeonRules.h"

#include <algorithm>

#include "Server/Rules/WorldRules.h"

namespace Server {
namespace {

constexpr const char* kExitButton = "dupop";

bool Holds(const std::vector<Character*>& characters, const Character& wanted) {
    return std::find(characters.begin(), characters.end(), &wanted) != characters.end();
}

}  // namespace

DungeonRules::DungeonRules(Game& game) : Feature(game), m_World(game.Get<WorldRules>()) {
    Handle(pb::MSG_GAMEDATA, pb::OP_DUPLICATE_VOTE_RESULT, &DungeonRules::OnVote);
    Handle(pb::MSG_GAMEDATA, pb::OP_DUPLICATE_EXIT, &DungeonRules::OnExit);
}

void DungeonRules::Propose(Character& proposer, const std::vector<Character*>& party) {
    // Proposing counts as agreeing, so the proposer is in the party but not among the undecided.
    Vote vote{.party = {&proposer}, .undecided = {}};
    for (Character* member : party) {
        // A member without a session has no client to put the question to, and is neither asked
        // nor taken along.
        if (member == &proposer || !member->session) continue;
        vote.party.push_back(member);
        vote.undecided.push_back(member);
    }
    // Keeps a character in at most one vote, which OnVote and CallOff rely on, as both stop at the
    // first match. The new vote is not in the list yet and so is not called off itself.
    for (Character* member : vote.party) CallOff(*member);
    if (vote.undecided.empty()) {
        m_World.Enter(vote.party, {kDungeonMap});
        return;
    }
    pb::NotifyDuplicateVote question;
    question.set_map_id(kDungeonMap);
    question.set_charname(proposer.Name());
    for (Character* voter : vote.undecided) m_Game.Send(*voter, pb::MSG_GAMEDATA, pb::OP_DUPLICATE_VOTE, question);
    m_Votes.push_back(std::move(vote));
}

void DungeonRules::OnVote(Character& voter, const pb::RequestDuplicateVoteResult& request) {
    const auto vote =
        std::find_if(m_Votes.begin(), m_Votes.end(), [&](const Vote& open) { return Holds(open.undecided, voter); });
    if (vote == m_Votes.end()) return;
    if (!request.agree()) return CallOff(voter);

    std::erase(vote->undecided, &voter);
    if (!vote->undecided.empty()) return;
    // The party is read from the vote, so the vote may be erased only afterwards.
    m_World.Enter(vote->party, {kDungeonMap});
    m_Votes.erase(vote);
}

void DungeonRules::CallOff(Character& character) {
    const auto vote =
        std::find_if(m_Votes.begin(), m_Votes.end(), [&](const Vote& open) { return Holds(open.party, character); });
    if (vote == m_Votes.end()) return;
    for (const Character* member : vote->party) {
        // The one who ended the vote gets no message about it.
        if (member != &character) m_Game.ShowMessage(*member, character.Name() + " will not come to the dungeon.");
    }
    m_Votes.erase(vote);
}

void DungeonRules::OnExit(Character& character, const pb::RequestDuplicateExit&) {
    const Instance* instance = m_World.InstanceOf(character);
    // The request has no effect for a character who is not in a dungeon.
    if (instance && instance->IsDungeon()) m_World.SendBack(character);
}

void DungeonRules::OnMapLoaded(Character& character) {
    const Instance* instance = m_World.InstanceOf(character);
    if (instance && instance->IsDungeon()) {
        pb::NotifyOpenGUI show;
        show.set_gui_name(kExitButton);
        m_Game.Send(character, pb::MSG_GENERAL, pb::OP_GENERAL_OPEN_GUI, show);
    } else {
        // Sent on arrival at any map that is no dungeon, so the button does not outlast the visit.
        pb::NotifyCloseGUI hide;
        hide.set_gui_name(kExitButton);
        m_Game.Send(character, pb::MSG_GENERAL, pb::OP_GENERAL_CLOSE_GUI, hide);
    }
}

void DungeonRules::OnLeft(Character& character) {
    CallOff(character);
}

void DungeonRules::OnMapCleared(Character& character, const Challenge& challenge) {
    if (challenge.mapId == kDungeonMap) m_Game.ShowMessage(character, "The dungeon is cleared!");
}

}  // namespace Server
