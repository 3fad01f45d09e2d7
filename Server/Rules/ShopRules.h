#pragma once

#include "ProtoCommon/ProtoItem.pb.h"
#include "Server/Rules/ItemRules.h"

namespace Server {

/// The merchant, the guild shop, selling and buying back. A purchase is from the shop whose list was sent last, and
/// one whose total differs from the server's own is refused.
class ShopRules : public Feature {
public:
    explicit ShopRules(Game& game);

    /// The client does not ask for the guild's goods: send them after opening its window.
    void SendGuildGoods(Character& customer);

private:
    void OnLeft(Character& customer) override;

    pb::ResponseGetStoreItem OnGetGoods(Character& customer, const pb::RequestGetStoreItem& request);
    pb::ResponseBuyStoreItem OnBuy(Character& customer, const pb::RequestBuyStoreItem& request);
    pb::ResponseSellItem OnSell(Character& customer, const pb::RequestSellItem& request);
    void OnGetSold(Character& customer, const pb::RequestBuybackGetItem& request);
    void OnBuyBack(Character& customer, const pb::RequestBuybackBuyItem& request);

    /// Hands the item over for the price, or does neither.
    bool Trade(Character& customer, const pb::ItemData& item, pb::PropType currency, std::int64_t price);
    void SendSold(Character& customer);

    ItemRules& m_Items;
};

}  // namespace Server
