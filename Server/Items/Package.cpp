/*
 * Gives one way of handling a character's four item lists. A Package works on the list inside the
 * records, so its changes need no saving back. Items carry their own slot number and lie in the
 * list in any order, which is why lookups scan for the slot.
 */
#include "Server/Items/Package.h"

#include <algorithm>

#include "Server/Character.h"

namespace Server {
namespace {

constexpr int kWornSlots = 11;

// Stacks merge only when all three agree, since a merged stack can hold just one bind state and
// one expiry time.
bool AreAlike(const pb::ItemData& a, const pb::ItemData& b) {
    return a.item_id() == b.item_id() && a.bind() == b.bind() && a.expired_time() == b.expired_time();
}

}  // namespace

pb::ItemLoc Loc(int pkg, int slot) {
    pb::ItemLoc loc;
    loc.set_pkg(pkg);
    loc.set_slot(slot);
    return loc;
}

std::optional<Package> Package::Of(Character& character, int pkg) {
    pb::CharBinaryData& records = character.records;
    switch (pkg) {
        case kWorn: return Package(*records.mutable_equip_items(), kWornSlots);
        case kFashion: return Package(*records.mutable_avatar_items(), kWornSlots);
        case kBag: return Package(*records.mutable_bag_items(), character.Data().bagsize());
        case kSafe: return Package(*records.mutable_safe_items(), character.Data().safesize());
        default: return std::nullopt;
    }
}

// The pointer leads into the records and must not be used after Clear has removed the item.
pb::ItemData* Package::At(int slot) const {
    for (pb::ItemData& item : m_Items) {
        if (item.slot() == slot) return &item;
    }
    return nullptr;
}

std::optional<int> Package::FreeSlot() const {
    for (int slot = 0; slot < m_Capacity; ++slot) {
        if (!At(slot)) return slot;
    }
    return std::nullopt;
}

void Package::Set(const pb::ItemData& item) {
    pb::ItemData* place = At(item.slot());
    *(place ? place : m_Items.Add()) = item;
}

void Package::Clear(int slot) {
    const auto found =
        std::find_if(m_Items.begin(), m_Items.end(), [slot](const pb::ItemData& item) { return item.slot() == slot; });
    if (found != m_Items.end()) m_Items.erase(found);
}

std::vector<int> Package::Stow(pb::ItemData item, int stackLimit) {
    stackLimit = std::max(stackLimit, 1);
    // A stack already above the limit offers 0 room, not a negative amount.
    const auto roomIn = [&](const pb::ItemData& stack) {
        return AreAlike(stack, item) ? std::max(stackLimit - stack.overlay(), 0) : 0;
    };
    // Stows everything or nothing, so the room is added up before any change. With a limit of 20,
    // one free slot and a like stack of 15, there is room for 25: 30 are refused, while 22 split
    // into 5 and 17.
    std::int64_t room = std::int64_t{std::max(m_Capacity - m_Items.size(), 0)} * stackLimit;
    for (const pb::ItemData& stack : m_Items) room += roomIn(stack);
    int left = item.overlay();
    if (left < 1 || left > room) return {};

    std::vector<int> changed;
    for (pb::ItemData& stack : m_Items) {
        const int moved = std::min(left, roomIn(stack));
        if (moved == 0) continue;
        stack.set_overlay(stack.overlay() + moved);
        changed.push_back(stack.slot());
        left -= moved;
    }
    for (; left > 0; left -= item.overlay()) {
        // The check above ensures a free slot, as the new stacks needed do not exceed the capacity
        // less the items held.
        item.set_slot(*FreeSlot());
        item.set_overlay(std::min(left, stackLimit));
        Set(item);
        changed.push_back(item.slot());
    }
    return changed;
}

}  // namespace Server
