/*
 * Connects the auction house to the network and to its windows while the proxy is being
 * constructed. Requests are registered under a message and operation code, answers reach the
 * handler bound to the same pair, and notes from the panels reach the UI methods observed here.
 * The handlers themselves are grouped by concern in the sibling files for items, money, lists and
 * searching. The one piece of state written here is the set of auction parameters, which the sell
 * pages and the item sell box read later.
 */
#include "Proxy/Auction/AuctionProxy.h"

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "UI/Auction/AuctionItemFences.h"
#include "UI/Auction/AuctionMoneyFences.h"
#include "UI/Auction/AuctionSellBoxPanels.h"
#include "UI/Item/DummyBagPanel.h"

// Nothing is bound until the singleton has been constructed, so an answer or a tap that comes
// earlier finds no handler of this class.
AuctionProxy::AuctionProxy() : Proxy("AuctionProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void AuctionProxy::RegisterProtocol() {
    // The calls to SendCmd in this class pass a message and no operation code, so the pairing of
    // request type and code is stated in this block alone.
    RegisterRequest<pb::RequestAuctionGetMoneyList>(pb::MSG_AUCTION, pb::OP_AUCTION_GET_MONEY_LIST);
    RegisterRequest<pb::RequestAuctionSellMoney>(pb::MSG_AUCTION, pb::OP_AUCTION_SELL_MONEY);
    RegisterRequest<pb::RequestAuctionBuyMoney>(pb::MSG_AUCTION, pb::OP_AUCTION_BUY_MONEY);
    RegisterRequest<pb::RequestAuctionBackoutMoney>(pb::MSG_AUCTION, pb::OP_AUCTION_BACKOUT_MONEY);
    RegisterRequest<pb::RequestAuctionGetSelfMoneyList>(pb::MSG_AUCTION, pb::OP_AUCTION_GET_SELF_MONEY_LIST);
    RegisterRequest<pb::RequestAuctionGetItemList>(pb::MSG_AUCTION, pb::OP_AUCTION_GET_ITEM_LIST);
    RegisterRequest<pb::RequestAuctionSellItem>(pb::MSG_AUCTION, pb::OP_AUCTION_SELL_ITEM);
    RegisterRequest<pb::RequestAuctionGetItemDetail>(pb::MSG_AUCTION, pb::OP_AUCTION_GET_ITEM_DETAIL);
    RegisterRequest<pb::RequestAuctionBuyItem>(pb::MSG_AUCTION, pb::OP_AUCTION_BUY_ITEM);
    RegisterRequest<pb::RequestAuctionBackoutItem>(pb::MSG_AUCTION, pb::OP_AUCTION_BACKOUT_ITEM);
    RegisterRequest<pb::RequestAuctionGetSelfItemList>(pb::MSG_AUCTION, pb::OP_AUCTION_GET_SELF_ITEM_LIST);

    // Each of the eleven operations requested above has its answer bound here under the same code.
    // A new operation needs a line in both blocks.
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_GET_MONEY_LIST, &AuctionProxy::handleResponseAuctionGetMoneyList);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_SELL_MONEY, &AuctionProxy::handleResponseAuctionSellMoney);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_BUY_MONEY, &AuctionProxy::handleResponseAuctionBuyMoney);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_BACKOUT_MONEY, &AuctionProxy::handleResponseAuctionBackoutMoney);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_GET_SELF_MONEY_LIST,
                &AuctionProxy::handleResponseAuctionGetSelfMoneyList);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_GET_ITEM_LIST, &AuctionProxy::handleResponseAuctionGetItemList);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_SELL_ITEM, &AuctionProxy::handleResponseAuctionSellItem);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_GET_ITEM_DETAIL, &AuctionProxy::handleResponseAuctionGetItemDetail);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_BUY_ITEM, &AuctionProxy::handleResponseAuctionBuyItem);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_BACKOUT_ITEM, &AuctionProxy::handleResponseAuctionBackoutItem);
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_GET_SELF_ITEM_LIST,
                &AuctionProxy::handleResponseAuctionGetSelfItemList);
    // This one has no request to match: it arrives as a notification, and its handler only stores
    // what it brings.
    BindHandler(pb::MSG_AUCTION, pb::OP_AUCTION_UPDATE_PARAM, &AuctionProxy::handleNotifyAuctionUpdateParam);
}

void AuctionProxy::RegisterUIEvent() {
    // Handlers that take a note read an integer packed into the pointer of its body: a page, an
    // offer's id or a column. Those without a parameter work from the page, the search or the sale
    // being prepared.
    Observe(AuctionItemPanel::UI_AUCTIONITEM_EXIT, &AuctionProxy::UI_Auction_Item_Exit);
    Observe(AuctionItemPanel::UI_AUCTIONITEM_PAGE, &AuctionProxy::UI_Auction_Item_Page);
    Observe(AuctionMoneyPanel::UI_AUCTIONMONEY_EXIT, &AuctionProxy::UI_Auction_Money_Exit);
    Observe(AuctionMoneyPanel::UI_AUCTIONMONEY_PAGE, &AuctionProxy::UI_Auction_Money_Page);
    Observe(AuctionBuyItemFence::UI_AUCTIONBUYITEM_MAINTYPE, &AuctionProxy::UI_AuctionBuyItem_MainType);
    Observe(AuctionBuyItemFence::UI_AUCTIONBUYITEM_SUBTYPE, &AuctionProxy::UI_AuctionBuyItem_SubType);
    Observe(AuctionBuyItemFence::UI_AUCTIONBUYITEM_LEVEL, &AuctionProxy::UI_AuctionBuyItem_Level);
    Observe(AuctionBuyItemFence::UI_AUCTIONBUYITEM_SEARCH, &AuctionProxy::UI_AuctionBuyItem_Search);
    // An offer in the item market carries too little for a tooltip, so a tap on either item page
    // first asks the server for the details.
    Observe(AuctionBuyItemFence::UI_AUCTIONBUYITEM_CLICK_ITEM, &AuctionProxy::UI_AuctionBuyItem_ClickItem);
    Observe(AuctionBuyItemFence::UI_AUCTIONBUYITEM_PREV_PAGE, &AuctionProxy::UI_AuctionBuyItem_PrevPage);
    Observe(AuctionBuyItemFence::UI_AUCTIONBUYITEM_NEXT_PAGE, &AuctionProxy::UI_AuctionBuyItem_NextPage);
    Observe(AuctionBuyItemFence::UI_AUCTIONBUYITEM_SORT, &AuctionProxy::UI_AuctionBuyItem_Sort);
    Observe(AuctionSellItemFence::UI_AUCTIONSELLITEM_SELL, &AuctionProxy::UI_AuctionSellItem_Sell);
    Observe(AuctionSellItemFence::UI_AUCTIONSELLITEM_CLICK_ITEM, &AuctionProxy::UI_AuctionSellItem_ClickItem);
    Observe(AuctionSellItemBoxPanel::UI_AUCTIONSELLITEMBOX_EXIT, &AuctionProxy::UI_AuctionSellItemBox_Exit);
    Observe(AuctionSellItemBoxPanel::UI_AUCTIONSELLITEMBOX_COUNT, &AuctionProxy::UI_AuctionSellItemBox_Count);
    Observe(AuctionSellItemBoxPanel::UI_AUCTIONSELLITEMBOX_TOTALPRICE, &AuctionProxy::UI_AuctionSellItemBox_PriceTotal);
    Observe(AuctionSellItemBoxPanel::UI_AUCTIONSELLITEMBOX_SELL, &AuctionProxy::UI_AuctionSellItemBox_Sell);
    Observe(DummyBagPanel::UI_DUMMY_BAG_EXIT, &AuctionProxy::UI_DummyBag_Exit);
    // A tap in the money market needs no such round trip: the offer is found in the list already
    // held, and a confirmation opens at once.
    Observe(AuctionBuyMoneyFence::UI_AUCTIONBUYMONEY_CLICK_ITEM, &AuctionProxy::UI_AuctionBuyMoney_ClickItem);
    Observe(AuctionBuyMoneyFence::UI_AUCTIONBUYMONEY_PREV_PAGE, &AuctionProxy::UI_AuctionBuyMoney_PrevPage);
    Observe(AuctionBuyMoneyFence::UI_AUCTIONBUYMONEY_NEXT_PAGE, &AuctionProxy::UI_AuctionBuyMoney_NextPage);
    Observe(AuctionBuyMoneyFence::UI_AUCTIONBUYMONEY_SORT, &AuctionProxy::UI_AuctionBuyMoney_Sort);
    Observe(AuctionSellMoneyFence::UI_AUCTIONSELLMONEY_SELL, &AuctionProxy::UI_AuctionSellMoney_Sell);
    Observe(AuctionSellMoneyFence::UI_AUCTIONSELLMONEY_CLICK_ITEM, &AuctionProxy::UI_AuctionSellMoney_ClickItem);
    Observe(AuctionSellMoneyBoxPanel::UI_AUCTIONSELLMONEYBOX_EXIT, &AuctionProxy::UI_AuctionSellMoneyBox_Exit);
    Observe(AuctionSellMoneyBoxPanel::UI_AUCTIONSELLMONEYBOX_MONEY, &AuctionProxy::UI_AuctionSellMoneyBox_Money);
    Observe(AuctionSellMoneyBoxPanel::UI_AUCTIONSELLMONEYBOX_GOLD, &AuctionProxy::UI_AuctionSellMoneyBox_Gold);
    Observe(AuctionSellMoneyBoxPanel::UI_AUCTIONSELLMONEYBOX_SELL, &AuctionProxy::UI_AuctionSellMoneyBox_Sell);
}

// The whole message is replaced, not merged, so a field absent from a new one goes back to its
// default instead of keeping the earlier value. Nothing is redrawn here; the tax and the limit are
// read at the next refresh of a sell page. With an item limit of 0, even an empty list of own
// offers counts as full (0 >= 0) when the player tries to sell.
void AuctionProxy::handleNotifyAuctionUpdateParam(const pb::NotifyAuctionUpdateParam& param) {
    m_Param = param;
}
