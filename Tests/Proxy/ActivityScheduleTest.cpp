/*
 * Checks how an activity's schedule is sorted into a kind and whether it is open at a given
 * moment. The hour and weekday come from the C library's local time, so the fixture sets the TZ
 * variable before each test and clears it afterwards; one test switches to another zone on the
 * way.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "Proxy/Activity/ActivitySchedule.h"

namespace {

using namespace ActivitySchedule;

// Saturday 1 June 2024, 12:00 UTC.
constexpr uint32_t kSaturdayNoon = 1'717'243'200;
constexpr uint32_t kHour = 3600;

class ActivityScheduleTest : public testing::Test {
protected:
    // tzset makes the C library read TZ again. Without a fixed zone, the expected hours would
    // depend on the machine.
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }

    // Days are Unix seconds, times are hours of the day with fractions, and weeks is a string of
    // weekday digits with 0 for Sunday.
    static pb::ActivityTimeInfo Schedule(int beginDay, int endDay, double from, double to, const char* weeks) {
        pb::ActivityTimeInfo time;
        time.set_begin_day(beginDay);
        time.set_end_day(endDay);
        time.set_begin_time(from);
        time.set_end_time(to);
        time.set_opened_weeks(weeks);
        return time;
    }
};

TEST_F(ActivityScheduleTest, TheKindDecidesWhatIsLookedAt) {
    struct Case {
        pb::ActivityTimeInfo time;
        Kind kind;
        uint32_t now;
        bool open;
    };
    // The last second of a date range still counts: noon + 10 is open and noon + 11 is not. A
    // begin day without an end day is dated but closed, while an end day alone is ignored. Noon
    // plus 48 hours is a Monday, which "06" leaves out.
    const Case cases[] = {
        {Schedule(0, 0, 0, 0, ""), Kind::AlwaysOpen, kSaturdayNoon, true},
        {Schedule(kSaturdayNoon, kSaturdayNoon + 10, 0, 0, ""), Kind::Dated, kSaturdayNoon, true},
        {Schedule(kSaturdayNoon, kSaturdayNoon + 10, 0, 0, ""), Kind::Dated, kSaturdayNoon + 10, true},
        {Schedule(kSaturdayNoon, kSaturdayNoon + 10, 0, 0, ""), Kind::Dated, kSaturdayNoon + 11, false},
        {Schedule(kSaturdayNoon, 0, 0, 0, ""), Kind::Dated, kSaturdayNoon, false},
        // A date range is all that counts, whatever the hours.
        {Schedule(kSaturdayNoon, kSaturdayNoon + 10, 1, 2, "1"), Kind::Dated, kSaturdayNoon, true},
        {Schedule(0, 0, 11.5, 12, ""), Kind::Hourly, kSaturdayNoon, true},
        {Schedule(0, 0, 12.25, 13, ""), Kind::Hourly, kSaturdayNoon, false},
        {Schedule(0, 0, 11, 13, "135"), Kind::Hourly, kSaturdayNoon, false},
        {Schedule(0, 0, 0, 0, "06"), Kind::Weekly, kSaturdayNoon, true},
        {Schedule(0, 0, 0, 0, "06"), Kind::Weekly, kSaturdayNoon + 48 * kHour, false},
        {Schedule(0, 1, 0, 0, ""), Kind::Weekly, kSaturdayNoon, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KindOf(c.time), c.kind) << c.time.ShortDebugString();
        EXPECT_EQ(IsOpenNow(c.time, c.now), c.open) << c.time.ShortDebugString() << " at " << c.now;
    }
}

TEST_F(ActivityScheduleTest, TheDeviceTimeZoneGivesTheHourAndTheWeekday) {
    // In TZ the sign is reversed: -5:45 lies east of Greenwich, so midnight UTC is 05:45 there.
    setenv("TZ", "NPT-5:45", 1);
    tzset();
    const auto local = LocalTimeOf(kSaturdayNoon + 12 * kHour);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->weekday, 0);  // Sunday 05:45 there.
    EXPECT_FLOAT_EQ(static_cast<float>(local->hour), 5.75f);
    EXPECT_TRUE(IsOpenNow(Schedule(0, 0, 5.5, 6, "0"), kSaturdayNoon + 12 * kHour));
}

TEST_F(ActivityScheduleTest, TimeLeftCountsWholeMinutes) {
    // The hour of the day is in single precision, as `LocalTimeOf` gives it.
    const double twentyPastTen = 10.f + 20.f / 60.f;
    // From 10:20 to 12:00 is 100 minutes, or 6000 seconds. The single-precision hour is slightly
    // off, and whole minutes hide that.
    EXPECT_EQ(SecondsBetween(twentyPastTen, 12), 6000u);
    EXPECT_EQ(SecondsBetween(twentyPastTen, 11), 2400u);
    // A huge end is cut to one day, and an end before the start gives 0 instead of wrapping round.
    EXPECT_EQ(SecondsBetween(0, 1e300), 24 * 3600u);
    EXPECT_EQ(SecondsBetween(12, 11), 0u);
    EXPECT_TRUE(MatchesWeekday("", 3));
    EXPECT_FALSE(MatchesWeekday("135", 0));
}

}  // namespace
