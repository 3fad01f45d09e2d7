/*
 * Sets up the item side of the client: its constructor sizes the bag and safe pages, then connects
 * this proxy to the server's item messages and to the windows that show items. From then on
 * control comes in through the bound handlers, either from a server op or from a panel's
 * notification. Session state that must not carry over to the next login is dropped in onLogout.
 */
#include "Proxy/Item/ItemProxy.h"

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Item/BagFence.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/DecomposePanel.h"
#include "UI/Item/EquipFence.h"
#include "UI/Item/ItemViewPanel.h"
#include "UI/Item/SafePanel.h"
#include "UI/Mail/MailListFence.h"
#include "UI/Mail/MailWriteFence.h"
#include "UI/Shop/MallPanel.h"
#include "UI/Shop/SendItemPanel.h"
#include "UI/Shop/ShopPanel.h"

ItemProxy::ItemProxy() : Proxy("ItemProxy") {
    // The page size has to equal the number of cells that the view draws, because FirstSlotOfPage
    // multiplies it by the page. If the view had 30 cells, page 2 would start at slot 60; a size
    // that differs from the cell count would skip or repeat slots between pages.
    m_Bag.pageSize = BagFence::kCellCount;
    m_Safe.pageSize = SafePanel::kCellCount;
    // Done in the constructor, so the first Instance() call decides when this proxy begins to
    // listen. MainProxy::RegisterGameEvent makes that call in a set place among the other proxies.
    RegisterProtocolEvent();
    RegisterUIEvent();
}

// Two separate lists: the first ties each outgoing request class to its message and op, the second
// ties an incoming op to a handler. An op can stand in both, such as OP_USE_ITEM, or in one alone,
// so a new exchange with an answer needs a line in each.
void ItemProxy::RegisterProtocolEvent() {
    RegisterRequest<pb::RequestCharDropItem>(pb::MSG_ITEM, pb::OP_CHAR_DROP_ITEM);
    RegisterRequest<pb::RequestPickupItem>(pb::MSG_ITEM, pb::OP_PICKUP_ITEM);
    RegisterRequest<pb::RequestEquipItem>(pb::MSG_ITEM, pb::OP_EQUIP_ITEM);
    // No handler is bound to this op below, so sorting has no direct answer in this class. The
    // same goes for the safe, buyback and decompose requests.
    RegisterRequest<pb::RequestSortPackage>(pb::MSG_ITEM, pb::OP_SORT_PACKAGE);
    RegisterRequest<pb::RequestGetBuyPackagePrice>(pb::MSG_ITEM, pb::OP_GET_BUY_PACKAGE_PRICE);
    RegisterRequest<pb::RequestBuyPackageSize>(pb::MSG_ITEM, pb::OP_BUY_PACKAGE_SIZE);
    RegisterRequest<pb::RequestUseItem>(pb::MSG_ITEM, pb::OP_USE_ITEM);
    RegisterRequest<pb::RequestGetSafeItems>(pb::MSG_ITEM, pb::OP_SAFE_GET_ITEMS);
    RegisterRequest<pb::RequestDepositMoney>(pb::MSG_ITEM, pb::OP_SAFE_DEPOSIT_MONEY);
    RegisterRequest<pb::RequestWithdrawMoney>(pb::MSG_ITEM, pb::OP_SAFE_WITHDRAW_MONEY);
    RegisterRequest<pb::RequestDepositItem>(pb::MSG_ITEM, pb::OP_SAFE_DEPOSIT_ITEM);
    RegisterRequest<pb::RequestWithdrawItem>(pb::MSG_ITEM, pb::OP_SAFE_WITHDRAW_ITEM);
    // Opening the repair remotely and repairing are two requests with ops of their own; of the
    // two, the second has a handler under the same op.
    RegisterRequest<pb::RequestRemoteOpenEquipRepair>(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR_REMOTE_OPEN);
    RegisterRequest<pb::RequestEquipRepair>(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR);
    RegisterRequest<pb::RequestEquipGetResetExpiredCost>(pb::MSG_ITEM, pb::OP_EQUIP_GET_RESET_EXPIRED_COST);
    RegisterRequest<pb::RequestEquipResetExpiredTime>(pb::MSG_ITEM, pb::OP_EQUIP_RESET_EXPIRED_TIME);
    RegisterRequest<pb::RequestDecomposeItem>(pb::MSG_ITEM, pb::OP_DECOMPOSE_ITEMS);
    RegisterRequest<pb::RequestGetStoreItem>(pb::MSG_ITEM, pb::OP_STORE_GET_ITEMS);
    RegisterRequest<pb::RequestBuyStoreItem>(pb::MSG_ITEM, pb::OP_STORE_BUY_ITEMS);
    RegisterRequest<pb::RequestSellItem>(pb::MSG_ITEM, pb::OP_STORE_SELL_ITEMS);
    RegisterRequest<pb::RequestBuybackGetItem>(pb::MSG_ITEM, pb::OP_BUYBACK_GET_ITEMS);
    RegisterRequest<pb::RequestBuybackBuyItem>(pb::MSG_ITEM, pb::OP_BUYBACK_BUY_ITEMS);
    RegisterRequest<pb::RequestGetCashShopItem>(pb::MSG_ITEM, pb::OP_CASHSHOP_GET_ITEMS);
    RegisterRequest<pb::RequestBuyCashShopItem>(pb::MSG_ITEM, pb::OP_CASHSHOP_BUY_ITEMS);

    // The handlers from here on are members of this object, and a reply is matched by its op, not
    // by the request that caused it. A handler therefore cannot assume that a certain window is
    // still open when the answer arrives.
    BindHandler(pb::MSG_ITEM, pb::OP_CHAR_DROP_ITEM, &ItemProxy::handleNotifyCharDropItem);
    BindHandler(pb::MSG_ITEM, pb::OP_PICKUP_ITEM, &ItemProxy::handleNotifyPickupItem);
    BindHandler(pb::MSG_ITEM, pb::OP_USE_ITEM, &ItemProxy::handleResponseUseItem);
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_ITEM, &ItemProxy::handleResponseEquipItem);
    // From here down to OP_REFRESH_PACKAGE the ops have no request in the list above. They are
    // notifications, and can come without this proxy having asked for anything under that op.
    BindHandler(pb::MSG_ITEM, pb::OP_CREATE_DROP_ITEM, &ItemProxy::handleNotifyCreateDropItem);
    BindHandler(pb::MSG_ITEM, pb::OP_MONSTER_DROP_ITEM, &ItemProxy::handleNotifyMonsterDropItem);
    BindHandler(pb::MSG_ITEM, pb::OP_REMOVE_ITEM_FROM_MAP, &ItemProxy::handleNotifyRemoveItemFromMap);
    BindHandler(pb::MSG_ITEM, pb::OP_DROP_ITEMS, &ItemProxy::handleNotifyDropItem);
    BindHandler(pb::MSG_ITEM, pb::OP_ADD_ITEM, &ItemProxy::handleNotifyAddItem);
    BindHandler(pb::MSG_ITEM, pb::OP_REMOVE_ITEM, &ItemProxy::handleNotifyRemoveItem);
    BindHandler(pb::MSG_ITEM, pb::OP_REPLACE_ITEM, &ItemProxy::handleNotifyReplaceItem);
    BindHandler(pb::MSG_ITEM, pb::OP_REFRESH_PACKAGE, &ItemProxy::handleNotifyRefreshPackage);
    BindHandler(pb::MSG_ITEM, pb::OP_GET_BUY_PACKAGE_PRICE, &ItemProxy::handleResponseGetBuyPackagePrice);
    BindHandler(pb::MSG_ITEM, pb::OP_BUY_PACKAGE_SIZE, &ItemProxy::handleResponseBuyPackageSize);
    // The repair price arrives under an op that has no request of its own in this class.
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR_GET_MONEY, &ItemProxy::handleResponseGetEquipRepairMoney);
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR, &ItemProxy::handleResponseEquipRepair);
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_GET_RESET_EXPIRED_COST, &ItemProxy::handleResponseEquipGetResetExpiredCost);
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_RESET_EXPIRED_TIME, &ItemProxy::handleResponseEquipResetExpiredTime);
    BindHandler(pb::MSG_ITEM, pb::OP_STORE_GET_ITEMS, &ItemProxy::handleResponseGetStoreItem);
    BindHandler(pb::MSG_ITEM, pb::OP_STORE_BUY_ITEMS, &ItemProxy::handleResponseBuyStoreItem);
    BindHandler(pb::MSG_ITEM, pb::OP_STORE_SELL_ITEMS, &ItemProxy::handleResponseSellItem);
    BindHandler(pb::MSG_ITEM, pb::OP_CASHSHOP_GET_ITEMS, &ItemProxy::handleResponseGetCashShopItem);
    BindHandler(pb::MSG_ITEM, pb::OP_CASHSHOP_BUY_ITEMS, &ItemProxy::handleResponseBuyCashShopItem);
}

// Connects panel notifications to this proxy. The panels just name what was clicked, and the
// handlers here decide what it means, so a button added to a panel does nothing in this class
// until it has a line here.
void ItemProxy::RegisterUIEvent() {
    // Of the shortcut bar, the pick-up and bag buttons are handled here; a click on a skill or
    // item slot is dealt with by MainProxy::UI_Main_QuickBtn.
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_PICKUP, &ItemProxy::UI_Quick_PickUp);
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_BAG, &ItemProxy::UI_Quick_Bag);
    Observe(BagPanel::UI_EXIT_BAG, &ItemProxy::UI_Exit_Bag);
    Observe(BagPanel::UI_TRIM_ITEM, &ItemProxy::UI_TrimItems);
    Observe(BagPanel::UI_SHOW_AUCTION, &ItemProxy::UI_Bag_ShowAuction);
    Observe(BagPanel::UI_SHOW_SAFE, &ItemProxy::UI_Bag_Safe);
    Observe(BagPanel::UI_SHOW_DECOMPOSE, &ItemProxy::UI_Bag_ShowDecompose);
    Observe(EquipFence::UI_EQUIP_CLICK_ITEM, &ItemProxy::UI_Equip_ClickItem);
    Observe(EquipFence::UI_EQUIP_CLICK_PAGE, &ItemProxy::UI_Equip_ClickPage);
    Observe(BagFence::UI_BAG_CLICK_ITEM, &ItemProxy::UI_Bag_ClickItem);
    Observe(BagFence::UI_BAG_PAGE_ITEM, &ItemProxy::UI_Bag_PageItems);
    Observe(ItemViewPanel::UI_EXIT_ITEM_WIN, &ItemProxy::UI_ItemView_Exit);
    Observe(ItemViewPanel::UI_CLICKITEM_DISCARD, &ItemProxy::UI_ItemView_DiscardItem);
    Observe(ItemViewPanel::UI_CLICKITEM_DECOPOSE, &ItemProxy::UI_ItemView_Decompose);
    Observe(SafePanel::UI_SAFE_EXIT, &ItemProxy::UI_Exit_Safe);
    Observe(SafePanel::UI_SAFE_CLICK_ITEM, &ItemProxy::UI_Safe_ClickItem);
    Observe(SafePanel::UI_SAFE_PAGE_ITEM, &ItemProxy::UI_Safe_PageItem);
    Observe(SafePanel::UI_SAFE_TRIM_ITEM, &ItemProxy::UI_Safe_Trim);
    // The decompose window is shared between two proxies: a click on one of its items comes here,
    // while DecomposeProxy observes its exit, add and decompose buttons.
    Observe(DecomposePanel::UI_DECOMPOSE_CLICK_ITEM, &ItemProxy::UI_Decompose_ClickItem);
    Observe(ShopPanel::UI_SHOP_EXIT, &ItemProxy::UI_Exit_Shop);
    Observe(ShopPanel::UI_SHOP_TRIM_ITEM, &ItemProxy::UI_Shop_Trim);
    Observe(ShopPanel::UI_SHOP_CLICK_GOOD, &ItemProxy::UI_Shop_ClickGoods);
    Observe(ShopPanel::UI_SHOP_PAGE, &ItemProxy::UI_Shop_ClickPage);
    // The mall can be reached from the main panel and from the bag, as two notifications with a
    // handler each. A change to how it opens has to consider both.
    Observe(MainPanel::UI_MAIN_CLICK_MALL, &ItemProxy::UI_Main_Mall);
    Observe(BagPanel::UI_SHOW_MALL, &ItemProxy::UI_Bag_ShowMall);
    Observe(MallPanel::UI_MALL_EXIT, &ItemProxy::UI_Exit_Mall);
    Observe(MallPanel::UI_MALL_PAGE, &ItemProxy::UI_Mall_Page);
    Observe(MallPanel::UI_MALL_CLICK_GOOD, &ItemProxy::UI_Mall_ClickGoods);
    Observe(MallPanel::UI_MALL_RACEPAGE, &ItemProxy::UI_Mall_Page_Race);
    Observe(MallPanel::UI_MALL_SEXPAGE, &ItemProxy::UI_Mall_Page_Sex);
    Observe(MallPanel::UI_MALL_SELECTDAY, &ItemProxy::UI_Mall_Select_Day);
    Observe(ItemViewPanel::UI_CLICKITEM_TRYON, &ItemProxy::UI_ItemView_TryOn);
    Observe(SendItemPanel::UI_SENDITEM_EXIT, &ItemProxy::UI_SendItem_Exit);
    Observe(SendItemPanel::UI_SENDITEM_FRIEND, &ItemProxy::UI_SendItem_Friend);
    Observe(SendItemPanel::UI_SENDITEM_CLICK_COUNT, &ItemProxy::UI_SendItem_Click_Count);
    Observe(SendItemPanel::UI_SENDITEM_SEND, &ItemProxy::UI_SendItem_Send);
    // Items attached to mail are handled here as well, both in the mail being written and in the
    // list.
    Observe(MailWriteFence::UI_MAIL_WRITE_ITEM, &ItemProxy::UI_Mail_Write_Item);
    Observe(MailListFence::UI_MAIL_LIST_ITEM, &ItemProxy::UI_Mail_List_Item);
}

// The proxy is a singleton and is not built anew for the next login, so what belongs to one
// session has to be reset by hand: the dropped items of the map just left, and the chat show mode,
// which would otherwise still be on for the next character.
void ItemProxy::onLogout() {
    m_DropItems.clear();
    m_ChatShowMode = false;
}
