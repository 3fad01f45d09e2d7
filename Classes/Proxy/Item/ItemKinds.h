#pragma once

#include <optional>
#include <string>
#include <vector>

#include "EngineTypes.h"
#include "ProtoCommon/ProtoGameData.pb.h"
#include "Store/ItemTables.h"
#include "Store/UpgradeTables.h"

// What an item is, and what it is worth to the lead. A null row or item is allowed wherever a pointer is taken.

inline constexpr int kHpPotionType = 27;
inline constexpr int kMpPotionType = 28;
inline constexpr int kFirstGemType = 59;
inline constexpr int kLastGemType = 67;

constexpr bool IsEquipment(int type) {
    return type >= 2 && type <= 22;
}
constexpr bool IsPotion(int type) {
    return type == kHpPotionType || type == kMpPotionType;
}
constexpr bool IsOtherUsable(int type) {
    return type == 53 || type == 70;
}
constexpr bool IsSkillBook(int type) {
    return type >= 54 && type <= 56;
}
constexpr bool IsGemItem(int type) {
    return type >= kFirstGemType && type <= kLastGemType;
}

const Store::ItemInfo* RowOf(const pb::ItemData* item);
/// An item row's `rarity`, 0 to 5.
using ItemRarity = int;
Rgb3 GetRarityColor(ItemRarity rarity);
bool CanDecompose(const Store::ItemInfo* row);
bool IsExpired(const pb::ItemData& item, const Store::ItemInfo& row);

bool AdmitsLeadRace(const Store::ItemInfo& row);
bool IsAboveLeadLevel(int level);
bool IsItemEquipable(const Store::ItemInfo* row, bool checkLevel);
/// Both go in the same slot.
bool IsSameEquip(const Store::ItemInfo* a, const Store::ItemInfo* b);

/// What wearing a piece would do to the lead's base ability.
struct EquipComparison {
    float gain;
    bool fillsEmptySlot;

    bool IsBetter() const { return fillsEmptySlot || gain > 0; }
};
/// None for what the lead's race cannot wear, or when an unlike item is in its slot.
std::optional<EquipComparison> CompareWithWorn(const Store::ItemInfo* row);
bool IsBetterEquip(const pb::ItemData* item);

// Ability scores
int GetEquipIntensifyGrade(int base, int star);
int GetEquipGroovesGrade(const pb::ItemData* item);
int GetItemAbility(const pb::ItemData* item, const Store::ItemInfo* row);

/// One entry for each attribute that the piece has: its name, `sign`, and its value times `factor`.
std::vector<std::string> AttributeTexts(const Store::EquipInfo& piece, const char* sign, float factor);
std::string RaceMaskToString(int mask);
/// False for a gem that adds nothing.
bool GetGemAttributeValue(const Store::GemAttributeInfo* gem, std::string& value, std::string& name);
