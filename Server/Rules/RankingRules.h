#pragma once

#include "ProtoCommon/ProtoTopList.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Rankings of everyone the game knows, residents and players, online or not, worked out at each request.
class RankingRules : public Feature {
public:
    static constexpr int kListLength = 50;

    explicit RankingRules(Game& game);

    /// What the grade list ranks: the strength that a character's values add up to.
    static int Power(const Character& character);

private:
    pb::ResponseGetTopList OnGetList(Character& asker, const pb::RequestGetTopList& request);
};

}  // namespace Server
