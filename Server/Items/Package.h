#pragma once

#include <optional>
#include <vector>

#include "ProtoCommon/ProtoGameData.pb.h"

namespace Server {

class Character;

/// The `pkg` of a pb::ItemLoc.
inline constexpr int kWorn = 0;
inline constexpr int kFashion = 1;
inline constexpr int kBag = 2;
inline constexpr int kSafe = 3;
inline constexpr int kBuyBack = 7;

pb::ItemLoc Loc(int pkg, int slot);

/// Works on a list of items as on numbered slots. It borrows the list, and tells no client.
class Package {
public:
    using Items = google::protobuf::RepeatedPtrField<pb::ItemData>;

    Package(Items& items, int capacity) : m_Items(items), m_Capacity(capacity) {}
    /// One of the four packages in a character's records; none for any other number.
    static std::optional<Package> Of(Character& character, int pkg);

    const Items& All() const { return m_Items; }
    int Capacity() const { return m_Capacity; }
    pb::ItemData* At(int slot) const;
    std::optional<int> FreeSlot() const;

    /// Fills the slot that the item names, whatever lay there.
    void Set(const pb::ItemData& item);
    void Clear(int slot);
    /// Tops up the stacks that are like it, then fills free slots, and gives the slots that changed. When it does not
    /// all fit, nothing changes and the result is empty.
    std::vector<int> Stow(pb::ItemData item, int stackLimit);

private:
    Items& m_Items;
    int m_Capacity;
};

}  // namespace Server
