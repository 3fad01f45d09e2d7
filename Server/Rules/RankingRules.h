#pragma once

#include "ProtoCommon/ProtoTopList.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Rankings of everyone the game knows, residents and players, online or not, and of the guilds, worked out at each
/// request. Ties keep the order in which characters came and guilds were founded.
class RankingRules : public Feature {
public:
    static constexpr int kListLength = 50;

    explicit RankingRules(Game& game);

private:
    pb::ResponseGetTopList OnGetList(Character& asker, const pb::RequestGetTopList& request);
    void RankCharacters(const Character& asker, pb::ResponseGetTopList& answer);
    void RankGuilds(const Character& asker, pb::ResponseGetTopList& answer);
};

}  // namespace Server
