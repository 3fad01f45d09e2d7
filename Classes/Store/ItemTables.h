#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Store/TableReader.h"

namespace Store {

using ItemKey = int;

struct ItemInfo {
    static constexpr const char* kFile = "item_info_c.dat";

    int id = 0;
    String name;
    int type = 0;
    int levelReq = 0;
    int rarity = 0;  ///< 0 to 5.
    int raceMask = 0;
    int sellPrice = 0;  ///< For one piece.
    int stackLimit = 0;
    uint8_t sellable = 0;
    uint8_t tooltipFlag2 = 0;
    uint8_t tooltipFlag3 = 0;
    int decompose = 0;     ///< Above 0: can be decomposed.
    int lifetimeDays = 0;  ///< 0: never expires.
    String description;
    String icon;  ///< "UI/item/<icon>.png".

    STORE_FIELDS(id, name, type, levelReq, rarity, raceMask, sellPrice, stackLimit, sellable, tooltipFlag2,
                 tooltipFlag3, decompose, lifetimeDays, description, icon)

    ItemKey Key() const { return id; }
};

using ItemClassifyKey = int;

/// A main category of the auction house's search.
struct ItemClassifyInfo {
    static constexpr const char* kFile = "item_classify_info_c.dat";

    struct SubClassifys {
        String name;
        int subType = 0;

        STORE_FIELDS(name, subType)
    };

    int id = 0;
    String name;
    std::vector<SubClassifys> subClassifys;

    STORE_FIELDS(id, name, subClassifys)

    ItemClassifyKey Key() const { return id; }
};

using EquipmentKey = int;

/// What a piece of equipment has beside its item row. An attribute is named after the text that labels it.
struct EquipInfo {
    static constexpr const char* kFile = "equipment_info_c.dat";

    int id = 0;
    String equipName;  ///< Unused.
    int look = 0;      ///< Below 1: adds no avatar part.
    int slot = 0;
    uint8_t package = 0;  ///< 0: equipment; 1: fashion.
    int attack = 0;
    int attr145 = 0;
    int attr146 = 0;
    float percent149 = 0;
    float percent150 = 0;
    float percent152 = 0;
    float percent151 = 0;
    int attr143 = 0;
    int attr144 = 0;
    int maxDurability = 0;
    std::array<int, 6> equipValues{};  ///< Unused.
    float ability = 0;
    String allRaceNote;  ///< Replaces the tooltip's race list when every race may wear the piece.

    STORE_FIELDS(id, equipName, look, slot, package, attack, attr145, attr146, percent149, percent150, percent152,
                 percent151, attr143, attr144, maxDurability, equipValues, ability, allRaceNote)

    EquipmentKey Key() const { return id; }
};

}  // namespace Store

using ItemReader = SharedTable<Store::ItemInfo>;
using ItemClassifyReader = SharedTable<Store::ItemClassifyInfo>;
using EquipmentReader = SharedTable<Store::EquipInfo>;
