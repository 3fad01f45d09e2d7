/*
 * Keeps track of the loot lying on the map, draws it, and sends the player's requests to pick up
 * or discard items. Server notices fill m_DropItems, and ShowDropItem draws from that map, so a
 * drop has to be recorded before it can be shown. The record and its picture are both keyed by the
 * tile's index, which lets a removal find them together. Items that are merely scattered for show
 * bypass the record.
 */
#include <cmath>
#include <cstdlib>

#include "Proxy/Confirm.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/ItemDropTask.h"
#include "Scene/Unit/LeadController.h"
#include "Store/Texts.h"
#include "Vek/Format.h"

namespace {

/// A monster's loot appears once the monster has fallen.
constexpr float kMonsterDropDelay = 0.7f;
constexpr float kLootScale = 0.6f;
/// Neighbouring columns are shifted against each other, so that the names of their loot do not overlap.
constexpr float kColumnStagger = 8;

// Anything that creates, finds or removes loot in the scene must use this key, or the picture will
// not be found again.
SceneObjKey LootKey(Point tile) {
    return {MapData::Instance()->TileCoordToIndex(tile), SCENEOBJ_LOOT};
}

Point LootPosition(Point tile) {
    // Column 3 is shifted by -8 and column 4 by +8, so neighbours stand 16 apart. Comparing with 0
    // rather than 1 also covers negative columns, where fmod gives -1.
    const bool oddColumn = std::fmod(tile.x, 2.0f) != 0;
    return MapData::Instance()->GetTilePosition(tile) + Point{0, oddColumn ? -kColumnStagger : kColumnStagger};
}

/// One or two tiles, either way.
int ScatterOffset() {
    // The result is -2, -1, 1 or 2 and never 0, so scattered loot never shares a row or column
    // with its origin.
    const int distance = 1 + static_cast<int>(lrand48() % 2);
    return lrand48() % 2 ? distance : -distance;
}

Point LeadTile() {
    return MapData::Instance()->GetTileAt(LeadController::Instance()->GetLeadPos());
}

/// The first of the nine tiles around the lead that shows loot, or that shows none.
std::optional<Point> TileNearLead(bool withLoot) {
    // The order sets the preference: the lead's own tile, then the four sides, then the corners.
    constexpr Point kOffsets[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (const Point offset : kOffsets) {
        const Point tile = LeadTile() + offset;
        // The scene is asked, not m_DropItems, so what counts is a picture on the tile.
        if ((SceneObjAdmin::Instance()->FetchSceneObj(LootKey(tile)) != nullptr) == withLoot) return tile;
    }
    return std::nullopt;
}

template <class Request>
Request RequestAt(Point tile) {
    Request request;
    request.set_map_x(TruncateToInt(tile.x));
    request.set_map_y(TruncateToInt(tile.y));
    return request;
}

}  // namespace

const pb::DropItemInfo* ItemProxy::GetDropItem(int x, int y) const {
    const auto found = m_DropItems.find(MapData::Instance()->TileCoordToIndex({x, y}));
    return found == m_DropItems.end() ? nullptr : &found->second;
}

void ItemProxy::ShowDropItem(int x, int y) const {
    const pb::DropItemInfo* drop = GetDropItem(x, y);
    // The drop is looked up afresh, so a delayed call draws nothing if the record has been removed
    // in the meantime.
    const Store::ItemInfo* row = drop ? ItemReader::Find(drop->item_id()) : nullptr;
    if (!row) return;
    SceneObjAdmin::Instance()->CreateSceneObj(LootKey({x, y}), ItemIconImage(*row), LootPosition({x, y}), kLootScale,
                                              true, row->name, GetRarityColor(row->rarity));
}

void ItemProxy::SceneDropItem(const pb::DropItemInfo& drop, float delay) {
    if (!ItemReader::Find(drop.item_id())) return;
    // A tile that already has a record keeps it; try_emplace does not overwrite.
    m_DropItems.try_emplace(MapData::Instance()->TileCoordToIndex({drop.map_x(), drop.map_y()}), drop);
    if (delay > 0) {
        // Only the tile is handed to the task, not the drop itself.
        StartTask<ItemDropTask>(drop.map_x(), drop.map_y(), delay);
    } else {
        ShowDropItem(drop.map_x(), drop.map_y());
    }
}

void ItemProxy::handleNotifyCreateDropItem(const pb::NotifyCreateDropItem& notice) {
    for (const pb::DropItemInfo& drop : notice.item_list()) SceneDropItem(drop, 0);
}

void ItemProxy::handleNotifyMonsterDropItem(const pb::NotifyMonsterDropItem& notice) {
    for (const pb::DropItemInfo& drop : notice.item_list()) SceneDropItem(drop, kMonsterDropDelay);
}

void ItemProxy::handleNotifyDropItem(const pb::NotifyDropItem& notice) {
    for (const pb::DropItemInfo& drop : notice.item_list()) {
        SingleDropItem(drop, {notice.drop_from_x(), notice.drop_from_y()});
    }
}

// Leaves m_DropItems alone, so GetDropItem does not know of this item.
void ItemProxy::SingleDropItem(const pb::DropItemInfo& drop, Point fromTile) {
    const Store::ItemInfo* row = ItemReader::Find(drop.item_id());
    if (!row) return;
    const Point tile = fromTile + Point{ScatterOffset(), ScatterOffset()};
    SceneObjAdmin::Instance()->CreateFreeSceneObj(LootKey(tile), ItemIconImage(*row), LootPosition(tile), kLootScale,
                                                  true, row->name, GetRarityColor(row->rarity));
}

void ItemProxy::handleNotifyRemoveItemFromMap(const pb::NotifyRemoveItemFromMap& notice) {
    const Point tile{notice.map_x(), notice.map_y()};
    m_DropItems.erase(MapData::Instance()->TileCoordToIndex(tile));
    // The record goes first, then the picture under the same tile's key. Erasing a tile without a
    // record does nothing.
    SceneObjAdmin::Instance()->PickUpLoot(LootKey(tile));
}

void ItemProxy::UI_Quick_PickUp() {
    // With no loot on any of the nine tiles, nothing is sent.
    if (const auto tile = TileNearLead(true)) Req_PickupItem(*tile);
}

void ItemProxy::Req_PickupItem(Point tile) {
    SendCmd(RequestAt<pb::RequestPickupItem>(tile));
}

// Discarding takes three steps: this question, then the amount, then CB_ConfirmDropItem. m_View
// has to stay set through all of them, so only the last closes the view.
void ItemProxy::UI_ItemView_DiscardItem() {
    if (const Store::ItemInfo* row = GetViewItemTable()) {
        Confirm(UtilityHelper::format(TextById(ItemText::ConfirmDiscard), row->name),
                Vek::MakeCallBack(this, &ItemProxy::CB_ViewItem_Discard));
    }
}

bool ItemProxy::CB_ViewItem_Discard(void*) {
    AskAmountOfViewItem(&ItemProxy::CB_ConfirmDropItem);
    return true;
}

bool ItemProxy::CB_ConfirmDropItem(void* count) {
    // Prefers a nearby tile that shows no loot; if all nine show some, the item goes to the lead's
    // own tile.
    Req_CharDropItem(m_View, Vek::PtrToInt(count), TileNearLead(false).value_or(LeadTile()));
    return CloseView();
}

// Only asks: the item stays in its package until the server reports the change.
void ItemProxy::Req_CharDropItem(const pb::ItemLoc& loc, int count, Point tile) {
    auto request = RequestAt<pb::RequestCharDropItem>(tile);
    *request.mutable_src_loc() = loc;
    request.set_item_num(count);
    SendCmd(request);
}
