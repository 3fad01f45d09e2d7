/*
 * Works the bag, the warehouse, the decompose window and the item tooltips through their widgets.
 * State is prepared on the server's side, by packing or altering the hero's items, and read back
 * from the widgets, the client's proxies, the sent requests or the server's own count. Changes
 * made after entering the world need a moment to reach the client before the widgets are read.
 * Cells are addressed by position, so equipping, sorting and taking off decide what a later index
 * means. The last test also sends notices that the server's bag knows nothing of, to see how the
 * client copes with them.
 */
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/System/SystemProxy.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Tests/Journeys/ItemSteps.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Item/BagFence.h"
#include "UI/Item/DecomposePanel.h"
#include "UI/Item/DummyBagPanel.h"

namespace {

using namespace Server::Item;
using Server::kBag;
using Server::kFashion;
using Server::kWorn;

constexpr int kBodySlot = 0;
constexpr int kWeaponSlot = 2;
constexpr int kKeeper = 4;
constexpr int kSmith = 3;
constexpr int kUnknownItem = 999;
constexpr const char* kChatStrip = "Shortcut/chatbk/chat";

class BagJourney : public ItemSteps {
protected:
    static std::string SafeCell(int cell) { return "Safe/bg/safe/slot" + std::to_string(cell); }
    std::string CountIn(const std::string& cell) { return TextOf(cell + "/count"); }
    int BodyLook(const IUnit& unit) { return unit.GetEquipments().at(AVATAR_BODY).look; }

    /// Tells the client, but not the server, of an item in the bag.
    void PushToBag(int op, int slot, int itemId, int count, bool isGain = false) {
        // The op decides how the client treats a slot in use: an add leaves it alone, a
        // replacement overwrites it. The server's bag stays as it was, so sending the whole
        // package later brings the client back to it.
        pb::NotifyReplaceItem notice;
        notice.set_is_new_item(isGain);
        pb::ItemLocData& entry = *notice.add_item_list();
        entry.mutable_loc()->set_pkg(kBag);
        *entry.mutable_item() = Items().Make(itemId, count);
        // Set after the item is copied in, since the copy would overwrite the slot.
        entry.mutable_item()->set_slot(slot);
        Push(pb::MSG_ITEM, op, notice);
    }
};

TEST_F(BagJourney, ANewPlayerDressesDrinksAndSorts) {
    EnterWorld();
    OpenMenu(kBagMenu);
    EXPECT_EQ(TextOf("Bag/bg/fenceroot/cashbk/cash/value"), "500");
    // Read with an empty hand, as the base for the gain of 6 that the sword must bring.
    const int bareAttack = std::stoi(TextOf("Bag/bg/property/v0"));

    EXPECT_TRUE(IsShown(BagCell(0) + "/mark2")) << "anything beats an empty hand";
    Choose(BagCell(0), "Equip");
    EXPECT_FALSE(IsShown("ItemView/bk"));
    EXPECT_FALSE(IsFilled(BagCell(0)));
    EXPECT_TRUE(IsFilled(WornSlot(kWeaponSlot)));
    EXPECT_EQ(TextOf("Bag/bg/property/v0"), std::to_string(bareAttack + 6));
    EXPECT_EQ(TextOf("Bag/bg/worn/fenceroot/ability"), "Power:60");

    // Kept so that taking the robe off can be seen to bring back the same look, not just a
    // different one.
    const int ownLook = BodyLook(Lead());
    Choose(BagCell(2), "Equip");
    EXPECT_FALSE(Find("Bag/bg/worn/fenceroot/page1").IsBright()) << "the page turns to where the piece went";
    EXPECT_EQ(BodyLook(Lead()), 41);
    // The figure in the window is a unit of its own and has to follow the one in the world.
    EXPECT_EQ(BodyLook(*UnitAdmin::Instance()->GetViewUnit()), 41);
    Wait(0.5f);
    Shot("equip_fence");
    Choose(WornSlot(kBodySlot), "Take off");
    EXPECT_EQ(BodyLook(Lead()), ownLook);

    Choose(BagCell(3), "Use");
    EXPECT_THAT(Toasts(), Contains("Your HP is already full."));
    Choose(BagCell(4), "Use");
    EXPECT_THAT(Toasts(), Contains("Your MP is already full."));
    // Both refusals came from the client, which knows that the bars are full.
    EXPECT_THAT(Sent<pb::RequestUseItem>(), IsEmpty());
    GetGame().SetProperty(Hero(), pb::ECurrentHP, 1);
    // The client must learn of the loss first, or it would refuse the potion again.
    Settle();
    Choose(BagCell(3), "Use");
    EXPECT_GT(Hero().Data().hp(), 150);
    EXPECT_EQ(CountIn(BagCell(3)), "19");

    Tap("Bag/bg/trim");
    EXPECT_EQ(CountIn(BagCell(2)), "19") << "after the boots and the robe, with no gap";
}

TEST_F(BagJourney, TooltipsDescribeCompareAndRefuse) {
    Hero({.name = "Wren", .level = 12});
    PackBag({{kSword + 2, 1},    {kSword + 1, 1},          {kSword + 4, 1},
             {kStaff + 3, 1},    {kPlate + 2, 1},          {kHelm + 1, 1},
             {kBoots + 2, 1},    {kRing + 2, 1},           {kCloak + 1, 1},
             {kNecklace + 3, 1}, {kHealingPotion + 1, 35}, {kManaPotion, 12},
             {kRuby + 2, 2},     {kGarnet + 1, 5},         {200101, 1},
             {100102, 1},        {kFeatherWings, 1},       {kForgeStone + 2, 8},
             {kChisel, 3},       {kLanternChest, 1},       {kRoses, 9}});
    // The changes show up in the tooltip: the binding as not sellable, the duration of 4199 as 41,
    // in whole hundreds, and the ruby as gem power.
    Alter(kBag, 0, [](pb::ItemData& sword) {
        sword.set_bind(1);
        sword.mutable_equip_info()->set_star(3);
        sword.mutable_equip_info()->set_duration(4199);
        for (const int gem : {kRuby, 0}) sword.mutable_equip_info()->add_grooves(gem);
    });
    EnterWorld();
    OpenMenu(kBagMenu);

    Tap(BagCell(0));
    EXPECT_EQ(TextOf("ItemView/bk/grade"), "Power:210");
    EXPECT_THAT(TextsOf("ItemView/bk/content"),
                testing::IsSupersetOf({"Not sellable  ", "Worth", "Durability:41/80", "Class:Warrior", "Attack:21",
                                       "Upgrade power:157", "Attack+15", "Gem power:20", "   Attack+2.00%"}));
    Shot("item_view_panel");
    CloseTooltip();
    // Cells count in the order of packing: 16 is the pair of wings, 0 the sword, then plate, helm,
    // boots and ring. Each goes to an empty slot, so the other cells keep their places until the
    // bag is trimmed.
    for (const int cell : {16, 0, 4, 5, 6, 7}) Choose(BagCell(cell), "Equip");
    Tap("Bag/bg/trim");
    Wait(0.5f);
    Shot("bag_panel");

    // Sorted: the two spare swords, best first, and then the staff.
    Tap(BagCell(1));
    // Cell 1 is the lesser of the two spare swords; it is measured against the worn one.
    EXPECT_EQ(TextOf("ItemView/bk/gradechange"), "90");
    EXPECT_THAT(Actions(), Contains("Decompose"));
    CloseTooltip();
    Tap(WornSlot(kWeaponSlot));
    EXPECT_FALSE(IsShown("ItemView/bk/arrow")) << "a piece is no better than itself";
    EXPECT_THAT(Actions(), Not(Contains("Decompose")));
    CloseTooltip();

    // Counted before the two tries, because the pieces equipped above have sent requests too. The
    // level and the class are both checked by the client, so the number must not grow.
    const size_t requests = Sent<pb::RequestEquipItem>().size();
    Choose(BagCell(0), "Equip");
    EXPECT_THAT(Toasts(), Contains("Your level is too low."));
    CloseTooltip();
    EXPECT_TRUE(IsShown(BagCell(2) + "/mask"));
    Choose(BagCell(2), "Equip");
    EXPECT_THAT(Toasts(), Contains("This was not made for you."));
    EXPECT_THAT(Sent<pb::RequestEquipItem>(), SizeIs(requests));

    // Shown by its id alone, the book lies in no cell that an action could apply to.
    ItemProxy::ShowItemView(200101);
    EXPECT_THAT(Actions(), IsEmpty()) << "nothing is left over from the staff";
    EXPECT_THAT(TextsOf("ItemView/bk/content"), testing::IsSupersetOf({"Class:Wizard", "Level to learn:1"}));
}

TEST_F(BagJourney, EachKindOffersItsOwnActions) {
    constexpr int kBook = 100101;
    PackBag({{kHealingPotion, 1}, {kRoses, 1}, {kTravellersGift, 1}, {kBook, 1}});
    // A second stack of the same potion, placed in a slot of its own, so that the quick slot has
    // two stacks to add up.
    pb::ItemData spare = Items().Make(kHealingPotion, 4);
    spare.set_slot(4);
    Items().Put(Hero(), kBag, spare);
    EnterWorld();
    OpenMenu(kBagMenu);
    int cell = 0;
    // The empty list belongs to the roses, whose tooltip offers nothing.
    for (const Texts& expected : {Texts{"Use", "Put on bar"}, Texts{}, Texts{"Use"}, Texts{"Learn"}}) {
        Tap(BagCell(cell++));
        EXPECT_EQ(Actions(), expected);
        CloseTooltip();
    }

    Choose(BagCell(3), "Learn");
    EXPECT_EQ(CountInBag(kBook), 0);
    EXPECT_TRUE(IsShown("Skill")) << "a new skill is shown in its panel";
    Tap("Skill/bg/exit");
    // Learning has led away from the bag to the skill panel, so the bag has to be opened again.
    OpenMenu(kBagMenu);
    Choose(BagCell(2), "Use");
    // The gift holds ten potions, which join the one in the first stack and not a new cell.
    EXPECT_EQ(CountIn(BagCell(0)), "11");

    Choose(BagCell(0), "Put on bar");
    EXPECT_FALSE(IsShown(BagCell(0)));
    Tap(kInteractionButton);
    EXPECT_TRUE(IsShown(BagCell(0))) << "cancelling returns to the bag";

    Choose(BagCell(0), "Put on bar");
    // While a potion is being placed, a tap on the slot assigns it; the same tap further down
    // drinks.
    Tap(QuickSlot(2));
    Tap("Bag/bg/exit");
    GetGame().SetProperty(Hero(), pb::ECurrentHP, 1);
    Settle();
    Tap(QuickSlot(2));
    // 11 + 4 - 1 = 14, so the slot counts the whole bag and not just the stack it was filled from.
    EXPECT_EQ(TextOf(QuickSlot(2) + "/count"), "14") << "both stacks, less the one drunk";
    ASSERT_TRUE(Items().Take(Hero(), kHealingPotion, 14));
    Settle();
    EXPECT_LT(Find(QuickSlot(2) + "/icon").Z(), 0) << "with none left the slot is shaded";
}

TEST_F(BagJourney, TheWarehouseStoresAndReturnsAndRemembersItsShelf) {
    EnterWorld();
    TalkTo(kKeeper);
    Tap("CommonDlg/bg/options/0");

    Tap(BagCell(0, "Safe"));
    EXPECT_THAT(Actions(), ElementsAre("Deposit"));
    Tap("ItemView/bk/fun1");
    // A single piece is stored at once, while a stack first asks how many: of 20 potions, 7 go and
    // 13 stay.
    Choose(BagCell(3, "Safe"), "Deposit");
    EnterNumber(7);
    EXPECT_EQ(CountIn(SafeCell(1)), "7");
    EXPECT_EQ(CountIn(BagCell(3, "Safe")), "13");
    Shot("safe_panel");

    Choose(SafeCell(0), "Withdraw");
    EXPECT_FALSE(IsFilled(SafeCell(0)));
    EXPECT_TRUE(IsFilled(BagCell(0, "Safe")));
    // Sorts both sides with one tap, hence the two requests. In the warehouse the potions move up
    // to the cell that the sword left.
    Tap("Safe/bg/trim");
    EXPECT_EQ(CountIn(SafeCell(0)), "7");
    EXPECT_THAT(Sent<pb::RequestSortPackage>(), SizeIs(2));

    // The second shelf is locked. With no diamonds the client refuses after the question and sends
    // nothing.
    Tap("Safe/bg/safe/page1");
    GetGame().SetProperty(Hero(), pb::EGold, 0);
    Tap(SafeCell(0));
    Accept();
    EXPECT_THAT(Toasts(), Contains("You have too few cards and too few diamonds.")) << "bag cards open no shelf";
    EXPECT_THAT(Sent<pb::RequestBuyPackageSize>(), IsEmpty());
    SystemProxy::Instance()->UI_System_Logout();
    Settle();
    EnterWorld();
    OpenMenu(kBagMenu);
    Tap("Bag/bg/safe");
    // The first cell has tag 36, which puts it on the second shelf: the choice has outlived the
    // logout, even though another way led here.
    EXPECT_EQ(Find(SafeCell(0)).Tag(), 36);
    EXPECT_FALSE(Find("Safe/bg/safe/page1").IsBright());
    Tap("Safe/bg/exit");
    EXPECT_TRUE(IsShown(BagCell(0))) << "back in the window that opened it";
}

TEST_F(BagJourney, LockedSlotsCostCardsAndThenGold) {
    // One diamond, beside the two cards that the hero has, pays for three slots but not for four.
    GetGame().SetProperty(Hero(), pb::EGold, 1);
    EnterWorld();
    OpenMenu(kBagMenu);
    Tap("Bag/bg/fenceroot/page2");

    // A tap on a locked slot asks for all the locked ones up to it. Here that is four slots, two
    // cards short, so two diamonds are needed and just one is there.
    Tap(BagCell(3));
    Accept();
    EXPECT_THAT(Toasts(), Contains("You have too few cards and too few diamonds."));
    EXPECT_THAT(Sent<pb::RequestBuyPackageSize>(), IsEmpty());

    // Set up before the question is accepted. The refused purchase must leave the slot locked and
    // the cards and the diamond unspent, or the sum below would not come out.
    RefuseNext<pb::ResponseBuyPackageSize>(pb::MSG_ITEM, pb::OP_BUY_PACKAGE_SIZE, 1);
    Tap(BagCell(0));
    Accept();
    EXPECT_TRUE(IsFilled(BagCell(0))) << "still locked";

    Tap(BagCell(2));
    EXPECT_EQ(TextOf("Hint/com_dlg_1/text"),
              "Slots to unlock: 3. Cards needed: 3; you have 2. Diamonds for the cards you lack: 1. Unlock them?");
    Accept();
    EXPECT_FALSE(IsFilled(BagCell(2)));
    // The slot after the tapped one stays locked; a lock counts as a filled cell.
    EXPECT_TRUE(IsFilled(BagCell(3)));
    EXPECT_EQ(CountInBag(kBagCard), 0);
    EXPECT_EQ(TextOf("Bag/bg/fenceroot/cashbk/cash/value"), "0");
    Wait(3);
    Shot("bag_fence");
}

TEST_F(BagJourney, WornPiecesAreRepairedAndRenewedWhereTheyLie) {
    EnterWorld();
    OpenMenu(kBagMenu);
    Choose(BagCell(0), "Equip");
    Choose(BagCell(2), "Equip");
    // Zero stands for no end, so it must not be read as a moment long past.
    Alter(kFashion, kBodySlot, [](pb::ItemData& robe) { robe.set_expired_time(0); });
    Settle();
    EXPECT_FALSE(IsShown(WornSlot(kBodySlot) + "/text1")) << "a piece with no end date has not expired";
    // Taken from the server's clock, not from that of the machine.
    const int64_t yesterday = GetGame().GetClock().Time() - 86400;
    Alter(kFashion, kBodySlot, [=](pb::ItemData& robe) { robe.set_expired_time(yesterday); });
    Alter(kWorn, kWeaponSlot, [](pb::ItemData& sword) { sword.mutable_equip_info()->set_duration(3000); });
    Settle();

    EXPECT_EQ(TextOf(WornSlot(kBodySlot) + "/text1"), "Expired");
    Choose(WornSlot(kBodySlot), "Renew");
    EXPECT_EQ(TextOf("Hint/com_dlg_1/text"), "Pay 35 diamonds to renew it for 7 days?");
    Accept();
    EXPECT_FALSE(IsShown("ItemView/bk"));
    EXPECT_FALSE(IsShown(WornSlot(kBodySlot) + "/text1"));
    // 500 - 35 = 465.
    EXPECT_EQ(Hero().base.gold(), 465u);

    // A timed piece among the equipment, in the slot that the robe has among the fashion.
    pb::ItemData timed = Items().Make(kFestivalRobeForAWeek);
    timed.set_expired_time(yesterday);
    Items().Put(Hero(), kWorn, timed);
    Tap("Bag/bg/worn/fenceroot/page0");
    Choose(WornSlot(kBodySlot), "Renew");
    Accept();
    // Slot 0 exists in both packages, so the package in the request alone tells the equipment from
    // the robe.
    EXPECT_EQ(Sent<pb::RequestEquipResetExpiredTime>().back().loc().pkg(), kWorn);
    Tap("Bag/bg/exit");

    const uint64_t money = Hero().base.money();
    TalkTo(kSmith);
    Tap("CommonDlg/bg/options/1");
    EXPECT_EQ(TextOf("Hint/com_dlg_1/2"), "OK") << "this dialog alone has it on the right";
    Tap("Hint/com_dlg_1/2");
    // The sword is at 3000 and comes back to 4000; here the repair costs 1000 copper.
    EXPECT_EQ(Hero().base.money(), money - 1000);
    EXPECT_EQ(ItemProxy::Instance()->GetItem(kWorn, kWeaponSlot)->equip_info().duration(), 4000);
}

TEST_F(BagJourney, DecomposingSparesUpgradesAndAsksAboutTheBest) {
    Hero({.name = "Wren", .level = 12});
    PackBag({{kSword + 1, 1},
             {kSword, 2},
             {kSword + 2, 1},
             {kBoots, 1},
             {kStaff + 1, 1},
             {kRobe + 2, 1},
             {kBow + 4, 1},
             {kHealingPotion, 5}});
    EnterWorld();
    OpenMenu(kBagMenu);
    Choose(BagCell(0), "Equip");
    // The two plain swords take a cell each, which puts the bow in cell 7. It is good enough that
    // the client asks before it sends anything.
    Choose(BagCell(7), "Decompose");
    EXPECT_THAT(Sent<pb::RequestDecomposeItem>(), IsEmpty());
    Accept();
    EXPECT_EQ(CountInBag(kForgeStone + 4), 1);

    const auto cell = [](int index) { return "Decompose/bg/item_bg/slot" + std::to_string(index); };
    Tap("Bag/bg/decompose");
    Tap("Decompose/bg/decompose");
    EXPECT_THAT(Sent<pb::RequestDecomposeItem>(), SizeIs(1)) << "an empty window sends nothing";
    // Picks the two plain swords, which are worse than the worn one. The better sword and the
    // boots, for which the foot slot is still empty, are left out as upgrades.
    Tap("Decompose/bg/add");
    EXPECT_TRUE(IsFilled(cell(1)));
    EXPECT_FALSE(IsFilled(cell(2)));
    // With this box ticked the same button takes in finer pieces too, and the robe lands in the
    // fourth cell.
    Tap("Decompose/bg/cb_3");
    Tap("Decompose/bg/add");
    Wait(2);
    Shot("decompose_panel");
    Tap(cell(3));
    EXPECT_EQ(TextOf("ItemView/bk/name"), "Moonlit Robe");
    EXPECT_THAT(Actions(), IsEmpty());
    CloseTooltip();

    Tap("Decompose/bg/decompose");
    EXPECT_FALSE(IsFilled(cell(0)));
    EXPECT_EQ(CountInBag(kForgeStone), 2);
    // The upgrades are spared even by the wider choice.
    EXPECT_EQ(CountInBag(kSword + 2) + CountInBag(kBoots), 2);
}

TEST_F(BagJourney, DecomposingTakesNoMoreThanTheWindowShows) {
    PackBag(Server::ItemRules::ItemCounts(21, {kBoots, 1}));
    EnterWorld();
    OpenMenu(kBagMenu);
    // Wearing one pair makes the other 20 spares; against bare feet they would count as upgrades
    // and not be added.
    Choose(BagCell(0), "Equip");
    Tap("Bag/bg/decompose");
    Tap("Decompose/bg/add");
    Tap("Decompose/bg/decompose");
    // What did not fit into the window must stay in the bag, so the number sent may not exceed the
    // number shown.
    EXPECT_EQ(CountInBag(kBoots), 20 - DecomposePanel::GetMaxCount());
}

TEST_F(BagJourney, NoticesKeepTheFilterAndNeverLeaveAStalePicture) {
    PackBag({{kSword, 1}, {kRuby, 2}});
    EnterWorld();
    OpenMenu(kBagMenu);
    PushToBag(pb::OP_ADD_ITEM, 1, kRoses, 9);
    EXPECT_EQ(CountIn(BagCell(1)), "2") << "an add leaves an occupied slot alone";
    // The client works out the gain from the old and the new count: from 2 to 2 it reports
    // nothing, from 2 to 5 it reports three.
    PushToBag(pb::OP_REPLACE_ITEM, 1, kRuby, 2, true);
    EXPECT_THAT(TextsOf(kChatStrip), Not(Contains(" Chipped Ruby ×0"))) << "the same count is no gain";
    PushToBag(pb::OP_REPLACE_ITEM, 1, kRuby, 5, true);
    EXPECT_THAT(TextsOf(kChatStrip), Contains(" Chipped Ruby ×3"));
    // The sword's picture must go, although nothing can be drawn in its place, and the cell must
    // not open a tooltip for what was there.
    PushToBag(pb::OP_REPLACE_ITEM, 0, kUnknownItem, 1, true);
    EXPECT_FALSE(IsFilled(BagCell(0)));
    Tap(BagCell(0));
    EXPECT_FALSE(IsShown("ItemView/bk"));
    Tap("Bag/bg/exit");

    UIAdmin::SetVisible<DummyBagPanel>(true);
    BagFence::Instance()->attachType = BagFence::AttachType::GemInlay;
    // The tag of a cell names the slot in the bag. The ruby of slot 1 has moved up to the first
    // cell, and nothing follows it.
    const auto onlyTheGemIsListed = [&] {
        Settle();
        return Find(BagCell(0, "DummyBag")).Tag() == 1 && !IsFilled(BagCell(1, "DummyBag"));
    };
    // Three kinds of news, an added item, the whole package and gained experience, might each draw
    // the list anew, and none may bring back what the filter hides.
    PushToBag(pb::OP_ADD_ITEM, 5, kRoses, 9);
    EXPECT_TRUE(onlyTheGemIsListed());
    Items().SendPackage(Hero(), kBag);
    EXPECT_TRUE(onlyTheGemIsListed());
    GetGame().GiveExp(Hero(), 100);
    EXPECT_TRUE(onlyTheGemIsListed());

    // For a sale, cells keep the places of their slots: the bound sword leaves a gap at 0, and the
    // ruby stays at 1.
    BagFence::Instance()->attachType = BagFence::AttachType::AuctionSale;
    Alter(kBag, 0, [](pb::ItemData& sword) { sword.set_bind(1); });
    Wait(2);
    EXPECT_FALSE(IsFilled(BagCell(0, "DummyBag")));
    EXPECT_TRUE(IsFilled(BagCell(1, "DummyBag")));
    Shot("dummy_bag_panel");
}

}  // namespace
