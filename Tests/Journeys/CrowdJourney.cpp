#include <cmath>
#include <numbers>

#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Tests/Journeys/OverHeadWatch.h"
#include "Tests/Journeys/WorldSteps.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

using CrowdJourney = WorldJourney;

TEST_F(CrowdJourney, TenMonstersRoundTheHeroLeaveEveryNameNumberAndFaceClear) {
    // They come for the hero and stand where their fire reaches it, side by side. The hero is a wizard, who fights
    // them from where it stands.
    constexpr int kWraith = 1005, kDrake = 1007;
    constexpr int kCrowd = 10;
    constexpr Size kRing{200, 150};
    StartOn(kMeadow, Hero({.name = "Wren", .race = 3, .level = 40}));
    EnterWorld();
    ClearMonsters();
    std::vector<UnitKEY> keys{KeyOf(Hero())};
    for (int place = 0; place < kCrowd; ++place) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(place) / kCrowd;
        const Point offset{std::cos(angle) * kRing.width, std::sin(angle) * kRing.height};
        keys.push_back(KeyOf(Summon(place % 2 == 0 ? kDrake : kWraith, offset)));
    }

    // Until each has shown every frame of its stance, where its face is is not known.
    Wait(1);
    OverHeadWatch watch(keys);
    for (int frame = 1; frame <= 40; ++frame) {
        Wait(0.1f);
        GetGame().SetProperty(Hero(), pb::ECurrentHP, Hero().stats.maxHp);
        const std::vector<const IUnit*> units = watch.UnitsShown();
        ASSERT_EQ(units.front(), UnitAdmin::Instance()->FetchUnit(KeyOf(Hero())));
        ASSERT_THAT(units, Contains(static_cast<const IUnit*>(UnitAdmin::Instance()->GetSelectUnit())))
            << "the hero fights one of them";
        watch.Look();
        if (frame == 12) Shot("world_crowd");
    }
    EXPECT_THAT(watch.Clashes(), IsEmpty());
    EXPECT_THAT(watch.Misplaced(), IsEmpty());
    EXPECT_THAT(watch.Figures(), Contains("a tag")) << "someone has missed";
    EXPECT_GT(watch.Figures().size(), 5) << "the fight is in full swing";
}

}  // namespace
