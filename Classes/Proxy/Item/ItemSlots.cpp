/*
 * Turns an item and its table row into the picture that a slot shows. The builders stack up: the
 * common one sets background, icon and the row's id as tag, the one for an owned item adds marks,
 * texts and count and replaces the tag with the slot, and the one for a slot falls back to the
 * empty picture.
 */
#include "Proxy/Item/ItemSlots.h"

#include "Proxy/Item/ItemText.h"
#include "Store/Texts.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

constexpr const char* kLockImage = "UI/item/item_lock.png";

}  // namespace

std::string ItemIconImage(const Store::ItemInfo& row) {
    return format("UI/item/%s.png", row.icon);
}

const char* BetterArrowImage(const Store::ItemInfo& row) {
    return IsAboveLeadLevel(row.levelReq) ? "UI/other/arrow_up02.png" : "UI/other/arrow_up01.png";
}

stItemWidgetInfo GeneratorEmptyItemWidgetInfo(int tag) {
    return {.bkImage = kEmptySlotImage, .tag = tag};
}

stItemWidgetInfo GeneratorLockItemWidgetInfo(int tag) {
    return {.bkImage = kEmptySlotImage, .iconImage = kLockImage, .tag = tag};
}

stItemWidgetInfo GeneratorCommonItemWidgetInfo(const Store::ItemInfo* row) {
    if (!row) return {};
    // A rarity of 3 gives item_rarity_bk_3.png. Rarity 0 would give the same background as an
    // empty slot.
    return {.bkImage = format("UI/item/item_rarity_bk_%d.png", row->rarity),
            .iconImage = ItemIconImage(*row),
            .tag = row->id};
}

stItemWidgetInfo GeneratorItemWidgetInfo(const pb::ItemData* item, const Store::ItemInfo* row) {
    stItemWidgetInfo info = GeneratorCommonItemWidgetInfo(row);
    // The marks below need both the item and its row. With only a row the tag remains the row's
    // id, not a slot.
    if (!item || !row) return info;

    if (const auto comparison = CompareWithWorn(row); comparison && comparison->IsBetter()) {
        info.markImage2 = BetterArrowImage(*row);
    }
    // Other types are never masked, even when their row does not admit the lead's race.
    info.masked = (IsEquipment(row->type) || IsSkillBook(row->type)) && !AdmitsLeadRace(*row);
    if (item->bind() != 0) info.markImage1 = kLockImage;
    if (IsExpired(*item, *row)) {
        info.text1 = TextOrEmpty(ItemText::Expired);
        info.text1Color = Engine::kRed;
    }
    // A piece with no stars shows no text, one with three stars shows +3.
    if (IsEquipment(row->type) && item->equip_info().star() >= 1) info.text2 = format("+%d", item->equip_info().star());
    info.count = item->overlay();
    info.tag = item->slot();
    return info;
}

stItemWidgetInfo GeneratorSlotWidgetInfo(const pb::ItemData* item, int slot) {
    const Store::ItemInfo* row = RowOf(item);
    return row ? GeneratorItemWidgetInfo(item, row) : GeneratorEmptyItemWidgetInfo(slot);
}
