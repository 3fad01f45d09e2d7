/*
 * Keeps the client's copy of the five item packages in step with the server and answers lookups in
 * them. Login data fills the containers, and later notices add, remove, replace or reload items.
 * Each kind of notice ends in AfterPackagesChanged, which refreshes the windows and shortcuts that
 * show them. New stacks in the bag are also announced with a hint, a flying icon and a sound.
 */
#include <algorithm>
#include <climits>

#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Guide/GuideLogic.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/System/SystemProxy.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/GameClock.h"
#include "Scene/Task/ScreenTasks.h"
#include "UI/Core/VisibleRect.h"

namespace {

constexpr double kGainHintInterval = 0.4;
constexpr Point kGainHintFromCenter{0, 160};
constexpr Point kGainHintToCorner{45, -40};

}  // namespace

void ItemProxy::AfterEnterGameItemInfos(const pb::CharBinaryData& records) {
    m_Equip.ResetItems(records.equip_items());
    m_Avatar.ResetItems(records.avatar_items());
    m_Bag.ResetItems(records.bag_items());
    SetPackageMaxCount(PACKAGE_BAG, records.chardata().bagsize());
    m_Safe.ResetItems(records.safe_items());
    SetPackageMaxCount(PACKAGE_SAFE, records.chardata().safesize());
    // Buy-back has no records in the login data, so it is emptied here to drop anything left from
    // an earlier character.
    m_BuyBack.ResetItems({});
}

// Returns null for an unknown package number; numbers taken from server notices rely on this, and
// their handlers skip such entries.
const FItemContainer* ItemProxy::GetPackage(int pkg) const {
    switch (pkg) {
        case PACKAGE_EQUIP: return &m_Equip;
        case PACKAGE_AVATAR: return &m_Avatar;
        case PACKAGE_BAG: return &m_Bag;
        case PACKAGE_SAFE: return &m_Safe;
        case PACKAGE_BUYBACK: return &m_BuyBack;
        default: return nullptr;
    }
}

void ItemProxy::SetPackageMaxCount(int pkg, int count) {
    if (FItemContainer* package = FindPackage(pkg)) {
        package->capacity = count;
        package->dirty = true;
    }
}

FItemContainer* ItemProxy::FindPackage(int pkg) {
    // The const lookup holds the one switch over packages. Casting const away is valid because
    // this method runs on a non-const proxy that owns the containers.
    return const_cast<FItemContainer*>(GetPackage(pkg));
}

const pb::ItemData* ItemProxy::GetItem(int pkg, int slot) const {
    const FItemContainer* package = GetPackage(pkg);
    return package ? package->GetItem(slot) : nullptr;
}

const pb::ItemData* ItemProxy::GetItem_ByItemId(int pkg, int itemId) const {
    const FItemContainer* package = GetPackage(pkg);
    return package ? package->GetItem_ByItemId(itemId) : nullptr;
}

int ItemProxy::GetItemCount_ByItemId(int pkg, int itemId) const {
    const FItemContainer* package = GetPackage(pkg);
    return package ? package->GetItemCount_ByItemId(itemId) : 0;
}

const pb::ItemData* ItemProxy::GetItem_ByFilter(int pkg, const std::set<int>& types) const {
    const FItemContainer* package = GetPackage(pkg);
    if (!package) return nullptr;
    for (const pb::ItemData* item : package->Items()) {
        // Items without a table row are passed over, and the first match in the container's order
        // wins.
        if (const Store::ItemInfo* row = RowOf(item); row && types.contains(row->type)) return item;
    }
    return nullptr;
}

std::vector<const pb::ItemData*> ItemProxy::FilterEquipFromBag(int maxRarity, size_t limit) const {
    std::vector<const pb::ItemData*> pieces = m_Bag.Items();
    std::erase_if(pieces, [maxRarity](const pb::ItemData* item) {
        const Store::ItemInfo* row = RowOf(item);
        // The order matters: row->type and row->rarity are read only after CanDecompose has
        // accepted the row. Pieces better than the worn ones are left out, so they are not offered
        // for decomposing.
        return !CanDecompose(row) || !IsEquipment(row->type) || row->rarity > maxRarity || IsBetterEquip(item);
    });
    // The minimum lets resize shrink the list but not pad it with null pointers: 3 pieces and a
    // limit of 10 stay 3.
    pieces.resize(std::min(pieces.size(), limit));
    return pieces;
}

int ItemProxy::GetSelfAbility() const {
    int ability = 0;
    for (const FItemContainer* worn : {&m_Equip, &m_Avatar}) {
        for (int slot = 0; slot < kWornSlotCount; ++slot) {
            ability += GetItemAbility(worn->GetItem(slot), RowOf(worn->GetItem(slot)));
        }
    }
    return ability;
}

void ItemProxy::handleNotifyAddItem(const pb::NotifyAddItem& notice) {
    for (const pb::ItemLocData& entry : notice.item_list()) {
        // The location supplies just the package; the slot travels inside the item itself.
        if (FItemContainer* package = FindPackage(entry.loc().pkg())) package->AddItem(entry.item());
    }
    AfterPackagesChanged();
}

void ItemProxy::handleNotifyRemoveItem(const pb::NotifyRemoveItem& notice) {
    for (const pb::ItemLoc& loc : notice.loc_list()) {
        if (FItemContainer* package = FindPackage(loc.pkg())) package->RemoveItem(loc.slot());
    }
    AfterPackagesChanged();
}

void ItemProxy::handleNotifyReplaceItem(const pb::NotifyReplaceItem& notice) {
    for (const pb::ItemLocData& entry : notice.item_list()) {
        FItemContainer* package = FindPackage(entry.loc().pkg());
        // This must come before UpdateItem, because the gain is measured against the stack still
        // in the bag.
        if (package == &m_Bag && notice.is_new_item()) AnnounceIfGained(entry.item());
        if (package) package->UpdateItem(entry.item());
    }
    AfterPackagesChanged();
}

void ItemProxy::handleNotifyRefreshPackage(const pb::NotifyRefreshPackage& notice) {
    const int pkg = notice.pkg();
    // A reload of the worn packages is ignored, yet the guide event below is raised for every
    // notice.
    if (pkg == PACKAGE_BAG || pkg == PACKAGE_SAFE || pkg == PACKAGE_BUYBACK) {
        FindPackage(pkg)->ResetItems(notice.item_list());
        AfterPackagesChanged();
    }
    GuideLogic::Instance()->Event_UpdatePackage();
}

void ItemProxy::AfterPackagesChanged() {
    if (m_Bag.dirty) MainProxy::Instance()->RefreshShortcuts();
    RefreshBag_AttachType();
    RefreshEquip(true);
    RefreshAvatar(true);
    RefreshSafe();
    RefreshBuyBack();
}

void ItemProxy::AnnounceIfGained(const pb::ItemData& item) {
    const pb::ItemData* before = m_Bag.GetItem(item.slot());
    // A stack going from 5 to 8 gains 3, and 4 pieces in an empty slot gain 4. The subtraction is
    // done in 64 bits and clamped to INT_MAX before it is narrowed.
    const int64_t gain = int64_t{item.overlay()} - (before ? before->overlay() : 0);
    // A stack that shrank or stayed the same is not announced; an item in a formerly empty slot
    // is.
    if (before && gain <= 0) return;
    HintGainItem(item.item_id(), static_cast<int>(std::min<int64_t>(gain, INT_MAX)));
    SystemProxy::Instance()->PlayEffectSound("getitem.mp3");
}

void ItemProxy::HintGainItem(int itemId, int count) {
    const Store::ItemInfo* row = ItemReader::Find(itemId);
    if (!row) return;
    ChatProxy::Instance()->AddShortcutHint_GetItem(itemId, count);
    const double now = GameClock::Now();
    // Icons start at least 0.4 seconds apart so that they do not overlap. Three gains at time 10.0
    // after a long pause get start times 10.0, 10.4 and 10.8, which become delays of 0, 0.4 and
    // 0.8.
    m_LastGainHintTime = std::max(now, m_LastGainHintTime + kGainHintInterval);
    StartTask<FloatScreenImageTask>(ItemIconImage(*row), VisibleRect::center() + kGainHintFromCenter,
                                    VisibleRect::leftTop() + kGainHintToCorner,
                                    static_cast<float>(m_LastGainHintTime - now));
}
