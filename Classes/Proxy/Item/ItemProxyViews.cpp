/*
 * Paints the bag, the worn gear and the safe from their containers, each of which has a dirty flag
 * that says whether its picture is stale. Turning a page marks a container dirty, and so does a
 * level-up for the bag and the safe; the plain refresh then repaints the window and clears the
 * flag. While the window is hidden the flag stays up, so the painting waits for a later refresh.
 * What the bag is attached to decides between the plain view and the filtered ones, which paint
 * whether or not the flag is set.
 */
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Guide/GuideLogic.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Item/BagFence.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/EquipFence.h"
#include "UI/Item/SafePanel.h"
#include "Vek/Format.h"

namespace {

constexpr int kNoSlot = -1;

// Cells count within the page, slots across the whole container. With a first slot of 25, a page
// of 25 and a capacity of 30, cells 0 to 4 show slots 25 to 29 and the rest of the page shows
// locks.
stItemWidgetInfo CellOf(const FItemContainer& package, int cell) {
    const int slot = package.FirstSlotOfPage() + cell;
    return slot < package.capacity ? GeneratorSlotWidgetInfo(package.GetItem(slot), slot)
                                   : GeneratorLockItemWidgetInfo(slot);
}

std::set<int> GemTypes() {
    std::set<int> types;
    for (int type = kFirstGemType; type <= kLastGemType; ++type) types.insert(type);
    return types;
}

}  // namespace

void ItemProxy::RefreshBag() {
    BagFence* bag = BagFence::Shown();
    if (!bag || !m_Bag.dirty) return;
    for (int cell = 0; cell < m_Bag.pageSize; ++cell) bag->SetItem(cell, CellOf(m_Bag, cell));
    m_Bag.dirty = false;
}

// The filtered views leave the bag dirty, so that the next plain view repaints every cell.

void ItemProxy::RefreshBag_ByBind(bool bound) {
    // An item of the other kind leaves its cell empty and the later ones keep their places,
    // whereas RefreshBag_ByFilter closes the gaps.
    BagFence* bag = BagFence::Shown();
    if (!bag) return;
    for (int cell = 0; cell < m_Bag.pageSize; ++cell) {
        const int slot = m_Bag.FirstSlotOfPage() + cell;
        const pb::ItemData* item = m_Bag.GetItem(slot);
        const bool listed = item && (item->bind() != 0) == bound;
        // The tag is -1 rather than the slot, so the cell of a hidden item does not point to the
        // slot where that item lies.
        bag->SetItem(cell, slot < m_Bag.capacity ? GeneratorSlotWidgetInfo(listed ? item : nullptr, kNoSlot)
                                                 : GeneratorLockItemWidgetInfo(kNoSlot));
    }
    m_Bag.dirty = true;
}

void ItemProxy::RefreshBag_ByFilter(const std::set<int>& types) {
    BagFence* bag = BagFence::Shown();
    if (!bag) return;
    bag->ResetItems();
    // Matches are numbered across all pages, starting below zero by the first slot of this page.
    // With a first slot of 25, the first 25 matches take cells -25 to -1 and the 26th takes cell
    // 0.
    int cell = -m_Bag.FirstSlotOfPage();
    for (const pb::ItemData* item : m_Bag.Items()) {
        const Store::ItemInfo* row = RowOf(item);
        if (row && types.contains(row->type)) bag->SetItem(cell++, GeneratorItemWidgetInfo(item, row));
    }
    m_Bag.dirty = true;
}

void ItemProxy::RefreshBag_AttachType() {
    const BagFence* bag = BagFence::Shown();
    if (!bag) return;
    switch (bag->attachType) {
        case BagFence::AttachType::GemInlay:
        case BagFence::AttachType::GemComposite: return RefreshBag_ByFilter(GemTypes());
        // The auction lists only the items that are not bound.
        case BagFence::AttachType::AuctionSale: return RefreshBag_ByBind(false);
        default: return RefreshBag();
    }
}

void ItemProxy::RefreshWorn(int pkg, bool onlyIfDirty) {
    FItemContainer& worn = *FindPackage(pkg);
    if (!UIAdmin::IsVisible<BagPanel>() || (onlyIfDirty && !worn.dirty)) return;
    EquipFence* fence = EquipFence::Instance();
    fence->SetAbility(UtilityHelper::format("%s:%d", TextById(ItemText::TotalAbility), GetSelfAbility()));
    // The total ability is up to date by now even if the other page is open. The slots are left
    // alone in that case, and the container stays dirty until its own page is painted.
    if (fence->GetPage() != static_cast<EquipFence::EquipType>(pkg)) return;
    for (int slot = 0; slot < kWornSlotCount; ++slot) {
        fence->SetEquips(slot, GeneratorSlotWidgetInfo(worn.GetItem(slot), slot));
    }
    worn.dirty = false;
}

void ItemProxy::RefreshSafe() {
    SafePanel* safe = UIAdmin::ShownPanel<SafePanel>();
    if (!safe || !m_Safe.dirty) return;
    for (int cell = 0; cell < m_Safe.pageSize; ++cell) safe->SetSafeItem(cell, CellOf(m_Safe, cell));
    m_Safe.dirty = false;
}

void ItemProxy::RefreshPackage(int pkg) {
    if (pkg == PACKAGE_EQUIP || pkg == PACKAGE_AVATAR) RefreshWorn(pkg, true);
    if (pkg == PACKAGE_BAG) RefreshBag_AttachType();
    if (pkg == PACKAGE_SAFE) RefreshSafe();
}

// The flag must be raised here because turning a page changes no item, and the plain refreshes
// skip a clean container.
void ItemProxy::SetPackagePage(int pkg, int page) {
    FItemContainer* package = FindPackage(pkg);
    if (!package) return;
    if (pkg == PACKAGE_BAG) BagFence::Instance()->SelectPage(page);
    package->page = page;
    package->dirty = true;
}

// The items are the same, but their marks depend on the lead's level, as the arrow from
// BetterArrowImage does. Without the flags the plain refreshes would keep the old marks.
void ItemProxy::AfterLevelUp() {
    m_Bag.dirty = m_Safe.dirty = true;
    RefreshBag_AttachType();
    RefreshSafe();
}

void ItemProxy::UI_Bag_PageItems(const Notification& page) {
    SetPackagePage(PACKAGE_BAG, Vek::PtrToInt(page.getBody()));
    RefreshBag_AttachType();
    GuideLogic::Instance()->Event_BagPageChange();
}

void ItemProxy::UI_Safe_PageItem(const Notification& page) {
    SetPackagePage(PACKAGE_SAFE, Vek::PtrToInt(page.getBody()));
    RefreshSafe();
}

void ItemProxy::UI_Equip_ClickPage(const Notification& page) {
    EquipFence* fence = EquipFence::Instance();
    fence->SelectPage(Vek::PtrToInt<EquipFence::EquipType>(page.getBody()));
    // Outside Own mode CharInfoProxy draws the gear, and the lead's own containers are not
    // painted.
    if (fence->mode != EquipFence::Mode::Own) return CharInfoProxy::Instance()->RefreshCharView_Equips();
    RefreshEquip(false);
    RefreshAvatar(false);
}
