#pragma once

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/TextButtonPage.h"
#include "UI/Item/ItemGrid.h"
#include "UI/Widgets/Price.h"
#include "VekMVC/NotificationId.h"

/// One page of the bag, with its tabs and the player's money: 412 x 450, lent to every window that deals in items.
class BagFence : public Fence<BagFence> {
public:
    enum class AttachType { Bag, Safe, Shop, Mail, GemInlay, GemComposite, AuctionSale };
    static constexpr int kCellCount = 24;

    static inline const int UI_BAG_CLICK_ITEM = NextUIEventId();  ///< Body: the slot's tag.
    static inline const int UI_BAG_PAGE_ITEM = NextUIEventId();   ///< Body: the page.

    BagFence() : Fence("gui/bag_fence") {}

    void SetItem(int cell, const stItemWidgetInfo& info) { m_Grid.Set(cell, info); }
    void ResetItems() { m_Grid.Reset(); }
    void SelectPage(int page) { m_Pages.SelectPage(page); }
    void SetPrice(uint64_t money, uint64_t gold);

    // For the tutorial to point at; null when out of range.
    Widget* GetBagSlot(int cell) const { return m_Grid.Slot(cell); }
    Button* GetBagPageBtn(int page) const { return m_Pages.GetPageButton(page); }

    /// Set by the window that borrows the page. It decides which items are listed.
    AttachType attachType = AttachType::Bag;

private:
    void InitRoot() override;

    ItemGrid m_Grid;
    TextButtonPage m_Pages;
    Price m_Price;
    DiamondCash m_Cash;
};
