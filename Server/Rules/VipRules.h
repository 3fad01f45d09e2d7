#pragma once

#include <optional>

#include "Server/Feature.h"

namespace Server {

/// Buying gold, which costs nothing here, and the VIP levels and awards that it earns.
class VipRules : public Feature {
public:
    static constexpr int kGoldPerCharge = 500;

    explicit VipRules(Game& game);

    int LevelOf(const Character& character);

private:
    void OnRecharge(Character& character, const pb::RequestRecharge&);
    std::optional<pb::ResponseTakeVipAward> OnTakeAward(Character& character, const pb::RequestTakeVipAward& request);
    /// False, giving nothing, when the bag is too full.
    bool GiveFirstChargeGifts(Character& character);
};

}  // namespace Server
