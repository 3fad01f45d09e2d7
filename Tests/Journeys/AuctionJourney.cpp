/*
 * Trades through the auction windows and checks each deal on two sides: the widgets and requests
 * of the client, and the purse and bag that the server keeps. The first test searches and buys
 * items, the second sells to another player who is connected as a Peer, and the third trades money
 * for diamonds. The expected sums build on the purse that the fixture fills before the world is
 * entered. Later steps rely on the offers and counts that earlier ones left behind, so their order
 * within a test matters.
 */
#include "ProtoCommon/ProtoAuction.pb.h"
#include "Server/Rules/ItemRules.h"
#include "Tests/Journeys/WorldSteps.h"
#include "Tests/Support/Peer.h"
#include "UI/Auction/AuctionItemFences.h"
#include "Vek/IntPtr.h"
#include "VekMVC/Notify.h"

namespace {

constexpr int kAuctioneer = 6;
constexpr int kHealingPotion = 27001;
const std::string kItems = "AuctionItem/bg/fenceroot/";
const std::string kMoney = "AuctionMoney/bg/fenceroot/";

class AuctionJourney : public WorldJourney {
protected:
    // 50,000 copper and 100 diamonds are the start of the sums below; the money test replaces the
    // copper.
    AuctionJourney() {
        Hero().base.set_money(50'000);
        Hero().base.set_gold(100);
    }

    // Answer 0 leads to the auction of items, answer 1 to that of money.
    void OpenFromAuctioneer(int answer) {
        TalkTo(kAuctioneer);
        Tap("CommonDlg/bg/options/" + std::to_string(answer));
    }

    /// Of the rows that are shown, in view or not.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        // The number of names gathered so far is also the index of the next row. With two rows it
        // reads goods/0 and goods/1 and stops at goods/2, so a hidden row would end the list
        // early.
        for (std::string row; IsShown(row = kItems + "goods/" + std::to_string(names.size()));) {
            names.push_back(TextOf(row + "/name"));
        }
        return names;
    }

    // What the first button does depends on where the tooltip was opened: it buys from the list of
    // offers, picks a piece in the chooser and withdraws an offer of one's own.
    void TapTooltipAction() { Tap("ItemView/bk/fun1"); }
    int Potions(const Server::Character& owner) {
        return GetGame().Get<Server::ItemRules>().Count(owner, kHealingPotion);
    }
};

TEST_F(AuctionJourney, ItemsAreSortedPagedFilteredAndBought) {
    EnterWorld();
    OpenMenu(kBagMenu);
    Tap("Bag/bg/auction");
    // Comparing the serialized bytes also catches a field that is set beyond the expected ones,
    // which checks of single fields would miss.
    EXPECT_EQ(Sent<pb::RequestAuctionGetItemList>().back().SerializeAsString(), "\x08\x01\x10\x02");
    Shot("auction_item_panel");
    Shot("auction_buy_item_fence");

    // Of these three taps just the middle one sends a request: there is no page before the first
    // and none after 2/2.
    Tap(kItems + "prevpage");
    Tap(kItems + "nextpage");
    Tap(kItems + "nextpage");
    EXPECT_EQ(TextOf(kItems + "page"), "2/2");
    EXPECT_THAT(Sent<pb::RequestAuctionGetItemList>(), SizeIs(2));
    // Taps on the same header turn the order around each time, beginning with descending, and keep
    // the page.
    for (const pb::AuctionSort order : {pb::AUC_SORT_DESC, pb::AUC_SORT_ASCE, pb::AUC_SORT_DESC}) {
        Tap(kItems + "titletab/sort3");
        const auto search = Sent<pb::RequestAuctionGetItemList>().back();
        EXPECT_EQ(search.sort_require_money(), order);
        EXPECT_EQ(search.sort_quality(), pb::AUC_SORT_NONE);
        EXPECT_EQ(search.page(), 2);
    }
    // A header that the page lacks leaves the order as it was.
    Notify(AuctionBuyItemFence::UI_AUCTIONBUYITEM_SORT, Vek::IntToPtr(4));
    Wait(0.05f);
    // One request for opening, one for the page, three for the header, and one for the notice,
    // which still searches but with the old order.
    ASSERT_THAT(Sent<pb::RequestAuctionGetItemList>(), SizeIs(6));
    EXPECT_EQ(Sent<pb::RequestAuctionGetItemList>().back().sort_require_money(), pb::AUC_SORT_DESC);

    Tap(kItems + "subtype");
    EXPECT_THAT(Toasts(), Contains("Choose a type first."));
    Tap(kItems + "maintype");
    ChooseFromMenu("Weapons");
    Tap(kItems + "subtype");
    ChooseFromMenu("Swords");
    Tap(kItems + "search");
    EXPECT_THAT(Names(), SizeIs(2));
    Tap(kItems + "levelbk");
    EnterNumber(5);
    Tap(kItems + "search");
    ASSERT_THAT(Names(), SizeIs(1));

    Tap(kItems + "goods/0/item/slot");
    TapTooltipAction();
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_EQ(GetGame().Get<Server::ItemRules>().Count(Hero(), 2002), 1);
    // The purse is split by 10,000 and by 100: 4, 82 and 00 are 48,200 copper, so the sword cost
    // 1,800.
    EXPECT_THAT(TextsOf(kItems + "hasmoney"), ElementsAre("4", "82", "00"));

    // A row whose item the table lacks must not go on showing the offer that stood there before.
    pb::ResponseAuctionGetItemList list;
    list.add_auction_list()->set_item_id(424242);
    Push(pb::MSG_AUCTION, pb::OP_AUCTION_GET_ITEM_LIST, list);
    EXPECT_FALSE(IsShown(kItems + "goods/0"));

    Tap("AuctionItem/bg/exit");
    Tap("Bag/bg/auction");
    // Opening the window anew drops the filters. The search by name then ignores case.
    EXPECT_EQ(TextOf(kItems + "maintype"), "All types");
    Type(kItems + "input", "RUBY");
    Tap(kItems + "search");
    EXPECT_THAT(Names(), ElementsAre(HasSubstr("Ruby")));
}

TEST_F(AuctionJourney, AnItemSoldByOnePlayerIsBoughtByAnother) {
    Server::Character& buyer = GetServer().AddCharacter("bob", {.name = "Bob"});
    buyer.base.set_money(5000);
    Peer bob(GetServer());
    bob.EnterWorld(buyer);
    EnterWorld();
    // Counted before anything is offered, since an offer takes its potions out of the bag.
    const int potions = Potions(Hero());
    OpenFromAuctioneer(0);
    Tap("AuctionItem/bg/pagebk/page1");
    Tap(kItems + "sell");
    // Makes two offers of four potions each. The first press of the send button comes before a
    // price is entered and must leave the box open.
    for (const int price : {2000, 700}) {
        Tap("DummyBag/bg/fenceroot/slot3");
        TapTooltipAction();
        Tap("AuctionSellItemBox/bk/send");
        EXPECT_TRUE(IsShown("AuctionSellItemBox")) << "an offer needs a price";
        EXPECT_FALSE(IsShown("DummyBag")) << "the chooser stands behind the sell box, with a second title and close";
        Tap("AuctionSellItemBox/bk/countbk");
        EnterNumber(4);
        Tap("AuctionSellItemBox/bk/pricebk");
        EnterNumber(price);
        Wait(2.1f);
        Shot("auction_sell_item_box_panel");
        Tap("AuctionSellItemBox/bk/send");
        EXPECT_TRUE(IsShown("DummyBag")) << "the chooser comes back for the next offer";
    }
    // Leaving the box by its exit makes no offer, so the count stays at two.
    Tap("DummyBag/bg/fenceroot/slot3");
    TapTooltipAction();
    Tap("AuctionSellItemBox/bk/exit");
    Tap("DummyBag/bg/exit");
    EXPECT_EQ(TextOf(kItems + "sellcount"), "2/5");
    Shot("auction_sell_item_fence");
    // At the server's limit of offers the box sends nothing more.
    pb::NotifyAuctionUpdateParam limit;
    limit.set_sell_item_max(2);
    Push(pb::MSG_AUCTION, pb::OP_AUCTION_UPDATE_PARAM, limit);
    Tap(kItems + "sell");
    Tap("DummyBag/bg/fenceroot/slot3");
    TapTooltipAction();
    Tap("AuctionSellItemBox/bk/send");
    EXPECT_THAT(Toasts(), Contains("You cannot put up any more offers."));
    Tap("AuctionSellItemBox/bk/exit");
    Tap("DummyBag/bg/exit");
    // The later count is expected out of five again.
    limit.set_sell_item_max(5);
    Push(pb::MSG_AUCTION, pb::OP_AUCTION_UPDATE_PARAM, limit);

    pb::RequestAuctionBuyItem buy;
    // The row's tag carries the id of the auction. Bob's first purchase succeeds, and the second
    // fails because the offer is gone.
    buy.set_auction_id(Find(kItems + "goods/0").Tag());
    EXPECT_EQ(bob.Ask<pb::ResponseAuctionBuyItem>(pb::MSG_AUCTION, pb::OP_AUCTION_BUY_ITEM, buy).result(), 0);
    EXPECT_NE(bob.Ask<pb::ResponseAuctionBuyItem>(pb::MSG_AUCTION, pb::OP_AUCTION_BUY_ITEM, buy).result(), 0);
    // The sold offer keeps its row and its place in the count, so the second is still goods/1, and
    // withdrawing it leaves one, not none.
    Tap(kItems + "goods/1");
    TapTooltipAction();
    EXPECT_EQ(TextOf(kItems + "sellcount"), "1/5") << "the one withdrawn is counted no more";

    // Eight potions went into the offers and four came back with the withdrawn one.
    EXPECT_EQ(Potions(Hero()), potions - 4);
    EXPECT_EQ(Potions(buyer), potions + 4);
    EXPECT_EQ(buyer.base.money(), 3000u);
    // 50,000 - 100 + 1,900 = 51,800: the fee of the withdrawn offer is not paid back.
    EXPECT_EQ(Hero().base.money(), 50'000u - 2 * 50 + 1900) << "two fees, and the price less 5%";
    Tap("AuctionItem/bg/exit");
    // Opened from the auctioneer, the window does not lead back to the bag, as it does when opened
    // there.
    EXPECT_FALSE(IsShown("Bag"));
}

TEST_F(AuctionJourney, MoneyIsBoughtOfferedAndWithdrawn) {
    // Just above what 32 bits hold: the 4,294,967,303 copper must show as 429496, 73 and 03, while
    // a value cut to 32 bits would show 7.
    Hero().base.set_money((uint64_t{1} << 32) + 7);
    EnterWorld();
    OpenFromAuctioneer(1);
    Shot("auction_money_panel");
    Shot("auction_buy_money_fence");
    EXPECT_THAT(TextsOf(kMoney + "hasmoney"), ElementsAre("429496", "73", "03"));
    EXPECT_EQ(Sent<pb::RequestAuctionGetMoneyList>().back().SerializeAsString(), "\x08\x01\x18\x02");
    Tap(kMoney + "prevpage");
    Tap(kMoney + "nextpage");
    EXPECT_THAT(Sent<pb::RequestAuctionGetMoneyList>(), SizeIs(1)) << "page 1 of 1";
    Tap(kMoney + "titletab/sort2");
    pb::ResponseAuctionGetMoneyList longer;
    longer.set_page(1);
    longer.set_max_page(3);
    Push(pb::MSG_AUCTION, pb::OP_AUCTION_GET_MONEY_LIST, longer);
    // The pushed answer claims three pages, so there is a next one to turn to. The request must
    // carry the order chosen before it.
    Tap(kMoney + "nextpage");
    const pb::RequestAuctionGetMoneyList turned = Sent<pb::RequestAuctionGetMoneyList>().back();
    EXPECT_EQ(turned.page(), 2);
    EXPECT_EQ(turned.sort_require_gold(), pb::AUC_SORT_DESC);
    EXPECT_EQ(turned.sort_unit_money(), pb::AUC_SORT_NONE);
    Tap(kMoney + "goods/0");
    Accept();
    EXPECT_THAT(Toasts(), Contains("You cannot afford that."));
    const uint64_t before = Hero().base.money();
    Tap(kMoney + "goods/1");
    EXPECT_EQ(TextOf("Hint/com_dlg_1/text"), "Pay 50 diamonds for 60000 copper?");
    Accept();
    EXPECT_EQ(Hero().base.money(), before + 60'000);
    EXPECT_EQ(TextOf(kMoney + "hasgold/cash/value"), "50");
    EXPECT_FALSE(IsShown(kMoney + "goods/4"));
    const uint64_t money = Hero().base.money();

    Tap("AuctionMoney/bg/pagebk/page1");
    Tap(kMoney + "sell");
    EXPECT_THAT(TextsOf("AuctionSellMoneyBox/bk/unitmoney"), ElementsAre("0", "00", "00")) << "no diamonds asked yet";
    Tap("AuctionSellMoneyBox/bk/send");
    EXPECT_THAT(Sent<pb::RequestAuctionSellMoney>(), IsEmpty());
    Tap("AuctionSellMoneyBox/bk/moneybk");
    EnterNumber(100'000);
    Tap("AuctionSellMoneyBox/bk/goldbk");
    EnterNumber(30);
    // 100,000 copper for 30 diamonds is 3,333 each, with the rest dropped. Before a diamond is
    // entered, the box must show zeros and not divide by them.
    EXPECT_THAT(TextsOf("AuctionSellMoneyBox/bk/unitmoney"), ElementsAre("0", "33", "33"));
    Wait(2.1f);
    Shot("auction_sell_money_box_panel");
    Tap("AuctionSellMoneyBox/bk/send");
    // The money leaves the purse as soon as it is offered; withdrawing the offer below brings all
    // of it back.
    EXPECT_EQ(Hero().base.money(), money - 100'000);
    Shot("auction_sell_money_fence");

    Tap(kMoney + "goods/0");
    Accept();
    EXPECT_EQ(Hero().base.money(), money);
    EXPECT_EQ(TextOf(kMoney + "sellcount"), "0/5");
}

}  // namespace
