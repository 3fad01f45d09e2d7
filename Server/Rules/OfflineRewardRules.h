#pragma once

#include "ProtoCommon/ProtoIdleFight.pb.h"
#include "Server/Feature.h"

namespace Server {

/// While a character is offline it goes on hunting, up to a limit: after an hour away it finds experience and money
/// waiting, which it keeps until taken.
class OfflineRewardRules : public Feature {
public:
    static constexpr int kLeastSeconds = 60 * 60;
    static constexpr int kMostSeconds = 8 * 60 * 60;
    static constexpr int kSecondsAMonster = 30;

    explicit OfflineRewardRules(Game& game);

private:
    void OnArrived(Character& character) override;
    void OnLeft(Character& character) override;

    pb::ResponseTakeOfflineReward OnTake(Character& character, const pb::RequestTakeOfflineReward&);
};

}  // namespace Server
