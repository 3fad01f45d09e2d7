/*
 * Moves items in and out of a character's packages and tells the client of each slot that changes.
 * What comes in passes through Stow, which returns the slots it used, or none when the item found
 * no place. What goes out passes through Shrink, which writes the rest back with Put or empties
 * the slot with Clear. Gain and loss events are raised only after the package has changed, so
 * their listeners see the new contents. Slots are looked up again by location after a change,
 * since a pointer from Find lasts only until then.
 */
#include "Server/Rules/ItemRules.h"

#include <algorithm>

#include "ProtoCommon/ProtoItem.pb.h"
#include "Server/Rules/EquipmentRules.h"
#include "Server/Rules/ItemIds.h"

namespace Server {
namespace {

constexpr const char* kBagIsFull = "Your bag is full.";

// Put and Clear recompute the character's stats after a change in one of these packages.
bool IsWorn(int pkg) {
    return pkg == kWorn || pkg == kFashion;
}

// The location takes its slot from the item itself, so the item must already carry the slot it
// lies in.
void Describe(pb::ItemLocData& entry, int pkg, const pb::ItemData& item) {
    *entry.mutable_loc() = Loc(pkg, item.slot());
    *entry.mutable_item() = item;
}

}  // namespace

ItemRules::ItemRules(Game& game) : Feature(game) {}

// Residents get no outfit. The items go straight to Stow and not through Give, so no client
// message is sent and no gain event is raised.
void ItemRules::OnCreated(Character& character) {
    if (character.resident) return;
    const Store::ItemCount outfit[] = {{Item::WeaponFor(character.base.race()), 1},
                                       {Item::kBoots, 1},
                                       {Item::kFestivalRobeForAWeek, 1},
                                       {Item::kHealingPotion, 20},
                                       {Item::kManaPotion, 20},
                                       {Item::kForgeStone, 10},
                                       {Item::kChisel, 3},
                                       {Item::kRuby, 4},
                                       {Item::kReviveStone, 2},
                                       {Item::kBagCard, 2},
                                       {Item::kTravellersGift, 1}};
    for (const auto& [itemId, count] : outfit) Stow(*Package::Of(character, kBag), Make(itemId, count));
}

// The counter is raised before use, so the first id is 1. Trial items made by HasRoom use up ids
// too, which leaves gaps between the ids of items that are really handed out.
pb::ItemData ItemRules::Make(int itemId, int count) {
    pb::ItemData item;
    item.set_id(++m_LastItemId);
    item.set_item_id(itemId);
    item.set_overlay(count);
    // A lifetime of 0 days leaves the expiry unset. With 7 days it is the present time plus 7 *
    // kSecondsPerLifetimeDay.
    if (const Store::ItemInfo* row = Row(itemId); row && row->lifetimeDays > 0) {
        item.set_expired_time(m_Game.GetClock().Time() + row->lifetimeDays * kSecondsPerLifetimeDay);
    }
    if (const Store::EquipInfo* piece = m_Game.Table<Store::EquipInfo>().Item(itemId)) {
        item.mutable_equip_info()->set_duration(FullDurability(*piece));
    }
    return item;
}

// An id without a table row has no stack limit to go by and gives the same empty list as a full
// package.
std::vector<int> ItemRules::Stow(Package package, const pb::ItemData& item) {
    const Store::ItemInfo* row = Row(item.item_id());
    return row ? package.Stow(item, row->stackLimit) : std::vector<int>{};
}

// An unknown id or a count below 1 is refused without a message; only a full bag is explained to
// the player. An item spread over several slots sends one change for each slot, but raises a
// single gain event with the whole count.
bool ItemRules::Give(Character& character, const pb::ItemData& item) {
    if (!Row(item.item_id()) || item.overlay() < 1) return false;
    const std::vector<int> slots = Stow(*Package::Of(character, kBag), item);
    if (slots.empty()) {
        m_Game.ShowMessage(character, kBagIsFull);
        return false;
    }
    for (const int slot : slots) SendChange(character, kBag, slot, true);
    m_Game.Raise(&Events::OnItemGained, character, item.item_id(), item.overlay());
    return true;
}

bool ItemRules::Give(Character& character, const ItemCounts& items) {
    // Room for the whole list is tried first, because the single gifts below are not undone if a
    // later one fails.
    if (!HasRoom(character, items)) {
        m_Game.ShowMessage(character, kBagIsFull);
        return false;
    }
    for (const auto& [itemId, count] : items) Give(character, itemId, count);
    return true;
}

bool ItemRules::HasRoom(Character& character, const ItemCounts& items) {
    std::vector<pb::ItemData> made;
    for (const auto& [itemId, count] : items) {
        // An entry whose id has no table row would get no slot from Stow and so turn the whole
        // answer into a no.
        if (itemId != 0) made.push_back(Make(itemId, count));
    }
    return HasRoom(character, made);
}

// Rehearses on a copy of the bag. The items pile up in that copy, so two items cannot both count
// on the last free slot. An empty list always fits.
bool ItemRules::HasRoom(Character& character, const std::vector<pb::ItemData>& items) {
    Package::Items copy = character.records.bag_items();
    const Package trial(copy, character.Data().bagsize());
    return std::ranges::none_of(items, [&](const pb::ItemData& item) { return Stow(trial, item).empty(); });
}

// Adds up the stacks: 20 in one slot and 5 in another make 25.
int ItemRules::Count(const Character& character, int itemId) const {
    int count = 0;
    for (const pb::ItemData& item : character.records.bag_items()) {
        if (item.item_id() == itemId) count += item.overlay();
    }
    return count;
}

bool ItemRules::Take(Character& character, int itemId, int count) {
    // The total is compared before any stack is touched, so a shortage leaves the bag as it was.
    // Taking 0 succeeds without an event.
    if (count < 0 || count > Count(character, itemId)) return false;
    if (count == 0) return true;
    int left = count;
    // Walks over a copy, since Shrink changes the bag during the loop. To take 8 from stacks of 5
    // and 20, the first gives 5 and is cleared, the second gives 3 and keeps 17, and later stacks
    // give 0.
    for (const pb::ItemData& stack : Package::Items(character.records.bag_items())) {
        const int taken = stack.item_id() == itemId ? std::min(left, stack.overlay()) : 0;
        if (taken > 0) Shrink(character, Loc(kBag, stack.slot()), taken);
        left -= taken;
    }
    m_Game.Raise(&Events::OnItemLost, character, itemId, count);
    return true;
}

const pb::ItemData* ItemRules::Find(Character& character, const pb::ItemLoc& loc) const {
    const auto package = Package::Of(character, loc.pkg());
    return package ? package->At(loc.slot()) : nullptr;
}

std::optional<pb::ItemData> ItemRules::TakeAt(Character& character, const pb::ItemLoc& loc, int count) {
    const pb::ItemData* stack = Find(character, loc);
    if (!stack || count < 1 || count > stack->overlay()) return std::nullopt;
    // Copied before Shrink, which may clear or overwrite the stack that the pointer leads to.
    pb::ItemData taken = *stack;
    taken.set_overlay(count);
    Shrink(character, loc, count);
    m_Game.Raise(&Events::OnItemLost, character, taken.item_id(), count);
    return taken;
}

// The slot must hold at least `count` pieces; the callers check that. 5 out of 20 puts back 15,
// while 20 out of 20 leaves 0 and clears the slot.
void ItemRules::Shrink(Character& character, const pb::ItemLoc& loc, int count) {
    pb::ItemData rest = *Find(character, loc);
    rest.set_overlay(rest.overlay() - count);
    rest.overlay() > 0 ? Put(character, loc.pkg(), rest) : Clear(character, loc);
}

void ItemRules::Put(Character& character, int pkg, const pb::ItemData& item) {
    auto package = Package::Of(character, pkg);
    if (!package) return;
    // Must be read before Set fills the slot: it decides whether the client hears of an added item
    // or of a replaced one.
    const bool wasEmpty = !package->At(item.slot());
    package->Set(item);
    if (wasEmpty) {
        pb::NotifyAddItem added;
        Describe(*added.add_item_list(), pkg, item);
        m_Game.Send(character, pb::MSG_ITEM, pb::OP_ADD_ITEM, added);
    } else {
        SendChange(character, pkg, item.slot(), false);
    }
    if (IsWorn(pkg)) m_Game.RefreshStats(character);
}

void ItemRules::Clear(Character& character, const pb::ItemLoc& loc) {
    // An empty slot sends nothing. The check also guarantees that the package exists for the next
    // line.
    if (!Find(character, loc)) return;
    Package::Of(character, loc.pkg())->Clear(loc.slot());
    pb::NotifyRemoveItem removed;
    *removed.add_loc_list() = loc;
    m_Game.Send(character, pb::MSG_ITEM, pb::OP_REMOVE_ITEM, removed);
    if (IsWorn(loc.pkg())) m_Game.RefreshStats(character);
}

bool ItemRules::Move(Character& character, const pb::ItemLoc& from, int count, int toPkg) {
    const pb::ItemData* stack = Find(character, from);
    const auto target = Package::Of(character, toPkg);
    if (!stack || !target || from.pkg() == toPkg || count < 1 || count > stack->overlay()) return false;
    pb::ItemData moved = *stack;
    moved.set_overlay(count);
    // Stowing comes before shrinking, so when the target is full the source still has all its
    // pieces.
    const std::vector<int> slots = Stow(*target, moved);
    if (slots.empty()) {
        m_Game.ShowMessage(character, toPkg == kBag ? kBagIsFull : "Your warehouse is full.");
        return false;
    }
    for (const int slot : slots) SendChange(character, toPkg, slot, false);
    Shrink(character, from, count);
    // Gain and loss are seen from the bag: a move into the bag is a gain, a move to another
    // package a loss.
    m_Game.Raise(toPkg == kBag ? &Events::OnItemGained : &Events::OnItemLost, character, moved.item_id(), count);
    return true;
}

// Reads the slot afresh, so call it after the change and only for an occupied slot, as the result
// of Find is used unchecked.
void ItemRules::SendChange(Character& character, int pkg, int slot, bool isGain) {
    pb::NotifyReplaceItem changed;
    changed.set_is_new_item(isGain);
    Describe(*changed.add_item_list(), pkg, *Find(character, Loc(pkg, slot)));
    m_Game.Send(character, pb::MSG_ITEM, pb::OP_REPLACE_ITEM, changed);
}

void ItemRules::SendPackage(Character& character, int pkg) {
    const auto package = Package::Of(character, pkg);
    if (!package) return;
    pb::NotifyRefreshPackage refresh;
    refresh.set_pkg(pkg);
    *refresh.mutable_item_list() = package->All();
    m_Game.Send(character, pb::MSG_ITEM, pb::OP_REFRESH_PACKAGE, refresh);
}

}  // namespace Server
