#pragma once

#include "ProtoCommon/ProtoOnlineRewards.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Awards for time spent online, one after another: each row of the table is due when the character has been online
/// for its minutes in all. Every take is answered by the state, pushed.
class OnlineRewardRules : public Feature {
public:
    explicit OnlineRewardRules(Game& game);

private:
    void OnCreated(Character& character) override;
    void OnEntering(Character& character) override;
    void OnLeft(Character& character) override;

    void OnTake(Character& character, const pb::RequestOnlineRewardsTakeAward& request);
    pb::OnlineRewardsData StateOf(Character& character);
};

}  // namespace Server
