/*
 * Plays through the shop, the guild shop and the mall by tapping panels, and checks both what the
 * client shows and what the server then holds: money, bag and requests received. A bag that a test
 * needs is packed before EnterWorld, and its cells are then addressed by position. The goods and
 * offers are addressed by position too, so after a sale, a buy-back or a change of page the same
 * path can mean another item. Where a deal must be stopped by the client itself, the test also
 * looks at Sent, since an unchanged purse or bag would not tell who refused.
 */
#include <climits>

#include "Proxy/System/SystemProxy.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Server/Residents.h"
#include "Server/Rules/RelationRules.h"
#include "Tests/Journeys/ItemSteps.h"

namespace {

using namespace Server::Item;

constexpr int kMerchant = 2;
constexpr int kGuildMaster = 5;
constexpr int kUnknownItem = 999;
constexpr const char* kTooMuch = "That is too much for one deal. Try fewer.";

class ShopJourney : public ItemSteps {
protected:
    // The shop's goods and its buy-back list use the same cells, so a path means whatever the page
    // on show holds there.
    static std::string Goods(int cell) { return "Shop/bg/goodsbk/goods/" + std::to_string(cell); }
    static std::string Offer(int cell) { return "Mall/bg/goods/" + std::to_string(cell); }
    std::string Question() { return TextOf("Hint/com_dlg_1/text"); }
    /// Whether the offer lies whole in the mall's window, as it is scrolled now.
    bool IsInView(int cell) {
        // Only the vertical extent is compared, and touching an edge of the window still counts as
        // inside.
        const Rect offer = Find(Offer(cell)).SceneBox(), view = Find("Mall/bg/goods").SceneBox();
        return offer.MinY() >= view.MinY() && offer.MaxY() <= view.MaxY();
    }
    // The mall and the bag are both checked through this one preview unit, which is how a garment
    // left on after trying it would be noticed.
    static int PreviewLook() { return UnitAdmin::Instance()->GetViewUnit()->GetEquipments().at(AVATAR_BODY).look; }

    /// The names of the mall's offers on the page that is shown.
    Texts Offers() {
        Texts names;
        // Cells are read from 0 up to the first one that is not shown, so the offers have to fill
        // the cells without a gap.
        for (int cell = 0; IsShown(Offer(cell)); ++cell) names.push_back(TextOf(Offer(cell) + "/name"));
        return names;
    }
};

TEST_F(ShopJourney, BuyingSellingAndBuyingBack) {
    // The order fixes the cells used below: sword in 0, forge stones in 1, revive stone in 2. The
    // potions bought later land in 3.
    PackBag({{kSword, 1}, {kForgeStone, 12}, {kReviveStone, 1}});
    // The star makes this sword distinguishable from the one bought below, so that the buy-back
    // can be shown to return the same piece.
    Alter(Server::kBag, 0, [](pb::ItemData& sword) { sword.mutable_equip_info()->set_star(2); });
    EnterWorld();
    const uint64_t purse = Hero().base.money();
    TalkTo(kMerchant);
    Shot("shop_panel");
    EXPECT_FALSE(IsShown("Shop/bg/guildcashbk"));
    // Goods cost what the shop lists; the coins in their tooltip are what a shop pays back, and say so.
    Tap(Goods(0));
    EXPECT_THAT(TextsOf("ItemView/bk/content"), Contains("Shops pay"));
    Shot("item_view_goods");
    CloseTooltip();

    Choose(Goods(0), "Buy");
    EnterNumber(3);
    Choose(Goods(6), "Buy");
    EXPECT_EQ(TextOf(BagCell(3, "Shop") + "/count"), "3");
    EXPECT_EQ(CountInBag(kSword), 2) << "what does not stack needs no keypad";
    // Three potions at 20 make 60, and the sword costs 200.
    EXPECT_EQ(Hero().base.money(), purse - 60 - 200);

    Tap(BagCell(2, "Shop"));
    EXPECT_THAT(Actions(), IsEmpty()) << "a revive stone is not sellable";
    CloseTooltip();
    Choose(BagCell(0, "Shop"), "Sell");
    EXPECT_THAT(Toasts(), Contains("Sold."));
    // Page 1 holds what was just sold; from here on Goods() means the buy-back list, with the
    // sword in cell 0 and the stones in cell 1.
    Tap("Shop/bg/goodspagebk/page1");
    Choose(BagCell(1, "Shop"), "Sell");
    // The keypad opens with the whole stack, so a player who only confirms sells all 12.
    EXPECT_EQ(TextOf("NumberInput/bk/value"), "12");
    EnterNumber(5);
    // The sword brings 50 and five stones bring 10 each, another 50.
    EXPECT_EQ(Hero().base.money(), purse - 260 + 50 + 50);
    EXPECT_EQ(TextOf(Goods(1) + "/item/slot/count"), "5");

    // Taking back 2 of 5 leaves the row in place, so the sword is still in cell 0 for the next
    // purchase. Once the sword is gone, the remaining 3 stones move up from cell 1 to cell 0.
    Choose(Goods(1), "Buy back");
    EnterNumber(2);
    Choose(Goods(0), "Buy back");
    EXPECT_EQ(CountInBag(kForgeStone), 9);
    EXPECT_EQ(TextOf(BagCell(0, "Shop") + "/text2"), "+2");
    EXPECT_EQ(TextOf(Goods(0) + "/item/slot/count"), "3");
    EXPECT_FALSE(IsShown(Goods(1)));
    // Buying back costs what the sale paid: 2 × 10 for the stones and 50 for the sword. Of the 100
    // earned, 30 remain.
    EXPECT_EQ(Hero().base.money(), purse - 260 + 30);
    Tap("Shop/bg/trim");
    EXPECT_EQ(Sent<pb::RequestSortPackage>().back().pkg(), Server::kBag);
}

TEST_F(ShopJourney, BesideTheShopEveryKindOffersItsSale) {
    constexpr int kBook = 100101;
    PackBag({{kFeatherWings, 1}, {kHealingPotion, 1}, {kBook, 1}, {kRuby, 1}, {kReviveStone, 1}});
    EnterWorld();
    TalkTo(kMerchant);
    int cell = 0;
    // One list of expected buttons for each packed cell, in the order of PackBag; the two have to
    // be kept in step. The last is empty because a revive stone can be neither sold nor used from
    // here.
    for (const Texts& expected :
         {Texts{"Sell", "Equip"}, Texts{"Sell", "Use"}, Texts{"Sell", "Learn"}, Texts{"Sell"}, Texts{}}) {
        Tap(BagCell(cell, "Shop"));
        EXPECT_EQ(Actions(), expected) << "in cell " << cell;
        CloseTooltip();
        ++cell;
    }

    Choose(BagCell(0, "Shop"), "Sell");
    EXPECT_THAT(Toasts(), Contains("Not sellable")) << "wings are offered for sale, and the shop will not have them";
    EXPECT_TRUE(IsShown("ItemView/bk"));
    // The refusal comes from the client: the toast appears, the tooltip stays open and no request
    // leaves.
    EXPECT_THAT(Sent<pb::RequestSellItem>(), IsEmpty());
    EXPECT_EQ(CountInBag(kFeatherWings), 1);
}

TEST_F(ShopJourney, TheGuildShopTakesCredits) {
    // Five credits pay for two potions at 2 each and leave 1, which is too little for the third
    // that is tried below.
    Hero().guildCredits = 5;
    EnterWorld();
    TalkTo(kGuildMaster);
    Tap("CommonDlg/bg/options/2");
    Choose(Goods(0), "Buy");
    EnterNumber(2);
    EXPECT_EQ(TextOf("Shop/bg/guildcashbk/cash/value"), "1");
    EXPECT_THAT(TextsOf(Goods(0) + "/moneybk"), ElementsAre("2"));
    Choose(Goods(0), "Buy");
    EnterNumber(1);
    // Still the 2 of the first purchase, as the second one fails for want of a credit.
    EXPECT_EQ(CountInBag(kHealingPotion + 1), 2);
    Wait(4);
    Shot("guild_shop");
}

TEST_F(ShopJourney, UnknownGoodsAreBlankAndNoTotalOverflows) {
    EnterWorld();
    TalkTo(kMerchant);
    pb::ResponseGetStoreItem store;
    store.add_item_list()->set_itemid(kUnknownItem);
    store.add_item_list()->set_itemid(kHealingPotion);
    // INT_MAX / 2 is 1073741823, a valid price in itself, but three of them come to 3221225469,
    // more than an int holds.
    store.mutable_item_list(1)->set_price(INT_MAX / 2);
    // The list goes to the client alone, so the prices tested here are ones the server's own shop
    // need not have.
    Push(pb::MSG_ITEM, pb::OP_STORE_GET_ITEMS, store);
    EXPECT_FALSE(IsFilled(Goods(0) + "/item/slot"));
    Tap(Goods(0));
    EXPECT_FALSE(IsShown("ItemView/bk"));
    Choose(Goods(1), "Buy");
    EnterNumber(3);
    EXPECT_THAT(Toasts(), Contains(kTooMuch));
    EXPECT_THAT(Sent<pb::RequestBuyStoreItem>(), IsEmpty());
    CloseTooltip();
    Tap("Shop/bg/exit");

    Tap(kMallButton);
    pb::ResponseGetCashShopItem mall;
    pb::CashShopItem& offer = *mall.add_item_list();
    offer.set_group(1);
    offer.set_itemid(kHealingPotion);
    // Four times 2^30 is 2^32, which 32 bits would cut down to 0. The question has to name the
    // full 4294967296.
    offer.set_original_price(1 << 30);
    Push(pb::MSG_ITEM, pb::OP_CASHSHOP_GET_ITEMS, mall);
    Choose(Offer(0), "Buy");
    EnterNumber(4);
    EXPECT_THAT(Question(), HasSubstr("4294967296"));
    // 2^33 diamonds cover twice the price, so a lack of money cannot be the reason that nothing is
    // sent. The shifted 1 must be 64 bits wide, since 33 is beyond the width of an int.
    GetGame().SetProperty(Hero(), pb::EGold, int64_t{1} << 33);
    Settle();
    Accept();
    EXPECT_THAT(Sent<pb::RequestBuyCashShopItem>(), IsEmpty());
}

TEST_F(ShopJourney, TheMallChargesWhatItShowsAndSendsGifts) {
    PackBag({});
    GetGame().Get<Server::RelationRules>().Befriend(Hero(), *GetGame().FindCharacter(Server::Resident::kBrenna));
    EnterWorld();
    OpenMenu(kBagMenu);
    Tap("Bag/bg/mall");
    Shot("mall_panel");
    EXPECT_THAT(TextsOf(Offer(0)), ElementsAre("Revive Stone", " ×1", "20"));
    EXPECT_THAT(TextsOf(Offer(1)), ElementsAre("Revive Stone", " ×5", "100", "80"));

    Choose(Offer(1), "Buy");
    EnterNumber(10);
    Accept();
    // Ten at the reduced price of 80 make 800, against the 500 the hero starts with. The shortage
    // is reported only after the purchase is confirmed, hence the Accept before it.
    EXPECT_EQ(Question(), "You are 300 diamonds short.");
    Decline();
    CloseTooltip();
    EXPECT_THAT(Sent<pb::RequestBuyCashShopItem>(), IsEmpty());

    Choose(Offer(0), "Give");
    Tap("SendItem/bk/send");
    EXPECT_THAT(Toasts(), Contains("Who is the gift for?"));
    // One character more than the field takes; the 21st is dropped. Picking a friend afterwards
    // replaces this text, as the question about Brenna shows.
    Type("SendItem/bk/inputname", std::string(21, 'x'));
    EXPECT_THAT(TextOf("SendItem/bk/inputname"), SizeIs(20));
    Tap("SendItem/bk/friend");
    Tap("Dummy/bg/fenceroot/lists/0");
    Tap("SendItem/bk/countbk");
    EnterNumber(3);
    Wait(4);
    Shot("send_item_panel");
    Tap("SendItem/bk/send");
    EXPECT_EQ(Question(), "Pay 60 diamonds to send 3 × Revive Stone to Brenna?");
    Accept();
    EXPECT_THAT(Toasts(), Contains("Your gift is on its way."));
    // The gift goes to Brenna, so none of the three stones may turn up in the buyer's own bag.
    EXPECT_EQ(CountInBag(kReviveStone), 0);

    GetGame().SetProperty(Hero(), pb::EGold, 88);  // The chest's price, and not a diamond more.
    Choose("Mall/bg/hot0", "Buy");
    EnterNumber(1);
    Accept();
    EXPECT_THAT(Toasts(), Contains("It is yours."));
    EXPECT_EQ(CountInBag(kLanternChest), 1);
    EXPECT_EQ(TextOf("Mall/bg/charcashbk/cash/value"), "0");
    Tap("Mall/bg/charge");
    EXPECT_GT(std::stoi(TextOf("Mall/bg/charcashbk/cash/value")), 0);
    Tap("Mall/bg/exit");
    EXPECT_TRUE(IsFilled(BagCell(0))) << "back in the bag";
}

TEST_F(ShopJourney, FashionIsFilteredAndTriedOn) {
    Hero({.name = "Wren", .race = 3});
    EnterWorld();
    Tap(kMallButton);
    EXPECT_FALSE(IsShown("Mall/bg/selectday"));
    Tap("Mall/bg/pagebk/page1");
    Tap(Offer(static_cast<int>(Offers().size()) - 1));
    CloseTooltip();
    // Tapping the last offer has to have scrolled the first one out of sight; otherwise the check
    // after the page change would pass without any gliding.
    ASSERT_FALSE(IsInView(0));
    Tap("Mall/bg/pagebk/page2");
    Wait(10);
    EXPECT_TRUE(IsInView(0)) << "a new page glides back to its top";
    // A chosen tab reads as not bright. These two are the filters for race and sex that the mall
    // has set from the hero, without a tap.
    EXPECT_FALSE(Find("Mall/bg/racepagebk/page2").IsBright());
    EXPECT_FALSE(Find("Mall/bg/sexpagebk/page1").IsBright());
    EXPECT_THAT(Offers(), Not(Contains(HasSubstr("days"))));
    ASSERT_EQ(Offers().at(1), "Crimson Robe");

    const int ownLook = PreviewLook();
    Choose(Offer(1), "Try on");
    EXPECT_EQ(PreviewLook(), 21);
    Shot("mall_try_on");
    CloseTooltip();
    Tap("Mall/bg/selectday");
    Shot("mall_fashion");
    Tap("Mall/bg/days/0");
    EXPECT_EQ(TextOf("Mall/bg/selectday"), "7 days");
    Tap("Mall/bg/racepagebk/page1");
    EXPECT_EQ(Offers().at(0), "Black Iron Armour, 7 days");
    Tap(Offer(0));
    EXPECT_THAT(Actions(), ElementsAre("Buy", "Give")) << "a wizard cannot try it on";
    CloseTooltip();
    Tap("Mall/bg/exit");
    OpenMenu(kBagMenu);
    EXPECT_EQ(PreviewLook(), ownLook);

    // The race tab and the 7 days were changed above. Finding the Crimson Robe in cell 1 again
    // after the new login shows that those filters are back at the hero's own, while the fashion
    // page is still the one chosen.
    SystemProxy::Instance()->UI_System_Logout();
    Settle();
    EnterWorld();
    Tap(kMallButton);
    EXPECT_FALSE(Find("Mall/bg/pagebk/page2").IsBright()) << "the lit tab is the one that is listed";
    EXPECT_EQ(Offers().at(1), "Crimson Robe");
}

}  // namespace
