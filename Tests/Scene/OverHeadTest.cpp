/*
 * Checks with plain rectangles how names and figures over a unit's head find a free place.
 * RiseClear only goes up, FindRoom also tries sideways steps, and FindWay does the same for a
 * moving figure over its whole flight. Each is given the boxes already taken, so the caller has to
 * add every placed box before it asks for the next.
 */
#include <gtest/gtest.h>

#include "Scene/Unit/OverHead.h"

namespace {

using OverHead::Flight;
using OverHead::kGap;
using OverHead::Taken;

constexpr Rect kPlate{0, 100, 80, 20};

TEST(OverHead, ABoxRisesJustAboveWhatIsInItsWayAndNoFurther) {
    struct Case {
        const char* what;
        std::vector<Taken> taken;
        float lift;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"a box beside it", {{{81, 100, 40, 20}}}, 0},
        {"a box just above it", {{{0, 120 + kGap, 80, 20}}}, 0},
        {"a face under it", {{{20, 80, 40, 30}}}, 10 + kGap},
        {"a name that it meets on its way up", {{{20, 80, 40, 30}}, {{60, 113, 80, 20}}}, 133 + kGap - 100},
        {"a name that is gone", {{{0, 100, 80, 20}, 0, 1}}, 0},
    };
    for (const Case& c : cases) {
        // Holds from 2 to 3, while the last case's box is taken only from 0 to 1, so the two never
        // meet.
        const Taken plate{kPlate, 2, 3};
        // In the fifth case clearing the face lifts the plate to 110 + kGap, where it meets the
        // name that reaches from 113 to 133. It must then be checked again and rise above that
        // too.
        EXPECT_EQ(OverHead::RiseClear(std::span(&plate, 1), c.taken), c.lift) << c.what;
    }
}

TEST(OverHead, ANameStepsAsideWhenThatIsShorterThanRisingAndFindsNoRoomBeyondItsBounds) {
    const Taken plate{kPlate};
    const std::vector<Taken> right{{{70, 60, 40, 70}}}, left{{{-30, 60, 40, 70}}};  // 10 inside it, 30 over its bottom.
    const float over = 130 + kGap - kPlate.MinY();
    // The overlap is 10 and the steps are 4, so 4 and 8 still touch and 12 is the first that
    // clears. With a reach of 8 only rising is left.
    EXPECT_EQ(OverHead::FindRoom(std::span(&plate, 1), right, 4, 20), Point(-12, 0)) << "the first step that clears it";
    EXPECT_EQ(OverHead::FindRoom(std::span(&plate, 1), left, 4, 20), Point(12, 0));
    EXPECT_EQ(OverHead::FindRoom(std::span(&plate, 1), right, 4, 8), Point(0, over)) << "out of reach";
    EXPECT_EQ(OverHead::FindRoom(std::span(&plate, 1), right, 4, 8, over), Point(0, over)) << "just high enough";
    EXPECT_EQ(OverHead::FindRoom(std::span(&plate, 1), right, 4, 8, over - 1), std::nullopt) << "no room at all";
}

TEST(OverHead, HitsInQuickSuccessionFloatSideBySideAndALaterOneTakesTheFirstWay) {
    const Rect start{0, 50, 40, 20}, end{0, 160, 40, 20};
    const Taken name{{-70, 80, 180, 20}};
    std::vector<Taken> taken{name};
    // Adds the boxes of each flight to those taken, so the order of the calls below matters.
    const auto plan = [&](double begin) {
        const Flight flight{begin, start, end, 0.2f, 0.2f, 0.7f};
        const Point offset = *OverHead::FindWay(flight, taken);
        for (const Taken& way : flight.Way(offset)) taken.push_back(way);
        return offset;
    };

    const float overName = name.box.MaxY() + kGap - start.MinY(), beside = start.size.width + OverHead::kBeside;
    EXPECT_EQ(plan(0), Point(0, overName));
    EXPECT_EQ(plan(0.5), Point(beside, overName)) << "it could only rise through the first";
    EXPECT_EQ(plan(0.6), Point(-beside, overName)) << "and then the other side";
    EXPECT_EQ(plan(2), Point(0, overName)) << "all have faded";
}

TEST(OverHead, AFigureFindsNoWayWhenItWouldHaveToRiseFartherThanItMay) {
    const Flight flight{0, {0, 50, 40, 20}, {0, 160, 40, 20}, 0.2f, 0.2f, 0.7f};
    const std::vector<Taken> hud{{{-200, 100, 400, 80}}};
    // The bar spans from -200 to 200, too wide to step around, so the only way is above its top at
    // 180.
    const float over = 180 + kGap - 50;
    EXPECT_EQ(OverHead::FindWay(flight, hud, over), Point(0, over));
    EXPECT_EQ(OverHead::FindWay(flight, hud, over - 1), std::nullopt);
}

}  // namespace
