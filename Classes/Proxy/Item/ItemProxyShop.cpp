/*
 * Runs the shop window, with its page of goods, its buy-back page, and the selling of the player's
 * own items. The server's stock is kept in m_Shop.store and the buy-back items in m_BuyBack, and
 * m_Shop.page decides which of the two is drawn. A click stores what was chosen in m_Shop and
 * offers actions in the item view. Those actions ask for an amount where needed, send the request
 * and close the view.
 */
#include <algorithm>
#include <utility>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Say.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Item/DummyBagPanel.h"
#include "UI/Shop/ShopPanel.h"

// The window

void ItemProxy::Active_ShopPanel(int npcId, const std::string& opener) {
    // The stock arrives later through handleResponseGetStoreItem; until then the window stands
    // empty.
    Req_GetStoreItem(npcId);
    ShowEmptyShop();
    m_Shop.opener = opener;
}

void ItemProxy::Req_GetStoreItem(int npcId) {
    pb::RequestGetStoreItem request;
    request.set_npcid(npcId);
    SendCmd(request);
}

void ItemProxy::ShowEmptyShop() {
    UIAdmin::SetVisible<DummyBagPanel>(false);
    ShopPanel* shop = UIAdmin::SetVisible<ShopPanel>(true);
    shop->ResetGoods(0);
    shop->SetGuildCashValue(0, false);
    // RefreshShop draws nothing unless the goods page is current, so the page is reset here for
    // the coming answer.
    m_Shop.page = ShopPanel::PAGE_GOODS;
    shop->SelectPage(m_Shop.page);
    RefreshBag();
    CharInfoProxy::Instance()->RefreshBagMoney();
}

void ItemProxy::UI_Exit_Shop() {
    UIAdmin::SetVisible<ShopPanel>(false);
    // The opener is emptied before the call, so one visit to the shop reopens the earlier panel
    // once.
    OpenFromPanel(std::exchange(m_Shop.opener, {}));
}

void ItemProxy::handleResponseGetStoreItem(const pb::ResponseGetStoreItem& response) {
    m_Shop.store = response;
    RefreshShop();
}

void ItemProxy::RefreshShop() const {
    ShopPanel* shop = UIAdmin::ShownPanel<ShopPanel>();
    if (!shop || m_Shop.page != ShopPanel::PAGE_GOODS) return;
    const pb::ResponseGetStoreItem& store = m_Shop.store;
    shop->ResetGoods(store.item_list_size());
    // Negative guild credits are shown as 0, and the second argument is true only when this shop
    // is paid in guild credits.
    shop->SetGuildCashValue(std::max(CharInfoProxy::Instance()->guildCredits, 0), store.type() == pb::GuildCredits);
    for (int cell = 0; cell < store.item_list_size(); ++cell) {
        const pb::StoreItem& goods = store.item_list(cell);
        const Store::ItemInfo* row = ItemReader::Find(goods.itemid());
        // The cell number follows the stock list, so goods without a table row leave their cell
        // unfilled and the later ones keep their places.
        if (!row) continue;
        shop->SetGoods(cell, {GeneratorCommonItemWidgetInfo(row), row->name, TotalPrice(goods.price()),
                              store.type() == pb::Money});
    }
}

void ItemProxy::RefreshBuyBack() const {
    ShopPanel* shop = UIAdmin::ShownPanel<ShopPanel>();
    if (!shop || m_Shop.page != ShopPanel::PAGE_BUYBACK) return;
    const std::vector<const pb::ItemData*> sold = m_BuyBack.Items();
    shop->ResetGoods(static_cast<int>(sold.size()));
    int cell = 0;
    for (const pb::ItemData* item : sold) {
        const Store::ItemInfo* row = RowOf(item);
        // The cell advances only for items that have a row, which packs them without gaps, unlike
        // the goods page. The price shown comes from the sell price.
        if (row) shop->SetGoods(cell++, {GeneratorItemWidgetInfo(item, row), row->name, TotalPrice(row->sellPrice)});
    }
}

void ItemProxy::UI_Shop_ClickPage(const Notification& page) {
    m_Shop.page = Vek::PtrToInt(page.getBody());
    // Both refreshes can be called because each returns at once unless its own page is current.
    // The buy-back page therefore shows the items already known while a fresh list is requested.
    RefreshShop();
    RefreshBuyBack();
    if (m_Shop.page == ShopPanel::PAGE_BUYBACK) Req_BuybackGetItem();
}

void ItemProxy::Req_BuybackGetItem() {
    SendCmd(pb::RequestBuybackGetItem());
}

void ItemProxy::UI_Shop_ClickGoods(const Notification& goods) {
    // The tag means different things on the two pages: a slot of the buy-back package on one, an
    // item id on the other.
    const int tag = Vek::PtrToInt(goods.getBody());
    if (m_Shop.page != ShopPanel::PAGE_GOODS) {
        const pb::ItemData* sold = m_BuyBack.GetItem(tag);
        if (!sold || !ShowItemView(*sold)) return;
        m_Shop.buyBackLoc = MakeItemLoc(PACKAGE_BUYBACK, tag);
        OfferActions({{ItemText::BuyBack, &ItemProxy::CB_ViewItem_BuyBack}});
    } else if (GetStoreItem(tag) && ShowItemView(tag)) {
        m_Shop.buyItemId = tag;
        OfferActions({{ItemText::Buy, &ItemProxy::CB_ViewItem_Buy}});
    }
}

// Buying

const pb::StoreItem* ItemProxy::GetStoreItem(int itemId) const {
    for (const pb::StoreItem& goods : m_Shop.store.item_list()) {
        if (goods.itemid() == itemId) return &goods;
    }
    return nullptr;
}

// Shared by the shop and the mall. The callback receives the amount packed into a pointer, whether
// it comes from the question or from the direct call with 1 for items that do not stack.
void ItemProxy::AskAmountToBuy(int itemId, Callback withNumber) {
    const Store::ItemInfo* row = ItemReader::Find(itemId);
    if (!row) return;
    if (row->stackLimit == 1) {
        (this->*withNumber)(Vek::IntToPtr(1));
    } else {
        AskAmount(1, kMostAtOnce, withNumber);
    }
}

bool ItemProxy::CB_ViewItem_Buy(void*) {
    AskAmountToBuy(m_Shop.buyItemId, &ItemProxy::CB_BuyItemWithNumber);
    return true;
}

bool ItemProxy::CB_BuyItemWithNumber(void* count) {
    // The goods are looked up again because a new answer may have replaced the stock while the
    // player was choosing an amount.
    const pb::StoreItem* goods = GetStoreItem(m_Shop.buyItemId);
    const auto total = goods ? TotalToSend(TotalPrice(goods->price(), Vek::PtrToInt(count))) : std::nullopt;
    // Without the goods or a total that can be sent, no request goes out and the view stays open.
    if (!total) return true;
    Req_BuyStoreItem(goods->itemid(), Vek::PtrToInt(count), *total);
    return CloseView();
}

void ItemProxy::Req_BuyStoreItem(int itemId, int count, int money) {
    pb::RequestBuyStoreItem request;
    request.set_itemid(itemId);
    request.set_num(count);
    request.set_money(money);
    SendCmd(request);
}

bool ItemProxy::CB_ViewItem_BuyBack(void*) {
    const pb::ItemData* sold = m_BuyBack.GetItem(m_Shop.buyBackLoc.slot());
    // The slot may have been emptied since the click. This check also covers a null sold, which is
    // read on the next line.
    if (!RowOf(sold)) return true;
    if (sold->overlay() == 1) return CB_BuyBackItemWithNumber(Vek::IntToPtr(1));
    // The amount is limited to what the stack holds; a single piece skips the question.
    AskAmount(1, sold->overlay(), &ItemProxy::CB_BuyBackItemWithNumber);
    return true;
}

bool ItemProxy::CB_BuyBackItemWithNumber(void* count) {
    Req_BuybackBuyItem(m_Shop.buyBackLoc, Vek::PtrToInt(count));
    return CloseView();
}

void ItemProxy::Req_BuybackBuyItem(const pb::ItemLoc& loc, int count) {
    pb::RequestBuybackBuyItem request;
    *request.mutable_loc_num()->mutable_loc() = loc;
    request.mutable_loc_num()->set_num(count);
    SendCmd(request);
}

// Selling

std::vector<ItemProxy::ViewAction> ItemProxy::ActionsInShop(const Store::ItemInfo& row) {
    const ViewAction sell{ItemText::Sell, &ItemProxy::CB_ViewItem_Sell};
    // Equipment, potions and skill books get Sell together with their own action, without a look
    // at row.sellable. Other items get Sell if they are sellable, and otherwise the list is empty.
    if (IsEquipment(row.type)) return {sell, {ItemText::Equip, &ItemProxy::CB_ViewItem_Equip}};
    if (IsPotion(row.type)) return {sell, {ItemText::Use, &ItemProxy::CB_ViewItem_Use}};
    if (IsSkillBook(row.type)) return {sell, {ItemText::Study, &ItemProxy::CB_ViewItem_Study}};
    if (row.sellable) return {sell};
    return {};
}

bool ItemProxy::CB_ViewItem_Sell(void*) {
    const Store::ItemInfo* row = GetViewItemTable();
    if (!row) return true;
    // Place and price are noted now because CB_SellItemWithNumber works from these fields after
    // the amount has been chosen.
    m_Shop.sellLoc = m_View;
    m_Shop.sellPrice = row->sellPrice;
    const int count = GetViewItem()->overlay();
    if (count >= 2) {
        AskAmount(count, kMostAtOnce, &ItemProxy::CB_SellItemWithNumber);
    } else if (row->sellable) {
        CB_SellItemWithNumber(Vek::IntToPtr(count));
    } else {
        Say(ItemText::NotSellable);
    }
    return true;
}

bool ItemProxy::CB_SellItemWithNumber(void* count) {
    // The amount is multiplied out from the stored sell price; if no total can be sent, nothing is
    // sold and the view stays open.
    const auto total = TotalToSend(TotalPrice(m_Shop.sellPrice, Vek::PtrToInt(count)));
    if (!total) return true;
    Req_SellItem(m_Shop.sellLoc, Vek::PtrToInt(count), *total);
    return CloseView();
}

void ItemProxy::Req_SellItem(const pb::ItemLoc& loc, int count, int money) {
    pb::RequestSellItem request;
    pb::SellItemInfo& sale = *request.add_item_list();
    *sale.mutable_loc() = loc;
    sale.set_num(count);
    request.set_money(money);
    SendCmd(request);
}

void ItemProxy::handleResponseSellItem(const pb::ResponseSellItem& response) {
    if (response.result() != 0) return;
    Say(ItemText::Sold);
    // What was just sold belongs on the buy-back page, so its list is requested again if that page
    // is showing.
    if (m_Shop.page == ShopPanel::PAGE_BUYBACK) Req_BuybackGetItem();
}
