#pragma once

#include <array>
#include <vector>

#include "Store/TableReader.h"

namespace Store {

using EquipUpgradeKey = int;

/// The cost of reaching an upgrade level, and its bonus.
struct EquipUpgradeInfo {
    static constexpr const char* kFile = "equip_upgrade_info_c.dat";
    using CostItem = ItemCount;

    int level = 0;
    int successRate = 0;  ///< In hundredths of a percent.
    int money = 0;
    int bonusPercent = 0;
    std::vector<CostItem> costs;  ///< By the piece's rarity, less one.

    STORE_FIELDS(level, successRate, money, bonusPercent, costs)

    EquipUpgradeKey Key() const { return level; }
    /// Null for a rarity that has no entry.
    const CostItem* CostFor(int rarity) const {
        return rarity >= 1 && rarity <= std::ssize(costs) ? &costs[rarity - 1] : nullptr;
    }
};

using EquipGrooveKey = int;

/// The cost of opening a groove. The number of rows is the most grooves that a piece can have.
struct EquipGrooveInfo {
    static constexpr const char* kFile = "equip_groove_info_c.dat";

    int groove = 0;  ///< From 1.
    int itemId = 0;
    int count = 0;
    int grooveValue = 0;  ///< Unused.
    int money = 0;

    STORE_FIELDS(groove, itemId, count, grooveValue, money)

    EquipGrooveKey Key() const { return groove; }
};

using GemCompositeKey = int;

/// The recipe that turns a gem into the next one.
struct GemCompositeInfo {
    static constexpr const char* kFile = "gem_composite_info_c.dat";
    using ConsumeItem = ItemCount;

    int gemId = 0;
    int targetId = 0;
    int compositeValue = 0;  ///< Unused.
    int money = 0;
    std::vector<ConsumeItem> consume;

    STORE_FIELDS(gemId, targetId, compositeValue, money, consume)

    GemCompositeKey Key() const { return gemId; }
};

using GemAttributeKey = int;

struct GemAttributeInfo {
    static constexpr const char* kFile = "gem_attribute_info_c.dat";
    /// The text that labels each of `attributes`.
    static constexpr std::array<int, 9> kAttributeTexts{77, 145, 146, 143, 144, 151, 152, 149, 150};

    int gemId = 0;
    std::array<float, 9> attributes{};  ///< Percentages; the first that is not 0 is the gem's attribute.
    int score = 0;

    STORE_FIELDS(gemId, attributes, score)

    GemAttributeKey Key() const { return gemId; }
};

}  // namespace Store

using EquipUpgradeReader = SharedTable<Store::EquipUpgradeInfo>;
using EquipGrooveReader = SharedTable<Store::EquipGrooveInfo>;
using GemCompositeReader = SharedTable<Store::GemCompositeInfo>;
using GemAttributeReader = SharedTable<Store::GemAttributeInfo>;
