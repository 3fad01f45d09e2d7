#include "ProtoCommon/ProtoDailySign.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Tests/Journeys/RewardSteps.h"

namespace {

class SignInJourney : public RewardSteps {
protected:
    static constexpr std::string_view kGet = "DailySign/bg/get";
    static constexpr std::string_view kTimes = "DailySign/bg/times";

    static std::string Cell(int day) { return "DailySign/bg/awards/" + std::to_string(day - 1); }
    static bool IsSigned(int day) { return IsShown(Cell(day) + "/gettag"); }
    static bool IsToday(int day) { return IsShown(Cell(day) + "/signtag"); }

    void PushState(int day, bool canSign) {
        pb::NotifyDailySignUpdateInfo state;
        state.mutable_data()->set_id(day);
        state.set_can_sign(canSign);
        Push(pb::MSG_DAILY_SIGN, pb::OP_DAILY_SIGN_UPDATE_INFO, state);
    }
};

TEST_F(SignInJourney, EachDayIsSignedOnceAndItsAwardGoesIntoTheBag) {
    EnterWorld();
    EXPECT_TRUE(HasCaution(kDailySignButton));
    Tap(kDailySignButton);
    EXPECT_EQ(TextOf(kTimes), "0/30");
    EXPECT_TRUE(IsToday(1));
    EXPECT_FALSE(IsSigned(1));
    EXPECT_TRUE(IsShown(Cell(30) + "/award/slot/icon"));
    Shot("daily_sign_panel");

    const int potions = CountInBag(Server::Item::kHealingPotion);
    Tap(kGet);
    EXPECT_EQ(CountInBag(Server::Item::kHealingPotion), potions + 5);
    EXPECT_THAT(Toasts(), Contains(kAwardReceived));
    EXPECT_EQ(TextOf(kTimes), "1/30");
    EXPECT_TRUE(IsSigned(1));
    EXPECT_FALSE(IsToday(2));
    EXPECT_FALSE(Find(kGet).IsTouchable());
    EXPECT_FALSE(HasCaution(kDailySignButton));
    WaitUntil([] { return Toasts().empty(); });
    Shot("daily_sign_panel_signed");

    // The rim of a cell names the day's award, as its slot does.
    TapRim(Cell(3));
    EXPECT_EQ(TextOf("ItemView/bk/name"), "Rough Forge Stone");
    CloseTooltip();
    Tap(Cell(2) + "/award/slot");
    EXPECT_EQ(TextOf("ItemView/bk/name"), "Small Mana Potion");
    CloseTooltip();

    GetGame().Advance(24 * 60 * 60);
    Settle();
    EXPECT_TRUE(HasCaution(kDailySignButton));
    EXPECT_TRUE(IsToday(2));
    EXPECT_TRUE(Find(kGet).IsTouchable());
    EXPECT_THAT(Toasts(), Not(Contains(kAwardReceived)));
}

TEST_F(SignInJourney, OnlyASignThatMovesTheDayOnIsCalledASuccess) {
    EnterWorld();
    Tap(kDailySignButton);
    // The client believes in a day that the server does not.
    PushState(3, true);
    Tap(kGet);
    EXPECT_THAT(Toasts(), ElementsAre("That is not the next day to sign in for."));
    EXPECT_EQ(TextOf(kTimes), "0/30");
    EXPECT_TRUE(IsToday(1));

    // A sign that is never answered is forgotten with the session. Had it been kept, the server's day 1 at the next
    // entry would read as the day after the 30th that was sent.
    PushState(30, true);
    GetServer().Hold(pb::MSG_DAILY_SIGN, pb::OP_DAILY_SIGN_SIGN);
    Tap(kGet);
    Tap("DailySign/bg/exit");
    LogOut();
    WaitUntil([] { return Toasts().empty(); });
    EnterWorld();
    EXPECT_TRUE(HasCaution(kDailySignButton));
    EXPECT_THAT(Toasts(), IsEmpty());
}

}  // namespace
