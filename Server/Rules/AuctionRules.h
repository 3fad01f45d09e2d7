#pragma once

#include <map>

#include "ProtoCommon/ProtoAuction.pb.h"
#include "Server/Feature.h"

namespace Server {

class ItemRules;

/// The two markets. Goods leave the seller when they are offered; a sale pays the seller at once, less the tax. An
/// offer whose time is up is off the market, and waits for its owner to withdraw it.
class AuctionRules : public Feature {
public:
    explicit AuctionRules(Game& game);

private:
    struct Terms {
        int sellerId = 0;
        int price = 0;   ///< Money for items, gold for money.
        double end = 0;  ///< By the game's clock. A resident's offer never ends.
    };
    struct ItemOffer : Terms {
        pb::ItemData item;
    };
    struct MoneyOffer : Terms {
        int money = 0;
    };

    void OnWorldReady() override;
    void OnEntered(Character& character) override;
    void OnDeleted(Character& character) override;

    pb::ResponseAuctionGetItemList OnListItems(Character& buyer, const pb::RequestAuctionGetItemList& search);
    pb::ResponseAuctionGetSelfItemList OnListOwnItems(Character& seller, const pb::RequestAuctionGetSelfItemList&);
    pb::ResponseAuctionGetItemDetail OnItemDetail(Character& viewer, const pb::RequestAuctionGetItemDetail& request);
    pb::ResponseAuctionSellItem OnSellItem(Character& seller, const pb::RequestAuctionSellItem& request);
    pb::ResponseAuctionBuyItem OnBuyItem(Character& buyer, const pb::RequestAuctionBuyItem& request);
    pb::ResponseAuctionBackoutItem OnWithdrawItem(Character& seller, const pb::RequestAuctionBackoutItem& request);

    pb::ResponseAuctionGetMoneyList OnListMoney(Character& buyer, const pb::RequestAuctionGetMoneyList& search);
    pb::ResponseAuctionGetSelfMoneyList OnListOwnMoney(Character& seller, const pb::RequestAuctionGetSelfMoneyList&);
    pb::ResponseAuctionSellMoney OnSellMoney(Character& seller, const pb::RequestAuctionSellMoney& request);
    pb::ResponseAuctionBuyMoney OnBuyMoney(Character& buyer, const pb::RequestAuctionBuyMoney& request);
    pb::ResponseAuctionBackoutMoney OnWithdrawMoney(Character& seller, const pb::RequestAuctionBackoutMoney& request);

    Terms NewTerms(const Character& seller, int price);
    int SecondsLeft(const Terms& terms);
    bool IsOpenTo(const Character& buyer, const Terms& terms);
    bool Matches(const pb::ItemData& item, const pb::RequestAuctionGetItemList& search);
    pb::AuctionItemInfo Describe(int id, const ItemOffer& offer);
    pb::AuctionMoneyInfo Describe(int id, const MoneyOffer& offer);
    /// Moves the price from the buyer to the seller, or tells the buyer why not.
    bool Pay(Character& buyer, const Terms& terms, pb::PropType currency);
    /// Explains, and gives the answer that refuses.
    template <class Answer>
    Answer Refuse(const Character& character, const char* reason);

    ItemRules& m_Items;
    int m_LastId = 0;
    std::map<int, ItemOffer> m_ItemOffers;
    std::map<int, MoneyOffer> m_MoneyOffers;
};

}  // namespace Server
