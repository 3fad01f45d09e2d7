/*
 * Checks how numbers, durations, dates and weekdays are put into words, with a table of made-up
 * texts. The fixture writes that table to a temporary content directory and points the engine at
 * it before a test body runs. As a text is its own id in brackets, "10<345>" shows both which text
 * was picked and where it went.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Files.h"
#include "Store/TableWriter.h"
#include "Store/Texts.h"
#include "Store/Wording.h"
#include "Tests/Support/TempDir.h"

namespace UtilityHelper {
namespace {

/// Text 0 is empty, and each other text is its own number in angle brackets.
class Wording : public testing::Test {
protected:
    Wording() {
        std::vector<Store::Texts_CN_Info> texts(1);
        for (int id = 1; id < 400; ++id) texts.push_back({id, format("<%d>", id)});
        m_Content.Write("Stores/texts_cn_info_c.dat", Store::WriteTable(texts));
        Engine::Files::SetContentDir(m_Content.Path());
    }
    // GoogleTest makes a new fixture for each test, so what the singletons hold is let go here,
    // while the content directory still exists.
    ~Wording() override { Vek::getSingletonRleaser().Release(); }

private:
    TempDir m_Content;
};

TEST_F(Wording, AnEmptyTextIsLikeAMissingOne) {
    EXPECT_STREQ(TextById(7), "<7>");
    EXPECT_EQ(TextById(0), nullptr);
    EXPECT_EQ(TextById(400), nullptr);
}

TEST_F(Wording, AUnitIsUsedOnlyOnceItIsExceeded) {
    EXPECT_EQ(formatNumber(99999), "99999");
    EXPECT_EQ(formatNumber(109999), "10<345>");

    const std::pair<unsigned, const char*> durations[] = {
        {60, "60<96>"},    {61, "1<95>"},    {3600, "60<95>"},      {3601, "1<94>"},
        {86400, "24<94>"}, {86401, "1<93>"}, {31536000, "365<93>"}, {31536001, "1<92>"},
    };
    for (const auto& [seconds, text] : durations) EXPECT_EQ(stringTime(seconds), text);

    // These texts carry no unit, so the colour alone tells 60 seconds from 60 minutes.
    const std::tuple<unsigned, const char*, int> coolDowns[] = {
        {60, "60", 0xFFFFFF}, {3600, "60", 0x40E840}, {3601, "1", 0xFBE840}};
    for (const auto& [seconds, text, rgb] : coolDowns) {
        Engine::Rgb3 color = Engine::kBlack;
        EXPECT_EQ(stringSkillTimeValue(seconds, color), text);
        EXPECT_EQ(color, IntToRgb3(rgb));
    }
}

TEST_F(Wording, DatesAreInLocalTime) {
    // POSIX counts zones west of Greenwich as positive, so this one is eight hours ahead of UTC,
    // and 01:07 UTC reads 09:07.
    setenv("TZ", "EAST-8", 1);
    tzset();
    constexpr int64_t kMayMorning = 1399079220;
    EXPECT_EQ(formatTime(TIME_FULL, kMayMorning), "2014Y5M3D 09:07");
    EXPECT_EQ(formatTime(TIME_MONTH_DAY, kMayMorning), "5<188>3<187>");
    EXPECT_EQ(formatTime(4, kMayMorning), "");
    EXPECT_EQ(formatTime(TIME_FULL, INT64_MAX), "");

    // Time 0 stands for the current time; as a timestamp it would read 08:00 in this zone.
    Engine::Clock::Freeze(std::chrono::system_clock::from_time_t(kMayMorning));
    EXPECT_EQ(formatTime(TIME_HOUR_MINUTE, 0), "09:07");
    Engine::Clock::Unfreeze();
}

TEST_F(Wording, WeekdaysRunFromMondayToSunday) {
    // Days are sorted and repeats dropped: 1 gives <11>, 6 gives <16>, and 0, as Sunday, comes
    // last as <93>.
    EXPECT_EQ(convertToWeekend("0,6,1,1"), "<274><11>,<16>,<93>");
    EXPECT_EQ(convertToWeekend("7,8"), "");
    EXPECT_EQ(convertToWeekend(Store::String().get()), "");
}

}  // namespace
}  // namespace UtilityHelper
