#pragma once

#include <string>

#include "ProtoCommon/ProtoAuction.pb.h"
#include "Proxy/Auction/AuctionMarket.h"
#include "UI/Auction/AuctionPanels.h"
#include "VekMVC/Proxy.h"

/// The auction house: a market of items sold for money, and one of money sold for gold. Its state outlasts a logout.
class AuctionProxy : public VekMVC::Proxy, public Vek::Singleton<AuctionProxy> {
public:
    AuctionProxy();

    // Each opens a market with a fresh search. Closing it returns to `fromPanel`; see `OpenFromPanel`.
    void Active_Auction_Item_Panel(const std::string& fromPanel);
    void Active_Auction_Money_Panel(const std::string& fromPanel);

    /// Asks how many of that item to sell, and at what price.
    void Active_Auction_Sell_Box_Panel(int pkg, int slot);

private:
    using stSearchItem = pb::RequestAuctionGetItemList;
    using stSearchMoney = pb::RequestAuctionGetMoneyList;

    static constexpr int kMaxAmount = 1'000'000'000;

    void RegisterProtocol();
    void RegisterUIEvent();
    void handleNotifyAuctionUpdateParam(const pb::NotifyAuctionUpdateParam& param);

    /// For the requests that only name an offer.
    template <class Request>
    static void SendForOffer(int auctionId) {
        Request request;
        request.set_auction_id(auctionId);
        SendCmd(request);
    }

    // The offers known. A removal of an offer that is not there changes nothing.
    void RemoveAuctionItem(int auctionId) { m_Items.onSale.Remove(auctionId); }
    void AddSelfItem(const pb::AuctionItemInfo& offer) { m_Items.own.push_back(offer); }
    void RemoveSelfItem(int auctionId) { m_Items.own.Remove(auctionId); }
    const pb::AuctionMoneyInfo* GetBuyMoney_ByAuctionId(int auctionId) const { return m_Moneys.onSale.Find(auctionId); }
    void RemoveAuctionMoney(int auctionId) { m_Moneys.onSale.Remove(auctionId); }
    void AddSelfMoney(const pb::AuctionMoneyInfo& offer) { m_Moneys.own.push_back(offer); }
    const pb::AuctionMoneyInfo* GetSelfMoney_ByAuctionId(int auctionId) const { return m_Moneys.own.Find(auctionId); }
    void RemoveSelfMoney(int auctionId) { m_Moneys.own.Remove(auctionId); }

    // The four pages, each drawn only while it is shown: AuctionProxyLists.cpp
    void RefreshBuyItems();
    void RefreshSelfItems();
    void RefreshBuyMoneys();
    void RefreshSelfMoneys();
    void RefreshBuyItemFenceInfos();
    void RefreshSellItemFenceInfo();
    void RefreshBuyMoneyFenceInfos();
    void RefreshSellMoneyFenceInfos();
    void handleResponseAuctionGetItemList(const pb::ResponseAuctionGetItemList& response);
    void handleResponseAuctionGetSelfItemList(const pb::ResponseAuctionGetSelfItemList& response);
    void handleResponseAuctionGetMoneyList(const pb::ResponseAuctionGetMoneyList& response);
    void handleResponseAuctionGetSelfMoneyList(const pb::ResponseAuctionGetSelfMoneyList& response);

    // Filtering, sorting and paging: AuctionProxySearch.cpp
    void Req_AuctionGetItemList();
    void Req_AuctionGetMoneyList();
    void UI_AuctionBuyItem_MainType();
    void UI_AuctionBuyItem_SubType();
    void UI_AuctionBuyItem_Level();
    void UI_AuctionBuyItem_Search();
    void UI_AuctionBuyItem_Sort(const VekMVC::Notification& note);
    void UI_AuctionBuyItem_PrevPage();
    void UI_AuctionBuyItem_NextPage();
    void UI_AuctionBuyMoney_Sort(const VekMVC::Notification& note);
    void UI_AuctionBuyMoney_PrevPage();
    void UI_AuctionBuyMoney_NextPage();
    bool Menu_SelectMainType(void* key);
    bool Menu_SelectSubType(void* subType);
    bool CB_FilterLevel(void* level);

    // The item market: AuctionProxyItems.cpp
    static void Req_AuctionGetSelfItemList() { SendCmd(pb::RequestAuctionGetSelfItemList()); }
    static void Req_AuctionGetItemDetail(int auctionId) { SendForOffer<pb::RequestAuctionGetItemDetail>(auctionId); }
    static void Req_AuctionBuyItem(int auctionId) { SendForOffer<pb::RequestAuctionBuyItem>(auctionId); }
    static void Req_AuctionBackoutItem(int auctionId) { SendForOffer<pb::RequestAuctionBackoutItem>(auctionId); }
    static void Req_AuctionSellItem(const pb::ItemLocNum& locNum, int price);
    void ShowItemPage(int page);
    void UI_Auction_Item_Page(const VekMVC::Notification& note);
    void UI_Auction_Item_Exit();
    // Body: the offer's id.
    void UI_AuctionBuyItem_ClickItem(const VekMVC::Notification& note);
    void UI_AuctionSellItem_ClickItem(const VekMVC::Notification& note);
    void UI_AuctionSellItem_Sell();
    void UI_DummyBag_Exit();
    void UI_AuctionSellItemBox_Count();
    void UI_AuctionSellItemBox_PriceTotal();
    void UI_AuctionSellItemBox_Sell();
    void UI_AuctionSellItemBox_Exit();
    /// Closes the sell box and brings back the item chooser that it stood in for.
    void CloseSellItemBox();
    bool CB_BuyItem(void* auctionId);
    bool CB_CancelSellItem(void* auctionId);
    bool CB_SellItemCount(void* count);
    bool CB_SellItemTotalPrice(void* price);
    void handleResponseAuctionGetItemDetail(const pb::ResponseAuctionGetItemDetail& detail);
    // The tooltip of an offer on sale, and of one of the player's own.
    void Active_Auction_Buy_Item_Detail_Panel(const pb::ResponseAuctionGetItemDetail& detail);
    void Active_Auction_Self_Item_Detail_Panel(const pb::ResponseAuctionGetItemDetail& detail);
    void handleResponseAuctionBuyItem(const pb::ResponseAuctionBuyItem& response);
    void handleResponseAuctionBackoutItem(const pb::ResponseAuctionBackoutItem& response);
    void handleResponseAuctionSellItem(const pb::ResponseAuctionSellItem& response);

    // The currency market: AuctionProxyMoney.cpp
    static void Req_AuctionGetSelfMoneyList() { SendCmd(pb::RequestAuctionGetSelfMoneyList()); }
    static void Req_AuctionBuyMoney(int auctionId) { SendForOffer<pb::RequestAuctionBuyMoney>(auctionId); }
    static void Req_AuctionBackoutMoney(int auctionId) { SendForOffer<pb::RequestAuctionBackoutMoney>(auctionId); }
    static void Req_AuctionSellMoney(int money, int gold);
    void ShowMoneyPage(int page);
    void RefreshSellMoneyBox();
    void UI_Auction_Money_Page(const VekMVC::Notification& note);
    void UI_Auction_Money_Exit();
    void UI_AuctionBuyMoney_ClickItem(const VekMVC::Notification& note);
    void UI_AuctionSellMoney_ClickItem(const VekMVC::Notification& note);
    void UI_AuctionSellMoney_Sell();
    void UI_AuctionSellMoneyBox_Money();
    void UI_AuctionSellMoneyBox_Gold();
    void UI_AuctionSellMoneyBox_Sell();
    void UI_AuctionSellMoneyBox_Exit();
    bool CB_BuyMoney(void* auctionId);
    bool CB_CancelSellMoney(void* auctionId);
    bool CB_SellMoneyTotal(void* money);
    bool CB_SellMoneyGold(void* gold);
    void handleResponseAuctionBuyMoney(const pb::ResponseAuctionBuyMoney& response);
    void handleResponseAuctionBackoutMoney(const pb::ResponseAuctionBackoutMoney& response);
    void handleResponseAuctionSellMoney(const pb::ResponseAuctionSellMoney& response);

    AuctionMarket<pb::AuctionItemInfo, stSearchItem> m_Items;
    AuctionMarket<pb::AuctionMoneyInfo, stSearchMoney> m_Moneys;
    pb::NotifyAuctionUpdateParam m_Param;
    /// Decides whether an offer's tooltip buys it or withdraws it.
    int m_ItemPage = AUCTION_PAGE_BUY;
    /// Of the last purchase asked for, in either market; its answer does not say.
    int m_BuyAuctionId = 0;

    // What the two sell boxes hold.
    pb::RequestAuctionSellItem m_SellItem;
    pb::RequestAuctionSellMoney m_SellMoney;
    /// The item chooser was shown when the sell box took its place.
    bool m_ChooserWaits = false;
};
