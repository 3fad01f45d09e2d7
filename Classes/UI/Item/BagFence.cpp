/*
 * Fills the shared bag page from its layout: 24 item slots, the page tabs and two money displays.
 */
#include "UI/Item/BagFence.h"

#include "UI/Core/PanelKit.h"

void BagFence::InitRoot() {
    m_Grid.Init(Find("template"), kCellCount, {12, 22}, UI_BAG_CLICK_ITEM);
    m_Pages.Init(UI_BAG_PAGE_ITEM, GetRoot());
    m_Price.Create(Find("moneybk"));
    m_Cash.Create(Find("cashbk"));
}

void BagFence::SetPrice(uint64_t money, uint64_t gold) {
    m_Price.Set(money);
    m_Cash.Set(gold);
}
