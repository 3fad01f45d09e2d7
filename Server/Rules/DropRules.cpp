/*
 * Rolls what a killed monster leaves, puts it into the killer's bag or on the ground, and clears
 * the ground as time passes. Reward has RollLoot choose the items and FreeTileNear find a tile for
 * those that must lie. OnTick ages the drops and has Collect hand them to their owners. Discarded
 * items join the same list without an owner; OnPickUp names one, and from then on the tick treats
 * them like loot. The list belongs to the instance, and OnMapLoaded sends it whole to a character
 * who arrives.
 */
#include "Server/Rules/DropRules.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/WorldRules.h"

namespace Server {
namespace {

// In seconds.
constexpr double kTimeToBeSeen = 2;
// A drop that could not be handed over by this age is removed, and its item is gone.
constexpr double kTimeToRot = 60;

constexpr int kMoneyPerExp = 2;
// Marks the rows of kLoot that apply whatever was killed.
constexpr int kAnyMonster = 0;
constexpr int kBoss = 1007;

constexpr int kSlimeJelly = 35001;
constexpr int kSpottedCap = 35002;
constexpr int kBoarTusk = 35003;
constexpr int kBatWing = 35004;

struct Loot {
    int monsterKind;
    int itemId;
    int percent;
};

// Each fitting row is rolled by itself, so one kill can give several items or none. Kind 1001
// rolls for jelly at 60 percent and then for the four common rows at 15, 12, 6 and 3.
constexpr Loot kLoot[] = {
    {1001, kSlimeJelly, 60},
    {1008, kSlimeJelly, 60},
    {1002, kSpottedCap, 60},
    {1003, kBoarTusk, 60},
    {1004, kBatWing, 60},
    {1009, kBatWing, 60},
    {1006, Item::kGuildOre, 50},
    {1005, Item::kGuildCrystal, 30},
    {kBoss, Item::kLanternChest, 100},
    {kAnyMonster, Item::kHealingPotion, 15},
    {kAnyMonster, Item::kManaPotion, 12},
    {kAnyMonster, Item::kForgeStone, 6},
    {kAnyMonster, Item::kRuby, 3},
};
constexpr int kEquipmentPercent = 10;
/// Equipment drops for this many levels below the monster's.
constexpr int kEquipmentLevels = 5;

auto LiesOn(Tile tile) {
    return [tile](const Drop& drop) { return Tile{drop.info.map_x(), drop.info.map_y()} == tile; };
}

/// A client names a drop by its tile, so each needs its own; and the name, wider than a tile, needs the tiles beside
/// it in its row. The nearest tile with that room comes first; a crowd fills the gaps; the monster's own tile, where
/// its grave stands, is the last.
std::optional<Tile> FreeTileNear(const Instance& instance, Tile center) {
    constexpr int kRows = 2, kColumns = 3;  // On each side.
    constexpr int kNameTiles = 2;           // Beside a name, on each side.
    std::vector<Tile> around;
    for (int row = -kRows; row <= kRows; ++row) {
        for (int col = -kColumns; col <= kColumns; ++col) {
            if (row != 0 || col != 0) around.push_back({col, row});
        }
    }
    // Sorts by squared distance. The sort is stable, so tiles equally far away keep the row order
    // of the loops: the tile in the row before the centre comes first, then the one to its left.
    std::ranges::stable_sort(around, {}, [](Tile step) { return step.col * step.col + step.row * step.row; });
    // Added after the sort, since its distance of 0 would otherwise put it first.
    around.push_back({0, 0});

    const auto free = [&](Tile tile) {
        return instance.map.IsWalkable(tile) &&
               std::none_of(instance.drops.begin(), instance.drops.end(), LiesOn(tile));
    };
    // With a drop at column 5, columns 3 to 7 of the same row are too close, and 8 is the first
    // one clear of it on that side.
    const auto roomy = [&](Tile tile) {
        return std::none_of(instance.drops.begin(), instance.drops.end(), [tile](const Drop& drop) {
            return drop.info.map_y() == tile.row && std::abs(drop.info.map_x() - tile.col) <= kNameTiles;
        });
    };
    // Room counts for more than nearness: a tile three columns away with room is taken before a
    // neighbouring one without.
    for (const bool needsRoom : {true, false}) {
        for (const Tile step : around) {
            const Tile tile{center.col + step.col, center.row + step.row};
            if (free(tile) && (!needsRoom || roomy(tile))) return tile;
        }
    }
    // None of the 35 tiles is free, and Reward then lays nothing down for that item.
    return std::nullopt;
}

}  // namespace

DropRules::DropRules(Game& game) : Feature(game), m_World(game.Get<WorldRules>()), m_Items(game.Get<ItemRules>()) {
    Handle(pb::MSG_ITEM, pb::OP_CHAR_DROP_ITEM, &DropRules::OnDiscard);
    Handle(pb::MSG_ITEM, pb::OP_PICKUP_ITEM, &DropRules::OnPickUp);
}

// What is thrown away has no owner, so nobody collects it unasked.
std::optional<pb::NotifyCharDropItem> DropRules::OnDiscard(Character& character,
                                                           const pb::RequestCharDropItem& request) {
    Instance* instance = m_World.InstanceOf(character);
    const Tile tile{request.map_x(), request.map_y()};
    // Only items from the bag can be thrown away, so a worn piece has to be taken off first.
    if (!instance || !instance->map.IsWalkable(tile) || request.src_loc().pkg() != kBag) return std::nullopt;
    if (std::any_of(instance->drops.begin(), instance->drops.end(), LiesOn(tile))) return std::nullopt;
    // Taken only after the tile has passed its checks, so a refused request costs the player
    // nothing.
    const auto item = m_Items.TakeAt(character, request.src_loc(), request.item_num());
    if (!item) return std::nullopt;

    // The owner is left unset, which protobuf reads as 0, the value OnPickUp asks for. Id and
    // amount come from what TakeAt handed over, not from the request.
    pb::DropItemInfo& info = instance->drops.emplace_back().info;
    info.set_item_id(item->item_id());
    info.set_item_num(item->overlay());
    info.set_map_x(tile.col);
    info.set_map_y(tile.row);
    pb::NotifyCreateDropItem lying;
    *lying.add_item_list() = info;
    m_World.SendTo(*instance, pb::MSG_ITEM, pb::OP_CREATE_DROP_ITEM, lying);
    pb::NotifyCharDropItem answer;
    *answer.mutable_item() = info;
    return answer;
}

// The drop becomes the picker's, and is collected like any loot.
std::optional<pb::NotifyPickupItem> DropRules::OnPickUp(Character& character, const pb::RequestPickupItem& request) {
    Instance* instance = m_World.InstanceOf(character);
    if (!instance) return std::nullopt;
    const auto drop = std::ranges::find_if(instance->drops, LiesOn({request.map_x(), request.map_y()}));
    // Loot has its killer as owner from the start, and a picked-up item has its picker, so neither
    // can be claimed by a second character.
    if (drop == instance->drops.end() || drop->info.owner_id() != 0) return std::nullopt;
    // The item stays on the ground for now; a later tick puts it into the bag and tells the map
    // that it is gone.
    drop->info.set_owner_id(character.id);

    pb::NotifyPickupItem answer;
    answer.set_char_id(character.id);
    answer.set_map_x(request.map_x());
    answer.set_map_y(request.map_y());
    answer.set_item_id(drop->info.item_id());
    return answer;
}

void DropRules::Reward(Instance& instance, const Monster& monster, Character& killer) {
    // With an exp of 10, the bounds are 10 and 20 coins.
    m_Game.Give(killer, pb::EMoney, m_Game.Random(monster.exp, kMoneyPerExp * monster.exp));

    const Tile origin = instance.map.TileAt(monster.position);
    pb::NotifyMonsterDropItem onTheGround;
    pb::NotifyDropItem takenAtOnce;
    takenAtOnce.set_drop_from_x(origin.col);
    takenAtOnce.set_drop_from_y(origin.row);

    for (const int itemId : RollLoot(monster, killer)) {
        Drop drop;
        drop.info.set_owner_id(killer.id);
        drop.info.set_item_id(itemId);
        drop.info.set_item_num(1);
        // When Collect succeeds, the item is already in the bag and must not join the ground list
        // as well. When it fails, for want of room for instance, the item falls to the ground like
        // any other.
        if (killer.records.setting_data().dropitem_to_bag() && Collect(drop)) {
            *takenAtOnce.add_item_list() = drop.info;
        } else if (const std::optional<Tile> tile = FreeTileNear(instance, origin)) {
            // The drop joins the instance's list within this pass, so the search for the next item
            // already sees its tile as taken.
            drop.info.set_map_x(tile->col);
            drop.info.set_map_y(tile->row);
            *onTheGround.add_item_list() = instance.drops.emplace_back(drop).info;
        }
    }
    // What went into the bag concerns the killer alone, while what lies on the ground is announced
    // to the instance.
    if (!takenAtOnce.item_list().empty()) m_Game.Send(killer, pb::MSG_ITEM, pb::OP_DROP_ITEMS, takenAtOnce);
    if (!onTheGround.item_list().empty()) m_World.SendTo(instance, pb::MSG_ITEM, pb::OP_MONSTER_DROP_ITEM, onTheGround);
}

std::vector<int> DropRules::RollLoot(const Monster& monster, const Character& killer) {
    std::vector<int> loot;
    for (const auto& [kind, itemId, percent] : kLoot) {
        if ((kind == kAnyMonster || kind == monster.kind) && m_Game.Chance(percent)) loot.push_back(itemId);
    }
    // The boss skips this roll and goes straight on to the equipment.
    if (monster.kind != kBoss && !m_Game.Chance(kEquipmentPercent)) return loot;

    const int level = m_Game.Table<Store::MonsterInfo>().Item(monster.kind)->level;
    std::vector<int> suitable;
    for (const Store::EquipInfo& equipment : m_Game.Table<Store::EquipInfo>().Rows()) {
        const Store::ItemInfo* row = m_Items.Row(equipment.id);
        // Passes over the pieces that EquipmentRules would wear as fashion, those that cannot be
        // sold and those the killer's race cannot use. The mask has one bit for a race: race 2
        // needs the bit of value 4.
        if (equipment.package != 0 || !row || !row->sellable || !(row->raceMask & (1 << killer.base.race()))) continue;
        // Both ends count: a monster of level 12 can leave pieces for levels 7 to 12.
        if (row->levelReq <= level && row->levelReq >= level - kEquipmentLevels) suitable.push_back(row->id);
    }
    if (!suitable.empty()) loot.push_back(suitable[m_Game.Random(0, std::ssize(suitable) - 1)]);
    return loot;
}

// Finds the owner by id at each attempt, since a drop holds no pointer to it. False means that
// nothing was handed over, so the caller may try again later.
bool DropRules::Collect(const Drop& drop) {
    Character* owner = m_Game.FindCharacter(drop.info.owner_id());
    const ItemRules::ItemCounts items{{drop.info.item_id(), drop.info.item_num()}};
    return owner && m_Items.HasRoom(*owner, items) && m_Items.Give(*owner, items);
}

void DropRules::OnTick(double seconds) {
    for (const std::shared_ptr<Instance>& instance : m_World.ActiveInstances()) {
        for (Drop& drop : instance->drops) drop.age += seconds;
        std::erase_if(instance->drops, [&](const Drop& drop) {
            // Collect hands the item over as it is asked, so the order of the tests matters.
            // Before 2 seconds it is not called; from then on it is tried at each tick, and
            // success removes the drop. At 60 seconds there is one last try, and the drop goes
            // whatever comes of it.
            if (drop.age < kTimeToBeSeen || (!Collect(drop) && drop.age < kTimeToRot)) return false;
            pb::NotifyRemoveItemFromMap removal;
            removal.set_map_x(drop.info.map_x());
            removal.set_map_y(drop.info.map_y());
            m_World.SendTo(*instance, pb::MSG_ITEM, pb::OP_REMOVE_ITEM_FROM_MAP, removal);
            return true;
        });
    }
}

void DropRules::OnMapLoaded(Character& character) {
    const Instance* instance = m_World.InstanceOf(character);
    if (!instance || instance->drops.empty()) return;
    pb::NotifyCreateDropItem lying;
    for (const Drop& drop : instance->drops) *lying.add_item_list() = drop.info;
    m_Game.Send(character, pb::MSG_ITEM, pb::OP_CREATE_DROP_ITEM, lying);
}

}  // namespace Server
