/*
 * Sends a row of shop, sale and gem requests that must all be refused, then one that is granted.
 * The requests carry the price the client claims, and the customer's records and base data are
 * compared as bytes before and after, so that a change to either shows. The final purchase proves
 * that the shop was open and its price right.
 */
#include <climits>

#include "ProtoCommon/ProtoEquipUpgrade.pb.h"
#include "ProtoCommon/ProtoItem.pb.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Tests/Server/ServerTest.h"

namespace {

using namespace Server;
using namespace Server::Item;

class TradeRulesTest : public ServerTest {
protected:
    void Buy(int itemId, int count, int money) {
        pb::RequestBuyStoreItem request;
        request.set_itemid(itemId);
        request.set_num(count);
        request.set_money(money);
        m_Peer.Send(pb::MSG_ITEM, pb::OP_STORE_BUY_ITEMS, request);
    }
    void Sell(int slot, int count, int money) {
        pb::RequestSellItem request;
        *request.add_item_list()->mutable_loc() = Loc(kBag, slot);
        request.mutable_item_list(0)->set_num(count);
        request.set_money(money);
        m_Peer.Send(pb::MSG_ITEM, pb::OP_STORE_SELL_ITEMS, request);
    }
    void BuyOffer(int count, int gold, const std::string& receiver = "") {
        pb::RequestBuyCashShopItem request;
        request.set_cashid(1);
        request.set_num(count);
        request.set_gold(gold);
        request.set_charname(receiver);
        m_Peer.Send(pb::MSG_ITEM, pb::OP_CASHSHOP_BUY_ITEMS, request);
    }
    // Works on bag slot 0, where the test puts the sword.
    void RemoveGem(int index) {
        pb::RequestRemoveEquipJewel request;
        *request.mutable_equip_loc() = Loc(kBag, 0);
        request.set_index(index);
        m_Peer.Send(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_REMOVE_JEWEL, request);
    }
};

TEST_F(TradeRulesTest, RefusedDealsCostNothingAndYieldNothing) {
    Character& customer = Enter(m_Peer, {.name = "Wren"});
    ItemRules& items = m_Game.Get<ItemRules>();
    customer.records.clear_bag_items();
    // The sword and the potions fill both slots, so an item that needs a slot of its own finds no
    // room.
    customer.Data().set_bagsize(2);
    pb::ItemData sword = items.Make(kSword);
    sword.mutable_equip_info()->add_grooves(kRuby);
    sword.set_bind(1);
    ASSERT_TRUE(items.Give(customer, sword) && items.Give(customer, kHealingPotion, 5));
    // Taken as a function because it is needed twice, before the refusals and after them.
    const auto belongings = [&] { return customer.records.SerializeAsString() + customer.base.SerializeAsString(); };
    const std::string before = belongings();

    Buy(kHealingPotion, 1, 20);  // No shop is open yet.
    m_Peer.Send(pb::MSG_ITEM, pb::OP_STORE_GET_ITEMS, pb::RequestGetStoreItem());
    Buy(kHealingPotion, 1, 1);
    Buy(kHealingPotion, -1, -20);
    // 20 times 2^30 is 5 times 2^32, so the claimed price of 0 would match a total kept in 32
    // bits.
    Buy(kHealingPotion, 1 << 30, 0);  // The total wraps to 0 in 32 bits.
    Buy(kManaPotion, 1, 20);          // The bag is full.
    // One more than the five potions in that slot.
    Sell(1, 6, 30);
    Sell(1, 1, 500);
    Sell(0, 1, items.Row(kSword)->sellPrice);  // Bound, as the tooltip says: not sellable.
    BuyOffer(1, 20);
    BuyOffer(1, 0, "Brenna");
    BuyOffer(1, 20, "Nobody");
    // The sword has a single groove. Subtracting 1 from INT_MIN overflows, so an index has to be
    // checked before it is shifted.
    for (const int groove : {INT_MIN, 0, 1}) RemoveGem(groove);
    EXPECT_EQ(belongings(), before);

    Buy(kHealingPotion, 1, 20);
    // The bag is still full; the sixth potion joins the stack of five.
    EXPECT_EQ(items.Count(customer, kHealingPotion), 6);
}

}  // namespace
