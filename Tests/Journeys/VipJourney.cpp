/*
 * Plays the VIP and privilege tabs of the character window, the loot switch in the settings and
 * the first-charge panel, and checks the texts, toasts and requests that come of it. The hero's
 * total gold decides the VIP level, so a test sets it up either in the hero's data before entering
 * the world or during play through the game. A change during play needs a Settle before the
 * widgets are read. Both tabs are read through the same page root, so the right one has to be
 * tapped first.
 */
#include "ProtoCommon/ProtoCharData.pb.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Store/RewardTables.h"
#include "Tests/Journeys/WorldSteps.h"

namespace {

class VipJourney : public WorldJourney {
protected:
    static constexpr std::string_view kVipTab = "Character/bg/pagebk/page2";
    static constexpr std::string_view kPrivilegeTab = "Character/bg/pagebk/page3";

    // The name is copied into a string because a string literal and a string_view cannot be joined
    // with a plus.
    static std::string Page(std::string_view name) { return "Character/fenceroot/" + std::string(name); }
};

TEST_F(VipJourney, AwardsAreClaimedOneLevelAtATime) {
    EnterWorld();
    OpenMenu(kCharacterMenu);
    Tap(kVipTab);
    EXPECT_EQ(TextOf(Page("curvip")), "VIP 0");
    EXPECT_FALSE(Find(Page("get")).IsTouchable());
    // The page already stands at VIP 1, the lowest, so this tap must leave it there.
    Tap(Page("left"));
    EXPECT_EQ(TextOf(Page("nextvip")), "VIP 1");

    // 700 lies between VIP 2 at 500 and VIP 3 at 1000. That leaves 300 to buy, and the bar counts
    // from the level reached: 700 - 500 = 200 out of 1000 - 500 = 500.
    GetGame().Give(Hero(), pb::ETotalGold, 700);
    Settle();
    EXPECT_EQ(TextOf(Page("curvip")), "VIP 2");
    EXPECT_EQ(TextOf(Page("nextinfo")), "Buy 300 more diamonds to reach VIP 3.");
    EXPECT_EQ(TextOf(Page("barvalue")), "200/500");
    EXPECT_EQ(TextOf(Page("vipaward")), "Award for VIP 1");
    Shot("char_vip_fence");

    Tap(Page("get"));
    EXPECT_EQ(GetGame().Get<Server::ItemRules>().Count(Hero(), Server::Item::kCoinPouch), 1);
    EXPECT_EQ(TextOf(Page("vipaward")), "Award for VIP 2");
    // This takes the second and last award that VIP 2 has earned. The page moves on to the award
    // for VIP 3, which cannot be claimed yet.
    Tap(Page("get"));
    EXPECT_EQ(TextOf(Page("vipaward")), "Award for VIP 3");
    EXPECT_FALSE(Find(Page("get")).IsTouchable());

    // Nine taps cover the whole way from VIP 1 to VIP 10. Starting further on, the surplus taps
    // must stop at VIP 10, or the nine taps back would not end at VIP 1.
    for (int i = 0; i < 9; ++i) Tap(Page("right"));
    EXPECT_EQ(TextOf(Page("nextvip")), "VIP 10");
    EXPECT_FALSE(Find(Page("right")).IsBright());
    for (int i = 0; i < 9; ++i) Tap(Page("left"));
    EXPECT_EQ(TextOf(Page("nextvip")), "VIP 1");
    EXPECT_FALSE(Find(Page("left")).IsBright());
    Tap(Page("award/0"));
    EXPECT_TRUE(IsShown("ItemView"));
}

TEST_F(VipJourney, ThePagesTopUpIsTheMalls) {
    EnterWorld();
    OpenMenu(kCharacterMenu);
    Tap(kVipTab);
    Tap(Page("charge"));
    EXPECT_THAT(Toasts(), Contains("Diamonds are sold in the mall."));
    ASSERT_TRUE(IsShown("Mall"));
    Tap("Mall/bg/charge");
    EXPECT_THAT(Sent<pb::RequestRecharge>(), SizeIs(1));
    Tap("Mall/bg/exit");
    // The character window stayed open behind the mall, so its page must have taken in the new
    // total without being opened again.
    EXPECT_NE(TextOf(Page("curvip")), "VIP 0") << "back on the page, which counts the diamonds";
}

TEST_F(VipJourney, TheHighestLevelHasNothingFurtherToShow) {
    // One more than 32 bits can hold: cut down to 32 bits it would read 0, and the page would show
    // VIP 0.
    Hero().Data().set_total_gold(1ULL << 32);
    // With the award for level 10 already taken there is no next one, so the page keeps naming the
    // last and its button stays dead.
    Hero().Data().set_vip_award_id(10);
    EnterWorld();
    OpenMenu(kCharacterMenu);
    Tap(kVipTab);

    EXPECT_EQ(TextOf(Page("nextinfo")), "You have reached the highest VIP level.");
    EXPECT_EQ(TextOf(Page("nextvip")), "VIP 10");
    EXPECT_EQ(TextOf(Page("vipaward")), "Award for VIP 10");
    EXPECT_FALSE(Find(Page("get")).IsTouchable());
    Shot("char_vip_fence_highest");
}

TEST_F(VipJourney, APrivilegeOpensItsWindowAndComesBack) {
    Hero().Data().set_total_gold(2000);
    EnterWorld();
    OpenMenu(kCharacterMenu);
    Tap(kPrivilegeTab);
    Shot("char_previlege_fence");
    EXPECT_EQ(TextOf(Page("privileges/4/info")), "Unlocks at VIP 5");
    // Four services are unlocked and the fifth is the next: the note above promises no more.
    EXPECT_EQ(TextOf(Page("note")), "VIP 1 to 6 each unlock one more service. Tap an unlocked one to use it.");
    EXPECT_THAT(TextsOf(Page("privileges")), Not(Contains("Loot to bag")));

    // Rows count from 0, so row 4 is the fifth service, still locked at this total. The tap must
    // bring the toast and leave the page free for the next taps.
    Tap(Page("privileges/4"));
    EXPECT_THAT(Toasts(), ElementsAre("Your VIP level is too low for that."));
    Tap(Page("privileges/2"));
    Tap("Safe/bg/exit");
    Tap(Page("privileges/1"));
    EXPECT_TRUE(IsShown("Shop/bg/goodsbk/goods/0"));
    Tap("Shop/bg/exit");
    EXPECT_TRUE(IsShown(Page("privileges")));
}

// At the highest level every service is listed, and the note above the list names the levels that open one.
TEST_F(VipJourney, ThePrivilegesNoteNamesTheLevelsThatOpenAService) {
    Hero().Data().set_total_gold(1ULL << 32);
    EnterWorld();
    OpenMenu(kCharacterMenu);
    Tap(kPrivilegeTab);
    // The number in the note is checked against the list itself: six unlocked rows call for "VIP 1
    // to 6".
    const auto services = std::ranges::count(TextsOf(Page("privileges")), "Unlocked");
    EXPECT_THAT(TextOf(Page("note")),
                testing::StartsWith("VIP 1 to " + std::to_string(services) + " each unlock one more service."));
}

// A service is called on the page what the window that it opens is called.
TEST_F(VipJourney, APrivilegeBearsTheNameOfItsWindow) {
    // Enough to unlock rows 3 and 4; a locked row would answer with a toast and open no window.
    Hero().Data().set_total_gold(5000);
    EnterWorld();
    OpenMenu(kCharacterMenu);
    Tap(kPrivilegeTab);
    for (const auto& [row, window] : {std::pair{3, "AuctionItem"}, {4, "AuctionMoney"}}) {
        const std::string privilege = Page("privileges/" + std::to_string(row));
        const std::string name = TextOf(privilege + "/title");
        Tap(privilege);
        EXPECT_EQ(TextOf(std::string(window) + "/bg/title"), name);
        Tap(std::string(window) + "/bg/exit");
    }
}

// The VIP page of a level lists what that level opens, and none of what the level below has open already.
TEST_F(VipJourney, EachVipPageListsWhatItsLevelOpens) {
    constexpr int kLevelsThatOpenSomething = 6;
    EnterWorld();
    OpenMenu(kCharacterMenu);
    for (int level = 1; level <= kLevelsThatOpenSomething; ++level) {
        SCOPED_TRACE("VIP " + std::to_string(level));
        const Store::VipInfo* below = VipReader::Find(level - 1);
        // Exactly the threshold of the level below puts the hero there, with this level next. For
        // level 3 that is the 500 of VIP 2: two services are open and the third is about to be.
        // Level 1 starts from 0.
        GetGame().SetProperty(Hero(), pb::ETotalGold, below ? below->goldThreshold : 0);
        Settle();
        Tap(kPrivilegeTab);
        std::vector<std::string> open;
        std::string opening;
        for (int row = 0; IsShown(Page("privileges/" + std::to_string(row))); ++row) {
            const std::string path = Page("privileges/" + std::to_string(row));
            if (TextOf(path + "/info") == "Unlocked") {
                open.push_back(TextOf(path + "/title"));
            } else {
                // The list is expected to end with a single locked row, the next to open. With
                // several, the last would win.
                opening = TextOf(path + "/title");
            }
        }
        Tap(kVipTab);
        // Stops the test here if the page stands at another level, since the lists compared below
        // would then not belong together.
        ASSERT_EQ(TextOf(Page("nextvip")), "VIP " + std::to_string(level));
        const std::vector<std::string> listed = TextsOf(Page("vipprivileges"));
        EXPECT_THAT(listed, Contains(opening));
        for (const std::string& privilege : open) EXPECT_THAT(listed, Not(Contains(privilege)));
    }
}

TEST_F(VipJourney, TheSettingsKnowTheLevelBeforeAnyVipPageWasOpened) {
    constexpr std::string_view kLootToBag = "System/bg/toggle5";
    Hero().Data().set_total_gold(100);
    EnterWorld();
    OpenMenu(kSettingsMenu);
    Tap(kLootToBag);
    EXPECT_THAT(Toasts(), IsEmpty());

    // VIP 1 starts at 100, so 99 is just short of it. The settings window is still open, and its
    // switch must go by the new level.
    GetGame().SetProperty(Hero(), pb::ETotalGold, 99);
    Settle();
    Tap(kLootToBag);
    EXPECT_THAT(Toasts(), ElementsAre("Unlocks at VIP 1"));
}

TEST_F(VipJourney, TheFirstChargeShowsItsGiftsAndAsksNothingOfTheServer) {
    EnterWorld();
    Tap(kFirstChargeButton);
    Shot("first_charge_panel");

    Tap("FirstCharge/root/charge");
    EXPECT_THAT(Toasts(), ElementsAre("This is not open yet."));
    // Unlike the mall's charge button, which sends one request, this one must send none.
    EXPECT_THAT(Sent<pb::RequestRecharge>(), IsEmpty());
    Tap("FirstCharge/root/bk_2/award/slot");
    EXPECT_THAT(TextsOf("ItemView"), Contains(TextOf("FirstCharge/root/bk_2/title")));
    // A tap near the corner puts the tooltip away before the panel's own exit is tapped.
    TapAt({5, 5});
    Tap("FirstCharge/root/exit");
    EXPECT_FALSE(IsShown("FirstCharge"));
}

}  // namespace
