#pragma once

#include <string>

#include "Proxy/Item/ItemKinds.h"
#include "UI/Widgets/ItemIcon.h"

// What the item slots of every window show.

inline constexpr const char* kEmptySlotImage = "UI/item/item_rarity_bk_0.png";

std::string ItemIconImage(const Store::ItemInfo& row);
/// Marks a piece that is better than the one worn; it differs while the lead's level is too low for the piece.
const char* BetterArrowImage(const Store::ItemInfo& row);

stItemWidgetInfo GeneratorEmptyItemWidgetInfo(int tag);
stItemWidgetInfo GeneratorLockItemWidgetInfo(int tag);
/// A kind of item that nobody owns yet, such as a reward. Its tag is the item id; a null row gives a blank slot.
stItemWidgetInfo GeneratorCommonItemWidgetInfo(const Store::ItemInfo* row);
/// An item with its marks and count, tagged with its slot. Without an item it is the common picture.
stItemWidgetInfo GeneratorItemWidgetInfo(const pb::ItemData* item, const Store::ItemInfo* row);
/// The same for whatever lies in a slot. When that is nothing, or is not in the table, the slot is shown empty.
stItemWidgetInfo GeneratorSlotWidgetInfo(const pb::ItemData* item, int slot);
