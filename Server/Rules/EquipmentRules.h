#pragma once

#include "ProtoCommon/ProtoItem.pb.h"
#include "Server/Rules/ItemRules.h"

namespace Server {

inline constexpr std::int64_t kSecondsPerLifetimeDay = 24 * 60 * 60;

/// An item's `duration` counts hundredths of the table's points.
inline int FullDurability(const Store::EquipInfo& piece) {
    return piece.maxDurability * 100;
}

/// Wearing things: what they add to a character, and how they wear out, expire and are made good again.
class EquipmentRules : public Feature {
public:
    explicit EquipmentRules(Game& game);

    /// Names the price of repairing all that is worn, which the client asks the player to accept.
    void OfferRepair(Character& character);

private:
    void OnCreated(Character& character) override;
    void AddStats(Character& character, Stats& stats) override;
    void OnMonsterKilled(Character& killer, int monsterId) override;

    std::optional<pb::ResponseEquipItem> OnEquip(Character& character, const pb::RequestEquipItem& request);
    /// Each gives the place where the item went.
    std::optional<pb::ItemLoc> PutOn(Character& character, pb::ItemData item);
    std::optional<pb::ItemLoc> TakeOff(Character& character, int pkg, pb::ItemData item);

    void OnRemoteRepair(Character& character, const pb::RequestRemoteOpenEquipRepair&);
    pb::ResponseEquipRepair OnRepair(Character& character, const pb::RequestEquipRepair& request);
    /// Copies of the worn pieces that are below full durability.
    std::vector<pb::ItemData> Damaged(const Character& character);
    int RepairCost(const Character& character);

    std::optional<pb::ResponseEquipGetResetExpiredCost> OnAskRenewal(
        Character& character, const pb::RequestEquipGetResetExpiredCost& request);
    pb::ResponseEquipResetExpiredTime OnRenew(Character& character, const pb::RequestEquipResetExpiredTime& request);
    /// The days that a renewal gives; 0 unless an expired item lies there.
    int RenewalDays(Character& character, const pb::ItemLoc& loc);
    bool HasExpired(const pb::ItemData& item);
    void RefreshStatsAtExpiry(Character& character, const pb::ItemData& item);

    const Store::EquipInfo* Piece(int itemId) { return m_Game.Table<Store::EquipInfo>().Item(itemId); }

    ItemRules& m_Items;
};

}  // namespace Server
