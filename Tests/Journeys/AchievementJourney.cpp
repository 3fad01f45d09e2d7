/*
 * Plays through the achievement window: earning an award, claiming it, failing to claim it with a
 * full bag, the order of the rows and the tab shown on return. The helpers read the window by
 * widget paths and the server's record by id, so a test can check both sides of a claim. Hero,
 * money and bag are set before EnterWorld, and progress then starts from them. One test pushes
 * handmade answers to the client instead, to show states that play would not easily reach.
 */
#include <limits>

#include "Engine/Widgets/LoadingBar.h"
#include "ProtoCommon/ProtoAchievement.pb.h"
#include "Server/Rules/AchievementRules.h"
#include "Tests/Journeys/ItemSteps.h"
#include "UI/Achievement/AchievementPanel.h"

namespace {

namespace Item = Server::Item;

constexpr int kSlime = 1001;
// 101 and 102 are two stages of one chain and share the title "Rising Lantern"; their targets,
// level 5 and level 15, tell them apart.
constexpr int kRisingLantern = 101, kRisingLanternAgain = 102, kKeeperOfTheVale = 111, kMonsterHunter = 201,
              kFullPurse = 401;

class AchievementJourney : public ItemSteps {
protected:
    static std::string Row(int row, std::string_view child) {
        return fmt::format("Achievement/fenceroot/achievements/{}/{}", row, child);
    }
    static std::string Tab(int page) { return fmt::format("Achievement/bg/pagebk/page{}", page); }

    /// The titles of the shown list, from the top.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        const Widget& list = Find("Achievement/fenceroot/achievements");
        // Rows are named by their index, so the number of titles found so far is the name of the
        // next row: after two titles it looks for "2". The list ends at the first row that is
        // missing or disabled.
        while (const Widget* row = list.FindChild(std::to_string(titles.size()))) {
            if (!row->IsEnabled()) break;
            titles.push_back(row->FindChild("title")->ShownText());
        }
        return titles;
    }
    /// What the right of a row shows: its progress, "Claim" or "Claimed".
    std::string StateOf(int row) {
        // The order matters: the progress text is read only when neither the claim button nor the
        // claimed mark is shown.
        if (IsShown(Row(row, "get"))) return TextOf(Row(row, "get"));
        if (IsShown(Row(row, "take"))) return "Claimed";
        return TextOf(Row(row, "barvalue"));
    }
    /// -1 without a record.
    int ServerState(int id) {
        const pb::AchievementData* record = GetGame().Get<Server::AchievementRules>().Record(Hero(), id);
        return record ? record->state() : -1;
    }

    void DefeatASlime() {
        GoTo(kMeadow);
        // With the other monsters gone, the summoned slime is the one that gets fought.
        ClearMonsters();
        Tap(kAutoPlaySwitch);
        Server::Monster& slime = Summon(kSlime, {200, 0});
        // With a single hit point left, any damage ends the fight.
        slime.hp = 1;
        TapUnit(KeyOf(slime));
        Tap(kInteractionButton);
        // The wait is for the server's record, which the window follows. It suits a hero whose
        // first Monster Hunter stage is still open, since a claimed stage is CLOSED and would not
        // meet it.
        WaitUntil([&] { return ServerState(kMonsterHunter) == pb::AchievementData::COMPLETED; });
        Settle();
    }
};

TEST_F(AchievementJourney, AVictoryEarnsAnAwardThatGoesIntoTheBag) {
    // The bag starts empty, so the three potions counted at the end can only come from the award.
    PackBag({});
    EnterWorld();
    EXPECT_FALSE(HasCaution(kAchievementButton));
    Tap(kAchievementButton);
    // The tab that is chosen is the one that is not bright.
    EXPECT_TRUE(!Find(Tab(AchievementPanel::PAGE_GROWTH)).IsBright());
    EXPECT_THAT(Titles(), ElementsAre("Rising Lantern", "Keeper of the Vale"));
    EXPECT_EQ(TextOf(Row(0, "target")), "Reach level 5.");
    EXPECT_EQ(StateOf(0), "1/5");
    EXPECT_EQ(TextOf(Row(0, "item/slot/text1")), "5");
    Tap(Tab(AchievementPanel::PAGE_EXPLORATION));
    EXPECT_EQ(TextOf(Row(0, "target")), "Clear Dewdrop Meadow of 20 monsters.");
    EXPECT_EQ(StateOf(0), "0/20");
    Tap(Tab(AchievementPanel::PAGE_WEALTH));
    EXPECT_EQ(StateOf(0), "50000/100000");
    Shot("achievement_panel");
    Tap("Achievement/bg/exit");

    DefeatASlime();
    EXPECT_TRUE(HasCaution(kAchievementButton));
    Tap(kAchievementButton);
    // The window comes back on the tab it showed.
    EXPECT_TRUE(!Find(Tab(AchievementPanel::PAGE_WEALTH)).IsBright());
    EXPECT_TRUE(HasCaution(Tab(AchievementPanel::PAGE_BATTLE)));
    EXPECT_FALSE(HasCaution(Tab(AchievementPanel::PAGE_GROWTH)));
    Tap(Tab(AchievementPanel::PAGE_EXPLORATION));
    // One victory counts for two achievements: it is the first of 20 in the meadow and completes
    // the first stage of Monster Hunter.
    EXPECT_EQ(StateOf(0), "1/20");
    Tap(Tab(AchievementPanel::PAGE_BATTLE));
    EXPECT_THAT(Titles(), ElementsAre("Monster Hunter"));
    EXPECT_EQ(StateOf(0), "Claim");
    Shot("achievement_list_fence");

    Tap(Row(0, "item/slot"));
    EXPECT_TRUE(IsShown("ItemView"));
    CloseTooltip();
    Tap(Row(0, "get"));
    EXPECT_EQ(CountInBag(Item::kHealingPotion), 3);
    EXPECT_EQ(ServerState(kMonsterHunter), pb::AchievementData::CLOSED);
    // The next stage takes the chain's place, with the victory already counted.
    EXPECT_THAT(Titles(), ElementsAre("Monster Hunter"));
    EXPECT_EQ(StateOf(0), "1/50");
    EXPECT_FALSE(HasCaution(Tab(AchievementPanel::PAGE_BATTLE)));
    EXPECT_FALSE(HasCaution(kAchievementButton));
}

// Every stage under way counts what the hero has done so far, the one that a claim opens too.
TEST_F(AchievementJourney, ProgressCountsTheLevelAlreadyReached) {
    // Level 12 is past the first target, 5, but short of the chain's next, 15, and of the other
    // achievement's 50. The claim therefore opens a stage that is still under way.
    Hero({.name = "Wren", .level = 12});
    PackBag({});
    EnterWorld();
    Tap(kAchievementButton);
    EXPECT_THAT(Titles(), ElementsAre("Rising Lantern", "Keeper of the Vale"));
    EXPECT_EQ(StateOf(0), "Claim");
    EXPECT_EQ(StateOf(1), "12/50");
    Tap(Row(0, "get"));
    // The titles stay the same although the first row now shows another stage, so the target has
    // to prove the change.
    EXPECT_THAT(Titles(), ElementsAre("Rising Lantern", "Keeper of the Vale"));
    EXPECT_EQ(TextOf(Row(0, "target")), "Reach level 15.");
    EXPECT_EQ(StateOf(0), "12/15");
    EXPECT_EQ(StateOf(1), "12/50");
}

TEST_F(AchievementJourney, AFullBagKeepsTheAwardWaiting) {
    // This is more than the 100000 that the first Full Purse stage asks for, so its award waits
    // from the start.
    Hero().base.set_money(200000);
    PackBag({});
    // Swords are given until one is refused, which fills the bag whatever its size.
    while (Items().Give(Hero(), Item::kSword)) {
    }
    EnterWorld();
    Tap(kAchievementButton);
    Tap(Tab(AchievementPanel::PAGE_WEALTH));
    ASSERT_EQ(StateOf(0), "Claim");
    Tap(Row(0, "get"));
    EXPECT_THAT(Toasts(), Contains(HasSubstr("bag")));
    EXPECT_EQ(StateOf(0), "Claim");
    // The refusal must leave the record COMPLETED on the server too, or the award would be lost
    // once there is room again.
    EXPECT_EQ(ServerState(kFullPurse), pb::AchievementData::COMPLETED);
}

TEST_F(AchievementJourney, AChainShowsOneStageAndAFinishedChainItsLastClaimedOne) {
    Hero({.name = "Wren", .level = 12});
    EnterWorld();
    Tap(kAchievementButton);
    const auto record = [](int id, pb::AchievementData::State state, int num) {
        pb::AchievementData data;
        data.set_id(id);
        data.set_state(state);
        data.set_num(num);
        return data;
    };
    // The answer goes straight to the client, so its records need not agree with what the server
    // holds for this hero.
    const auto push = [&](std::initializer_list<pb::AchievementData> records) {
        pb::ResponseGetAchievementList answer;
        for (const pb::AchievementData& data : records) *answer.add_achievements() = data;
        Push(pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_GET_LIST, answer);
    };

    // The first stage is claimed and the next has no record: it stays hidden, and the claimed one closes the list.
    push({record(kRisingLantern, pb::AchievementData::CLOSED, 5),
          record(kKeeperOfTheVale, pb::AchievementData::UNCOMPLETE, 12)});
    EXPECT_THAT(Titles(), ElementsAre("Keeper of the Vale", "Rising Lantern"));
    EXPECT_EQ(StateOf(0), "12/50") << "the hero's own level";
    EXPECT_EQ(StateOf(1), "Claimed");
    EXPECT_EQ(TextOf(Row(1, "target")), "Reach level 5.");
    Shot("achievement_list_fence_claimed");

    // A stage whose award waits goes first; one under way shows beyond its target, with a full bar.
    push({record(kRisingLantern, pb::AchievementData::CLOSED, 5),
          record(kRisingLanternAgain, pb::AchievementData::COMPLETED, 15),
          record(kKeeperOfTheVale, pb::AchievementData::UNCOMPLETE, 70)});
    EXPECT_THAT(Titles(), ElementsAre("Rising Lantern", "Keeper of the Vale"));
    EXPECT_EQ(StateOf(0), "Claim");
    // Both stages of the chain have records here, and the row shows the one that waits, with
    // target 15, and not the claimed one with target 5.
    EXPECT_EQ(TextOf(Row(0, "target")), "Reach level 15.");
    EXPECT_EQ(StateOf(1), "70/50");
    EXPECT_TRUE(HasCaution(Tab(AchievementPanel::PAGE_GROWTH)));

    // A claim answered for an achievement with no record changes nothing.
    pb::ResponseTakeAchievementAward taken;
    taken.set_id(999);
    Push(pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_TAKE_AWARD, taken);
    EXPECT_EQ(StateOf(0), "Claim");

    push({record(kKeeperOfTheVale, pb::AchievementData::UNCOMPLETE, 20)});
    // The row is still the second, although only this record was sent. 20 of 50 makes 40 percent.
    EXPECT_EQ(static_cast<LoadingBar&>(Find(Row(1, "bar"))).Percent(), 40);

    // A count far beyond any target fills the bar and no more.
    push({record(kKeeperOfTheVale, pb::AchievementData::UNCOMPLETE, std::numeric_limits<int>::max())});
    EXPECT_EQ(StateOf(1), "2147483647/50");
    EXPECT_EQ(static_cast<LoadingBar&>(Find(Row(1, "bar"))).Percent(), 100);
}

TEST_F(AchievementJourney, TheWindowComesBackOnTheLastTabAfterALogout) {
    EnterWorld();
    Tap(kAchievementButton);
    Tap(Tab(AchievementPanel::PAGE_WEALTH));
    Tap("Achievement/bg/exit");
    OpenMenu(kSettingsMenu);
    Tap("System/bg/changerole");
    Tap("SelectRole/bg/go");
    // The main screen alone is not enough, since the loading screen may still be shown with it.
    WaitUntil([] { return IsShown("Main") && !IsShown("Loading"); });

    Tap(kAchievementButton);
    EXPECT_FALSE(Find(Tab(AchievementPanel::PAGE_WEALTH)).IsBright());
    EXPECT_TRUE(Find(Tab(AchievementPanel::PAGE_GROWTH)).IsBright());
    // The list has to match the tab as well: it holds the wealth achievement and not the two of
    // the growth tab.
    EXPECT_THAT(Titles(), ElementsAre("Full Purse"));
}

}  // namespace
