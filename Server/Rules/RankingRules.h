#pragma once

#include "ProtoCommon/ProtoTopList.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Rankings of everyone the game knows, residents and players, online or not, worked out at each request.
class RankingRules : public Feature {
public:
    static constexpr int kListLength = 50;

    explicit RankingRules(Game& game);

private:
    pb::ResponseGetTopList OnGetList(Character& asker, const pb::RequestGetTopList& request);
};

}  // namespace Server
