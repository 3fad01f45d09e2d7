#pragma once

#include <map>
#include <vector>

#include "ProtoCommon/ProtoGameData.pb.h"

/// The `pkg` of a pb::ItemLoc.
enum PackageType : int {
    PACKAGE_EQUIP = 0,
    PACKAGE_AVATAR = 1,
    PACKAGE_BAG = 2,
    PACKAGE_SAFE = 3,
    PACKAGE_BUYBACK = 7
};

/// The equipment and the avatar package each have this many slots.
inline constexpr int kWornSlotCount = 11;

pb::ItemLoc MakeItemLoc(int pkg, int slot);

/// The client's copy of one package, with the state of the view that shows it.
class FItemContainer {
public:
    /// Of two records for one slot, the first stays.
    void ResetItems(const google::protobuf::RepeatedPtrField<pb::ItemData>& items);
    /// An occupied slot keeps its item.
    void AddItem(const pb::ItemData& item);
    void UpdateItem(const pb::ItemData& item);
    void RemoveItem(int slot);

    const pb::ItemData* GetItem(int slot) const;
    /// The one in the lowest slot.
    const pb::ItemData* GetItem_ByItemId(int itemId) const;
    int GetItemCount_ByItemId(int itemId) const;
    /// In slot order.
    std::vector<const pb::ItemData*> Items() const;

    int FirstSlotOfPage() const { return pageSize * page; }

    /// Set by every change, and cleared by the view that has drawn it.
    bool dirty = true;
    /// The slots from here on are locked.
    int capacity = 100;
    int pageSize = 24;
    int page = 0;

private:
    std::map<int, pb::ItemData> m_Items;
};
