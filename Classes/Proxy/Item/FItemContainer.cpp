/*
 * Keeps one package as a map from slot to item, and marks itself dirty on each change so that the
 * view knows to redraw. Lookups return pointers into that map, valid until the slot is removed or
 * the package is reset.
 */
#include "Proxy/Item/FItemContainer.h"

#include <algorithm>
#include <climits>

pb::ItemLoc MakeItemLoc(int pkg, int slot) {
    pb::ItemLoc loc;
    loc.set_pkg(pkg);
    loc.set_slot(slot);
    return loc;
}

void FItemContainer::ResetItems(const google::protobuf::RepeatedPtrField<pb::ItemData>& items) {
    m_Items.clear();
    for (const pb::ItemData& item : items) AddItem(item);
    dirty = true;
}

void FItemContainer::AddItem(const pb::ItemData& item) {
    m_Items.try_emplace(item.slot(), item);
    dirty = true;
}

void FItemContainer::UpdateItem(const pb::ItemData& item) {
    m_Items[item.slot()] = item;
    dirty = true;
}

void FItemContainer::RemoveItem(int slot) {
    m_Items.erase(slot);
    dirty = true;
}

const pb::ItemData* FItemContainer::GetItem(int slot) const {
    const auto found = m_Items.find(slot);
    return found == m_Items.end() ? nullptr : &found->second;
}

const pb::ItemData* FItemContainer::GetItem_ByItemId(int itemId) const {
    for (const auto& [slot, item] : m_Items) {
        if (item.item_id() == itemId) return &item;
    }
    return nullptr;
}

int FItemContainer::GetItemCount_ByItemId(int itemId) const {
    int64_t count = 0;
    for (const auto& [slot, item] : m_Items) {
        if (item.item_id() == itemId) count += item.overlay();
    }
    // Summed in 64 bits and then clamped, so two stacks of 2,000,000,000 give INT_MAX instead of
    // overflowing.
    return static_cast<int>(std::clamp<int64_t>(count, 0, INT_MAX));
}

std::vector<const pb::ItemData*> FItemContainer::Items() const {
    std::vector<const pb::ItemData*> items;
    for (const auto& [slot, item] : m_Items) items.push_back(&item);
    return items;
}
