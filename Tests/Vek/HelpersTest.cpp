/*
 * Pins down the edge cases of the text, angle and time helpers. The format tests count errors with
 * a LogCapture, and TakeErrors gives only those since the last call, so each count belongs to the
 * lines just above it.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Engine/Base/Clock.h"
#include "Tests/Support/LogCapture.h"
#include "Vek/StringHelper.h"
#include "Vek/TimeProfiler.h"
#include "Vek/UtilityHelper.h"

namespace UtilityHelper {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Format, FollowsPrintf) {
    LogCapture log;
    const char* null = nullptr;
    enum class Kind : uint8_t { Third = 3 };
    EXPECT_EQ(format("%s:%.02f%%", std::string("Crit"), 2.5f), "Crit:2.50%");
    EXPECT_EQ(format("%02d%04d|%-3s|%x%c", 1, uint8_t{23}, "a", 255, '!'), "010023|a  |ff!");
    // An enum class prints as its number, and -1 under %u wraps to 32 bits.
    EXPECT_EQ(format("%llu %d %u", UINT64_MAX, Kind::Third, -1), "18446744073709551615 3 4294967295");
    EXPECT_EQ(format("%2$s %1$d", 1, "b"), "b 1");
    // A null string prints as nothing, and a spare argument is no error.
    EXPECT_EQ(format("[%s]", null, "spare"), "[]");
    EXPECT_EQ(format("%s", "%n%d"), "%n%d");
    EXPECT_EQ(format(null, 1), "");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST(Format, AnUnsuitablePlaceholderWritesNothingAndIsLogged) {
    LogCapture log;
    for (const char* bad : {"%s", "%n", "%f", "%p", "%*d", "%2000000000d", "%.99999d", "%0$d", "%9$d", "%y"}) {
        // The placeholder vanishes whole, with its flags and width, and the text around it stays.
        EXPECT_EQ(format(std::string("a") + bad + "b", 5), "ab") << bad;
        EXPECT_EQ(log.TakeErrors().size(), 1u) << bad;
    }
    // Four errors: a text and a fraction under %d, a fourth %d without an argument, and the lone %
    // at the end. A rejected argument is still used up, so 3 lands in the third place.
    EXPECT_EQ(format("%d,%d,%d,%d,%", "text", 1.5, 3), ",,3,,");
    EXPECT_EQ(log.TakeErrors().size(), 4u);
    EXPECT_EQ(format("100%灯", 5), "100灯") << "a character after a lone % stays whole";
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST(Format, CutsALongResultBetweenCharacters) {
    EXPECT_EQ(format("%s", std::string(5000, 'x')).size(), kMaxFormatLength);
    const std::string nearlyFull(kMaxFormatLength - 1, 'x');
    // One byte is free but the character needs three, so it is dropped whole.
    EXPECT_EQ(format("%s灯", nearlyFull), nearlyFull);
}

TEST(Split, KeepsEmptyPiecesAndAppends) {
    std::vector<std::string> pieces;
    SplitString(",a,,b,", ",", pieces);
    SplitString("a;b", ";;", pieces);
    SplitString("ab", "", pieces);
    // The first call gives five pieces. A separator that does not occur, or is empty, gives the
    // whole text as one piece.
    EXPECT_THAT(pieces, ElementsAre("", "a", "", "b", "", "a;b", "ab"));

    std::vector<int> numbers;
    SplitInt("12;; -3x;y;99999999999", ";", numbers);
    // An empty or unreadable piece counts as 0, "-3x" is read up to the x, and a number too large
    // stops at INT_MAX.
    EXPECT_THAT(numbers, ElementsAre(12, 0, -3, 0, INT_MAX));
}

TEST(Directions, AnglesAndFacingsAtTheBorders) {
    // Angles run from the right towards up. On the diagonals, 45 and 135 face up, 225 left and 315
    // down. The first vector is too short to have a direction, so it gives 0 degrees yet faces
    // down.
    const struct {
        Engine::Point vector;
        float degrees;
        AnimtionDirection facing;
    } cases[] = {
        {{0, 0.00005}, 0, ANIM_DIR_DOWN}, {{2, 0}, 0, ANIM_DIR_RIGHT},   {{1, 1}, 45, ANIM_DIR_UP},
        {{0, 3}, 90, ANIM_DIR_UP},        {{-1, 1}, 135, ANIM_DIR_UP},   {{-1, 0}, 180, ANIM_DIR_LEFT},
        {{-1, -1}, 225, ANIM_DIR_LEFT},   {{0, -1}, 270, ANIM_DIR_DOWN}, {{1, -1}, 315, ANIM_DIR_DOWN},
    };
    for (const auto& [vector, degrees, facing] : cases) {
        EXPECT_EQ(DirectionToValue(vector), degrees);
        EXPECT_EQ(ConvertToAnimDirection({}, vector), facing) << degrees;
    }
    EXPECT_NEAR(DirectionToValue(ValueToDirection(200)), 200, 0.001);
}

TEST(Directions, SectorsAtTheBorders) {
    // Octants are 45 degrees wide and centred on their direction, so index 1 holds 22.5 to 67.5
    // with both ends. Past 337.5 the index wraps to 0, where NaN goes too.
    const std::pair<float, float> octants[] = {{22.4, 0},  {22.5, 1}, {67.5, 1}, {67.6, 2},
                                               {337.5, 7}, {338, 0},  {NAN, 0}};
    for (const auto& [degrees, index] : octants) EXPECT_EQ(DegreeToOctantIndex(degrees), index) << degrees;
    // The same with 22.5 degrees each: index 1 holds 11.25 to 33.75.
    const std::pair<float, float> sixteenths[] = {{11, 0}, {11.25, 1}, {33.75, 1}, {180, 8}, {348.75, 15}, {349, 0}};
    for (const auto& [degrees, index] : sixteenths) EXPECT_EQ(DegreeToSixteenIndex(degrees), index) << degrees;
}

TEST(LineBreak, FindsTheFirstCharacterThatDoesNotFit) {
    // Offsets count bytes: 灯 takes three, so 3 at width 40 means that one character fits and the
    // second does not. Broken or cut sequences must still end within the text.
    const struct {
        std::string_view text;
        int width;
        ptrdiff_t offset;
    } cases[] = {
        {"ab", 30, 2},        {"ab", 22, 1},        {"灯谷!", 40, 3}, {"Ａb", 21, 3}, {"a\n\tb c", 33, 4},
        {"\x80\xFFz", 23, 2}, {"a\xE7\x81", 99, 3}, {"\xFC", 99, 1},  {"ab", -5, 0},
    };
    for (const auto& [text, width, offset] : cases) {
        std::vector<char> exact(text.size() + 1);  // So that a step past the terminator is caught.
        text.copy(exact.data(), text.size());
        EXPECT_EQ(StringHelper::GetUtf8Pos_InSize(exact.data(), 20, width) - exact.data(), offset) << text;
    }
    EXPECT_EQ(StringHelper::GetUtf8Pos_InSize(nullptr, 20, 30), nullptr);
    EXPECT_EQ(StringHelper::GetUtf8Pos_InSize("", 20, 30), nullptr);
    // Width zero gives null, unlike the negative width above, which gives the start of the text.
    EXPECT_EQ(StringHelper::GetUtf8Pos_InSize("a", 20, 0), nullptr);
}

TEST(TimeProfiler, MeasuresAcrossTheWrapOfTheMillisecondClock) {
    // Frozen before the profiler is made, so that it starts on the last millisecond before the
    // 32-bit wrap. 250 ms later the clock reads 249, and unsigned subtraction still gives 250.
    Engine::Clock::Freeze(std::chrono::system_clock::time_point(std::chrono::milliseconds(UINT32_MAX)));
    const TimeProfiler profiler("load");
    Engine::Clock::Advance(std::chrono::milliseconds(250));
    EXPECT_EQ(getCurMillSecond(), 249u);
    EXPECT_EQ(profiler.ElapsedMs(), 250u);
    // The clock is shared, so it has to run again for the tests that follow.
    Engine::Clock::Unfreeze();
}

}  // namespace
}  // namespace UtilityHelper
