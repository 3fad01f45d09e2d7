/*
 * Judges from a character's present level, items and skills whether a mission's target is met.
 * HasAchieved chooses the test by the target type, which also decides what `target` means: a
 * level, an item type, or a least number of stars or grooves. Nothing is changed or remembered, so
 * the question can be put again at each tick.
 */
#include "Server/Rules/MissionTargets.h"

#include <algorithm>

#include "Server/Game.h"
#include "Store/ItemTables.h"
#include "Store/SkillTables.h"
#include "Store/UpgradeTables.h"

namespace Server {
namespace {

// The item types that stand for their kind in a mission's row, and the slots in which the first two are worn.
constexpr int kWeaponType = 2, kArmourType = 5, kBookType = 54;
constexpr int kWeaponSlot = 2, kArmourSlot = 0;

// Worn and carried items both count, so it makes no difference whether an upgraded piece is put
// on.
template <class Test>
bool OwnsAny(const Character& character, Test test) {
    return std::ranges::any_of(character.records.equip_items(), test) ||
           std::ranges::any_of(character.records.bag_items(), test);
}

bool Wears(const Character& character, int slot) {
    return std::ranges::any_of(character.records.equip_items(), [&](const auto& item) { return item.slot() == slot; });
}

bool HasStudied(Game& game, const Character& character) {
    return std::ranges::any_of(character.records.skills(), [&](const auto& skill) {
        // The row is found by skill and level together, so only a level whose row names a book
        // counts as studied.
        const Store::SkillInfo* row = game.Table<Store::SkillInfo>().Item({skill.skill_id(), skill.level()});
        return row && row->bookItem != 0;
    });
}

bool HasUsed(Game& game, const Character& character, int itemType) {
    switch (itemType) {
        case kWeaponType: return Wears(character, kWeaponSlot);
        case kArmourType: return Wears(character, kArmourSlot);
        case kBookType: return HasStudied(game, character);
        // Using an item of another type leaves no trace that is looked for here, so such a target
        // is not met.
        default: return false;
    }
}

// Goes by the kind of gem alone: one that some recipe produces counts, however the character came
// by it.
bool IsCombinedGem(Game& game, int itemId) {
    return std::ranges::any_of(game.Table<Store::GemCompositeInfo>().Rows(),
                               [&](const auto& recipe) { return recipe.targetId == itemId; });
}

}  // namespace

bool HasAchieved(Game& game, const Character& character, const Store::MainMissionInfo& mission) {
    using Item = const pb::ItemData&;
    const int target = mission.target;
    switch (mission.targetType) {
        case GOAL_LEVEL: return character.Level() >= target;
        case GOAL_USE_ITEM: return HasUsed(game, character, target);
        // One item with enough stars suffices. An item without equip info reads as 0 stars, so it
        // fails any target above 0.
        case GOAL_UPGRADE: return OwnsAny(character, [&](Item item) { return item.equip_info().star() >= target; });
        case GOAL_GROOVE:
            return OwnsAny(character, [&](Item item) { return item.equip_info().grooves_size() >= target; });
        case GOAL_COMBINE_GEM:
            return OwnsAny(character, [&](Item item) { return IsCombinedGem(game, item.item_id()); });
        default: return false;
    }
}

}  // namespace Server
