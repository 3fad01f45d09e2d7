#pragma once

#include "ProtoCommon/ProtoItem.pb.h"
#include "Server/Rules/ItemRules.h"

namespace Server {

/// The offers that are paid in gold. A gift travels by mail.
class MallRules : public Feature {
public:
    explicit MallRules(Game& game);

private:
    void OnWorldReady() override;

    pb::ResponseGetCashShopItem OnGetOffers(Character& customer, const pb::RequestGetCashShopItem& request);
    pb::ResponseBuyCashShopItem OnBuy(Character& customer, const pb::RequestBuyCashShopItem& request);
    /// False, having said why, when there is nobody to send it to.
    bool SendGift(Character& giver, const std::string& receiverName, const pb::ItemData& gift);

    ItemRules& m_Items;
    pb::ResponseGetCashShopItem m_Mall;
};

}  // namespace Server
