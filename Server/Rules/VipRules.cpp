/*
 * Gives out free gold and turns its running total into VIP levels and their awards. The level is
 * not stored but worked out from the total gold whenever it is asked for. Of the awards, the
 * record holds just the last one taken, so they go strictly in order.
 */
#include "Server/Rules/VipRules.h"

#include <fmt/format.h>

#include "Server/Rules/ItemRules.h"
#include "Store/RewardTables.h"

namespace Server {

VipRules::VipRules(Game& game) : Feature(game) {
    Handle(pb::MSG_CHARDATA, pb::OP_RECHARGE, &VipRules::OnRecharge);
    Handle(pb::MSG_CHARDATA, pb::OP_TAKE_VIP_AWARD, &VipRules::OnTakeAward);
}

// Keeps the last row whose threshold is met, so the rows must rise in threshold; 0 when none is
// met.
int VipRules::LevelOf(const Character& character) {
    int reached = 0;
    for (const Store::VipInfo& row : m_Game.Table<Store::VipInfo>().Rows()) {
        if (row.goldThreshold <= m_Game.GetProperty(character, pb::ETotalGold)) reached = row.level;
    }
    return reached;
}

void VipRules::OnRecharge(Character& character, const pb::RequestRecharge&) {
    // A total of zero marks the first charge. If the gifts do not fit, it stays zero and the next
    // try counts as first again.
    if (character.Data().total_gold() == 0 && !GiveFirstChargeGifts(character)) return;
    m_Game.Give(character, pb::EGold, kGoldPerCharge);
    m_Game.Give(character, pb::ETotalGold, kGoldPerCharge);
    m_Game.ShowMessage(character, fmt::format("Here are {} diamonds, on the house.", kGoldPerCharge));
}

bool VipRules::GiveFirstChargeGifts(Character& character) {
    ItemRules::ItemCounts gifts;
    for (const auto& row : m_Game.Table<Store::FirstChargeAwardInfo>().Rows()) {
        gifts.push_back({row.itemId, row.count});
    }
    return m_Game.Get<ItemRules>().Give(character, gifts);
}

std::optional<pb::ResponseTakeVipAward> VipRules::OnTakeAward(Character& character,
                                                              const pb::RequestTakeVipAward& request) {
    // After award 2 only 3 is due: asking for 2 or 4 is refused.
    const int due = character.Data().vip_award_id() + 1;
    const Store::VipInfo* award = m_Game.Table<Store::VipInfo>().Item(due);
    if (!award || std::cmp_not_equal(request.vip_award_id(), due) || due > LevelOf(character)) {
        m_Game.ShowMessage(character, "That award is not due to you.");
        return std::nullopt;
    }
    if (!m_Game.Get<ItemRules>().Give(character, award->gifts)) return std::nullopt;

    character.Data().set_vip_award_id(due);
    pb::ResponseTakeVipAward answer;
    answer.set_vip_award_id(due);
    return answer;
}

}  // namespace Server
