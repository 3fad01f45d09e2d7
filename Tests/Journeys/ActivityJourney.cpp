/*
 * Plays the event panel as a player would, through its widgets, and checks both what the panel
 * shows and which requests the client sends. Expected hours are local, so the fixture fixes the
 * time zone before each test and clears it afterwards. A test that depends on the hour moves the
 * clock and sets the schedule first, then enters the world and opens the panel. Row paths name
 * positions, not events: once the list is sorted anew, the same path stands for another event.
 */
#include <cstdlib>
#include <ctime>

#include "ProtoCommon/ProtoActivity.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Server/Rules/ActivityRules.h"
#include "Tests/Journeys/RewardSteps.h"

namespace {

class ActivityJourney : public RewardSteps {
protected:
    static constexpr std::string_view kGo = "Activity/bg/fenceroot/fun";

    // In the table.
    static constexpr int kMorningDrill = 1;
    static constexpr int kLanternParade = 2;

    void SetUp() override {
        // Nine hours ahead of the clock of the machine: the schedule follows the time zone of the device.
        setenv("TZ", "JST-9", 1);
        // In a POSIX zone string the offset is what is added to local time to reach UTC, so -9
        // lies east of it. The change has to be taken up here, because localtime_r, which
        // AdvanceTo uses, need not read TZ again by itself.
        tzset();
    }
    void TearDown() override {
        // The environment belongs to the whole process, so without this the zone would leak into
        // the tests that run next.
        unsetenv("TZ");
        tzset();
    }

    static std::string Row(int index, std::string_view part = "") {
        std::string path = "Activity/bg/fenceroot/activitys/" + std::to_string(index);
        return part.empty() ? path : path + "/" + std::string(part);
    }
    static std::string Tab(int page) { return "Activity/bg/pagebk/page" + std::to_string(page); }

    /// Steps the server's clock on to the next time of day, in local time.
    void AdvanceTo(int hour, int minute) {
        const std::time_t now = GetGame().GetClock().Time();
        std::tm local{};
        localtime_r(&now, &local);
        const int since = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
        // Adding a day before the remainder keeps the step between 0 and 86399 seconds, so the
        // clock never goes back. From 15:00 to 10:20 it is 37200 - 54000 + 86400 = 69600 seconds,
        // which ends on the next day.
        GetGame().Advance((hour * 3600 + minute * 60 - since + 86400) % 86400);
    }

    // Times are hours of the day with a fraction: 9.5 is shown as 09:30.
    void Reschedule(int id, double from, double to) {
        pb::ActivityTimeInfo schedule;
        schedule.set_id(id);
        schedule.set_begin_time(from);
        schedule.set_end_time(to);
        GetGame().Get<Server::ActivityRules>().SetSchedule(schedule);
    }

    void Open() {
        Tap(kActivityButton);
        ASSERT_TRUE(IsShown(Row(0)));
    }
};

TEST_F(ActivityJourney, EventsAreGroupedByTheServersClockInTheLocalTimeZone) {
    Hero({.name = "Wren", .level = 10});
    AdvanceTo(10, 20);
    Reschedule(kLanternParade, 9.5, 11);
    // At 10:20 the parade has 40 minutes left and the drill is 40 minutes away. The running event
    // comes first, although its id is the higher one.
    Reschedule(kMorningDrill, 11, 12);
    EnterWorld();
    Open();

    EXPECT_EQ(TextOf(Row(0, "name")), "Lantern Parade");
    EXPECT_EQ(TextOf(Row(0, "hint")), "Ends in 40 min");
    EXPECT_EQ(TextOf(Row(0, "open")), "09:30-11:00");
    EXPECT_EQ(TextOf(Row(0, "times")), "0/1 today");
    EXPECT_EQ(TextOf(Row(0, "level")), "5");
    EXPECT_EQ(TextOf(Row(1, "name")), "Morning Drill");
    EXPECT_EQ(TextOf(Row(1, "hint")), "Opens in 40 min");
    EXPECT_TRUE(HasCaution(Tab(0)));
    EXPECT_FALSE(Find(Row(0)).IsBright()) << "the first row is selected";
    for (const int row : {0, 1}) EXPECT_GE(ContrastOf(Row(row, "hint")), 4.5) << TextOf(Row(row, "hint"));
    EXPECT_THAT(TextsOf("Activity/bg/fenceroot/content"),
                Contains("Carry a lantern through the streets of the town with its folk."))
        << "the about text names no hours of its own, which the open hours beside it would contradict";
    EXPECT_EQ(TextOf(kGo), "Join");
    Shot("activity_panel");

    Tap(Row(1));
    EXPECT_EQ(TextOf(kGo), "Take");
    Tap(kGo);
    EXPECT_THAT(Toasts(), ElementsAre("This event is not open now."));
    // The client itself turns the tap down; the server is not asked.
    EXPECT_THAT(Sent<pb::RequestTakeActivityAward>(), IsEmpty());
    Tap("Activity/bg/fenceroot/content/slot");
    EXPECT_EQ(TextOf("ItemView/bk/name"), "Small Healing Potion");
    CloseTooltip();

    Tap(Row(0));
    const int pouches = CountInBag(Server::Item::kCoinPouch);
    Tap(kGo);
    ASSERT_THAT(Sent<pb::RequestJoinActivity>(), SizeIs(1));
    EXPECT_EQ(Sent<pb::RequestJoinActivity>()[0].type(), 2);
    EXPECT_EQ(Sent<pb::RequestJoinActivity>()[0].id(), kLanternParade);
    EXPECT_EQ(CountInBag(Server::Item::kCoinPouch), pouches + 1);
}

TEST_F(ActivityJourney, AnAwardIsTakenUntilItIsUsedUpAndTheTabIsRemembered) {
    EnterWorld();
    Open();
    Tap(Tab(1));
    EXPECT_EQ(TextOf(Row(0, "name")), "Harvest Festival");
    EXPECT_EQ(TextOf(Row(1, "name")), "Market Day");
    EXPECT_EQ(TextOf(Row(1, "open")), "On Earthday all day");

    const int stones = CountInBag(Server::Item::kForgeStone);
    // Each tap brings two stones. The third uses the event up, which moves it below Market Day and
    // ends its selection.
    for (int i = 0; i < 3; ++i) Tap(kGo);
    EXPECT_EQ(CountInBag(Server::Item::kForgeStone), stones + 6);
    EXPECT_EQ(TextOf(Row(0, "name")), "Market Day");
    EXPECT_EQ(TextOf(Row(1, "name")), "Harvest Festival");
    EXPECT_EQ(TextOf(Row(1, "times")), "3/3 today");
    EXPECT_THAT(TextsOf("Activity/bg/fenceroot/content"), Contains(HasSubstr("Traders from every realm")))
        << "what is used up gives its place to the first of the list";
    Tap(Row(1));
    EXPECT_FALSE(IsShown(kGo));
    Wait(2);
    Shot("activity_list_fence");

    Tap("Activity/bg/exit");
    LogOut();
    EnterWorld();
    Open();
    EXPECT_FALSE(Find(Tab(1)).IsBright()) << "the tab that is listed is lit";
    EXPECT_TRUE(Find(Tab(0)).IsBright());
    EXPECT_EQ(TextOf(Row(0, "name")), "Market Day");

    Tap(Tab(2));
    EXPECT_EQ(TextOf(Row(0, "name")), "Tales of the Vale");
    EXPECT_EQ(TextOf(Row(0, "times")), "No limit");
    EXPECT_FALSE(IsShown(kGo)) << "a tale has nothing to join";
    Shot("activity_list_fence_tales");
}

TEST_F(ActivityJourney, ATabWithoutEventsDescribesNothing) {
    EnterWorld();
    pb::ResponseGetActivityList onlyTheDrill;
    onlyTheDrill.add_timeinfos()->set_id(kMorningDrill);
    // Queued before the panel opens, so that its request for the list gets this answer. The entry
    // carries just an id, yet the row below shows a name.
    GetServer().AnswerNext(pb::MSG_ACTIVITY, pb::OP_ACTIVITY_GET_LIST, onlyTheDrill);
    Open();
    EXPECT_EQ(TextOf(Row(0, "name")), "Morning Drill");
    EXPECT_THAT(TextsOf("Activity/bg/fenceroot/activitys"), Not(Contains("Lantern Parade")));
    EXPECT_TRUE(IsShown(kGo));

    Tap(Tab(1));
    EXPECT_THAT(TextsOf("Activity/bg/fenceroot/activitys"), IsEmpty());
    EXPECT_TRUE(IsShown("Activity/bg/fenceroot/empty"));
    EXPECT_THAT(TextsOf("Activity/bg/fenceroot/content"), IsEmpty());
    EXPECT_FALSE(IsShown(kGo));
    Shot("activity_list_fence_empty");
}

}  // namespace
