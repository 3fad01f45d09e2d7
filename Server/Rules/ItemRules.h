#pragma once

#include <optional>
#include <vector>

#include "Server/Feature.h"
#include "Server/Items/Package.h"
#include "Store/ItemTables.h"
#include "Store/UpgradeTables.h"

namespace Server {

/// The way for every feature to give, take and change items. Each change is told to the owner's client at once, and
/// what returns false or nothing has changed nothing.
class ItemRules : public Feature {
public:
    using ItemCounts = std::vector<Store::ItemCount>;

    explicit ItemRules(Game& game);

    /// Null for an id that the table lacks.
    const Store::ItemInfo* Row(int itemId) { return m_Game.Table<Store::ItemInfo>().Item(itemId); }
    /// As good as new: at full durability, and with its whole lifetime ahead.
    pb::ItemData Make(int itemId, int count = 1);

    /// Into the bag, announced as a gain. It fails when the bag is too full, and then says so to the player.
    bool Give(Character& character, int itemId, int count = 1) { return Give(character, Make(itemId, count)); }
    bool Give(Character& character, const pb::ItemData& item);
    /// All or none. Entries with the id 0 are passed over.
    bool Give(Character& character, const ItemCounts& items);
    bool HasRoom(Character& character, const ItemCounts& items);
    bool HasRoom(Character& character, const std::vector<pb::ItemData>& items);

    /// How many the bag holds.
    int Count(const Character& character, int itemId) const;
    /// Out of the bag.
    [[nodiscard]] bool Take(Character& character, int itemId, int count = 1);
    /// Null for an empty or impossible place. Good until the package changes.
    const pb::ItemData* Find(Character& character, const pb::ItemLoc& loc) const;
    /// Splits `count` pieces off a stack and hands them over.
    std::optional<pb::ItemData> TakeAt(Character& character, const pb::ItemLoc& loc, int count);

    /// Writes an item into the slot that it names, for instance a changed copy of what `Find` gave.
    void Put(Character& character, int pkg, const pb::ItemData& item);
    /// Empties a slot. Unlike `TakeAt` it is no loss: the item is on its way to another package.
    void Clear(Character& character, const pb::ItemLoc& loc);
    /// Moves pieces between the bag and the warehouse.
    bool Move(Character& character, const pb::ItemLoc& from, int count, int toPkg);
    void SendPackage(Character& character, int pkg);

private:
    void OnCreated(Character& character) override;

    std::vector<int> Stow(Package package, const pb::ItemData& item);
    void Shrink(Character& character, const pb::ItemLoc& loc, int count);
    void SendChange(Character& character, int pkg, int slot, bool isGain);

    std::uint32_t m_LastItemId = 0;
};

}  // namespace Server
