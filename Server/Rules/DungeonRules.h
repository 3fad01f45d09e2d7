#pragma once

#include <list>
#include <vector>

#include "ProtoCommon/ProtoScene.pb.h"
#include "Server/Feature.h"

namespace Server {

class WorldRules;

/// The vote to enter the dungeon, and the way out of it.
class DungeonRules : public Feature {
public:
    explicit DungeonRules(Game& game);

    /// Asks the other players of the party; when all agree, they and the proposer enter together. With nobody to ask
    /// the proposer enters at once. A resident may propose, and stays behind.
    void Propose(Character& proposer, const std::vector<Character*>& party);

private:
    struct Vote {
        std::vector<Character*> party;
        std::vector<Character*> undecided;
    };

    void OnMapLoaded(Character& character) override;
    void OnLeft(Character& character) override;
    void OnMapCleared(Character& character, const Challenge& challenge) override;

    void OnVote(Character& voter, const pb::RequestDuplicateVoteResult& request);
    void OnExit(Character& character, const pb::RequestDuplicateExit& request);
    /// Ends the vote of the party that the character belongs to, if there is one.
    void CallOff(Character& character);

    WorldRules& m_World;
    std::list<Vote> m_Votes;
};

}  // namespace Server
