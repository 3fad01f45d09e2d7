/*
 * Plays through the awards for time spent online and for time spent away. The online tests follow
 * one award from its countdown to the bag, then push server states that differ from what the
 * server itself holds, to see how the client treats a refused or unanswered take. The offline test
 * moves the game's clock while the character is logged out and compares the report with the purse.
 * Results are read from widgets, toasts, the bag and the character's money.
 */
#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "ProtoCommon/ProtoOnlineRewards.pb.h"
#include "Tests/Journeys/RewardSteps.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"

namespace {

class RewardJourney : public RewardSteps {
protected:
    static constexpr std::string_view kCountdown = "Main/btn4/time";

    // Cards count from 0 while the server's award ids count from 1: id 1 is card 0.
    static std::string Card(int index, std::string_view part) {
        return "OnlineAward/root/bk" + std::to_string(index) + "/" + std::string(part);
    }
};

TEST_F(RewardJourney, TheOnlineCountdownTurnsIntoAnAwardInTheBag) {
    EnterWorld();
    // The first award takes a minute; the pattern leaves room for the seconds that entering the
    // world uses up.
    EXPECT_THAT(TextOf(kCountdown), testing::MatchesRegex("00:5[0-9]|01:00"));
    Shot("main_panel_online_countdown");
    EXPECT_FALSE(HasCaution(kOnlineAwardButton));
    Tap(kOnlineAwardButton);
    EXPECT_EQ(TextOf(Card(0, "title")), "1 min online");
    EXPECT_TRUE(IsShown(Card(0, "get")));
    EXPECT_FALSE(Find(Card(0, "get")).IsTouchable());
    Tap("OnlineAward/root/exit");

    // Logging out while it counts neither stops it for good nor loses the time already spent.
    Wait(20);
    LogOut();
    Wait(5);
    EXPECT_EQ(UIAdmin::FindPanel<MainPanel>(), nullptr) << "nothing counts down behind the login screen";
    EnterWorld();
    EXPECT_THAT(TextOf(kCountdown), testing::MatchesRegex("00:[34][0-9]"));

    // The caution mark takes the countdown's place once the award is due.
    WaitUntil([] { return HasCaution(kOnlineAwardButton); }, 45);
    EXPECT_FALSE(IsShown(kCountdown));
    Tap(kOnlineAwardButton);
    EXPECT_TRUE(Find(Card(0, "get")).IsTouchable());
    EXPECT_FALSE(Find(Card(1, "get")).IsTouchable());
    EXPECT_TRUE(IsShown(Card(1, "get")));
    Shot("online_award_panel");

    // Counted just before the take, so the difference of three comes from the award alone.
    const int potions = CountInBag(Server::Item::kHealingPotion);
    Tap(Card(0, "get"));
    EXPECT_EQ(CountInBag(Server::Item::kHealingPotion), potions + 3);
    EXPECT_THAT(Toasts(), Contains(kAwardReceived));
    EXPECT_EQ(TextOf(Card(0, "gettag")), "Taken");
    EXPECT_FALSE(IsShown(Card(0, "get")));
    EXPECT_FALSE(Find(Card(1, "get")).IsTouchable());
    EXPECT_FALSE(HasCaution(kOnlineAwardButton));
    Tap(Card(1, "award/slot"));
    EXPECT_EQ(TextOf("ItemView/bk/name"), "Small Mana Potion");
    CloseTooltip();
    Tap("OnlineAward/root/exit");
    Wait(1);
    // The second award runs for four minutes from the take, and a little over a second has gone.
    EXPECT_THAT(TextOf(kCountdown), testing::MatchesRegex("03:5[0-9]"));
}

TEST_F(RewardJourney, ATakeThatIsRefusedIsNoSuccess) {
    EnterWorld();
    Tap(kOnlineAwardButton);
    // The client believes the award is due; the server refuses, and its answer names the same award.
    pb::NotifyOnlineRewardsUpdateInfo due;
    // With no remaining time set, the client shows the award as due at once.
    due.mutable_data()->set_id(1);
    Push(pb::MSG_ONLINE_REWARDS, pb::OP_ONLINE_REWARDS_UPDATE_INFO, due);
    EXPECT_TRUE(HasCaution(kOnlineAwardButton));
    Tap(Card(0, "get"));
    // The exact match also rules out the message of success. The server's answer brings back the
    // true state, so the button goes dead and the countdown returns.
    EXPECT_THAT(Toasts(), ElementsAre("That award is not due to you yet."));
    EXPECT_FALSE(Find(Card(0, "get")).IsTouchable());
    EXPECT_FALSE(HasCaution(kOnlineAwardButton));
    EXPECT_THAT(TextOf(kCountdown), testing::MatchesRegex("00:5[0-9]"));

    // A take that is never answered is forgotten with the session: the next state is no answer to it.
    Push(pb::MSG_ONLINE_REWARDS, pb::OP_ONLINE_REWARDS_UPDATE_INFO, due);
    // Held before the tap, so the take is still unanswered when the session ends.
    GetServer().Hold(pb::MSG_ONLINE_REWARDS, pb::OP_ONLINE_REWARDS_TAKE_AWARD);
    Tap(Card(0, "get"));
    Tap("OnlineAward/root/exit");
    LogOut();
    // Old toasts must be gone before the check that the next state brings none.
    WaitUntil([] { return Toasts().empty(); });
    EnterWorld();
    pb::NotifyOnlineRewardsUpdateInfo next;
    // A move on to award 2 is just what a successful take of award 1 would bring, so a client
    // still waiting for its answer would announce an award.
    next.mutable_data()->set_id(2);
    next.mutable_data()->set_time(240);
    Push(pb::MSG_ONLINE_REWARDS, pb::OP_ONLINE_REWARDS_UPDATE_INFO, next);
    EXPECT_THAT(Toasts(), IsEmpty());

    Tap(kOnlineAwardButton);
    pb::NotifyOnlineRewardsUpdateInfo allTaken;
    // The flag alone marks the whole set as taken, up to the fifth card, and once the window is
    // closed its button is gone from the screen.
    allTaken.mutable_data()->set_flag(true);
    Push(pb::MSG_ONLINE_REWARDS, pb::OP_ONLINE_REWARDS_UPDATE_INFO, allTaken);
    EXPECT_EQ(TextOf(Card(4, "gettag")), "Taken");
    EXPECT_FALSE(IsShown(Card(0, "get")));
    Tap("OnlineAward/root/exit");
    EXPECT_FALSE(IsShown(kOnlineAwardButton));
}

TEST_F(RewardJourney, TheTimeAwayIsReportedAndTakenOnce) {
    EnterWorld();
    LogOut();
    // Two hours in seconds. The 120 minutes give 240 monsters at two a minute, 960 experience at
    // four each and 720 copper at three each.
    GetGame().Advance(2 * 60 * 60);
    EnterWorld();
    ASSERT_TRUE(IsShown("OfflineReward"));
    EXPECT_EQ(TextOf("OfflineReward/bg/txt_time"), "Time away: 2 h");
    EXPECT_EQ(TextOf("OfflineReward/bg/txt_time_max"), "Rewards are counted for up to 8 h.");
    EXPECT_EQ(TextOf("OfflineReward/bg/txt_mon"), "Monsters defeated: 240");
    EXPECT_EQ(TextOf("OfflineReward/bg/txt_exp"), "Experience: 960");
    EXPECT_EQ(TextOf("OfflineReward/bg/ext_money"), "Copper: 720");
    Shot("offline_award_panel");

    // Read after the report has come up and before the take, so the difference is the reward
    // alone.
    const auto money = GetGame().GetProperty(Hero(), pb::EMoney);
    Tap("OfflineReward/bg/take");
    EXPECT_FALSE(IsShown("OfflineReward"));
    EXPECT_EQ(GetGame().GetProperty(Hero(), pb::EMoney), money + 720);

    // A short absence brings nothing.
    LogOut();
    GetGame().Advance(10 * 60);
    EnterWorld();
    EXPECT_FALSE(IsShown("OfflineReward"));
}

}  // namespace
