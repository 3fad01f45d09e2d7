/*
 * Declares the handlers for bag and warehouse requests, which the constructor registers and which
 * work on a character's packages through the shared ItemRules.
 */
#pragma once

#include "ProtoCommon/ProtoItem.pb.h"
#include "Server/Rules/ItemRules.h"

namespace Server {

/// What a player does with the bag and the warehouse: using, sorting, storing, extending and decomposing.
class BagRules : public Feature {
public:
    explicit BagRules(Game& game);

private:
    // An empty result means that nothing was used: no such item in the bag, no effect, a dead
    // character, too low a level or no room for the contents.
    std::optional<pb::ResponseUseItem> OnUse(Character& character, const pb::RequestUseItem& request);
    void OnSort(Character& character, const pb::RequestSortPackage& request);
    void OnDecompose(Character& character, const pb::RequestDecomposeItem& request);

    void OnOpenSafe(Character& character, const pb::RequestGetSafeItems&);
    void OnDeposit(Character& character, const pb::RequestDepositItem& request);
    void OnWithdraw(Character& character, const pb::RequestWithdrawItem& request);
    void OnDepositMoney(Character& character, const pb::RequestDepositMoney& request);
    void OnWithdrawMoney(Character& character, const pb::RequestWithdrawMoney& request);

    std::optional<pb::ResponseGetBuyPackagePrice> OnAskSlotPrice(Character& character,
                                                                 const pb::RequestGetBuyPackagePrice& request);
    pb::ResponseBuyPackageSize OnBuySlots(Character& character, const pb::RequestBuyPackageSize& request);
    // True if the package is the bag or the warehouse and can grow by `slots`, which must be
    // positive.
    bool CanExtend(Character& character, int pkg, int slots);

    // Belongs to the game and is fetched in the constructor, so ItemRules has to be obtainable by
    // then.
    ItemRules& m_Items;
};

}  // namespace Server
