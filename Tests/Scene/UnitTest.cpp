/*
 * Puts units on an open field of 60 by 30 tiles, passes them the results of a fight and checks
 * what a player would see: facing, animation, selection, health bars, arrows and damage numbers.
 * The unit manager finds targets and applies results, while the lead's controller picks whom a
 * skill is aimed at. Much of the outcome shows only after some frames, so the tests run time
 * between a result and its check. Positions are in pixels with y pointing up.
 */
#include "Engine/Scene/ProgressBar.h"
#include "Engine/Text/BitmapLabel.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/ResourceCache.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Scene/Unit/UnitNodes.h"
#include "Tests/Scene/WorldTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

constexpr SkillMainKey kSlash{1000, 1};
constexpr SkillMainKey kEarthsplitter{1004, 1};
constexpr SkillMainKey kIronWill{1003, 1};
constexpr SkillMainKey kShot{3000, 1};
constexpr SkillMainKey kTwinShot{3001, 1};

class Units : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadMap(OpenField(60, 30));
        m_Units = UnitAdmin::Instance();
    }

    // hpPercent is the health left after the hit, which the target's bar shows once the hit has
    // landed.
    void Hit(const IUnit* target, const IUnit* attacker, SkillMainKey skill, int value, int hpPercent) {
        m_Units->DoFightTargetResult(target->GetKey(), attacker->GetKey(), skill, value, hpPercent, false, false);
    }
    /// 100 while no bar is shown.
    static float BarOf(const IUnit* unit) {
        const std::vector<ProgressBar*> bars = ChildrenOf<ProgressBar>(unit->GetHost());
        return bars.empty() || !bars[0]->IsVisible() ? 100 : bars[0]->Percent();
    }

    UnitAdmin* m_Units = nullptr;
};

TEST(UnitKey, SortsByTypeAndThenByUnsignedId) {
    EXPECT_LT(UnitKEY(5, UNIT_TYPE_CHAR), UnitKEY(3, UNIT_TYPE_MONSTER));
    // Read as unsigned, -1 is the largest id, so it sorts after 1.
    EXPECT_LT(UnitKEY(1, UNIT_TYPE_CHAR), UnitKEY(-1, UNIT_TYPE_CHAR));
    EXPECT_LT(UnitKEY::s_InvalidUnitKey, UnitKEY(0, UNIT_TYPE_CHAR));
}

TEST_F(Units, AreRefusedWithATakenKeyOrWithoutAMap) {
    const IUnit* first = AddMonster(2, {16, 16});
    EXPECT_EQ(AddMonster(2, {99, 99}), nullptr);
    EXPECT_EQ(m_Units->FetchUnit({2, UNIT_TYPE_MONSTER}), first);
    // Without a map even keys that are still free are refused.
    MapData::Instance()->Purge();
    EXPECT_EQ(AddCharacter(3, {}), nullptr);
    EXPECT_EQ(AddNpc(3, {}), nullptr);
}

TEST_F(Units, AMapChangeKeepsOnlyTheLead) {
    const IUnit* lead = AddLead({16, 16});
    m_Units->SelectUnit(AddMonster(1, {16, 16})->GetKey());
    m_Units->PurgeUnits(true);
    EXPECT_EQ(LeadController::Instance()->GetLeadChar(), lead);
    EXPECT_EQ(m_Units->GetSelectUnit(), nullptr);
    EXPECT_THAT(MapData::Instance()->GetOrderParent()->Children(), ElementsAre(lead->GetHost()));
}

TEST_F(Units, KindsDoNotShareSheetsOfTheSameNumber) {
    const AvatarKEY character{AVATAR_BODY, 1, ANIM_IDLE, UNIT_TYPE_CHAR};
    const AvatarKEY npc{AVATAR_BODY, 1, ANIM_IDLE, UNIT_TYPE_NPC};
    ResourceCache* cache = ResourceCache::Instance();
    cache->addAvatarSpriteFrames(character);
    EXPECT_NE(cache->AvatarSpriteFrame(character, 0), nullptr);
    EXPECT_EQ(cache->AvatarSpriteFrame(character, 1000), nullptr);
    // Only the character's sheet 1 was loaded, so a frame found here would mean that the cache
    // leaves the unit type out of its key.
    EXPECT_EQ(cache->AvatarSpriteFrame(npc, 0), nullptr);
}

TEST_F(Units, AnAttackFacesItsTargetAndPlaysToItsEnd) {
    IUnit* attacker = AddCharacter(2, {500, 100});
    EXPECT_NE(attacker->GetPartSprite(AVATAR_BODY)->GetTexture(), nullptr) << "dressed from the first frame";
    m_Units->DoFightAttackerResult(attacker->GetKey(), {AddMonster(3, {400, 100})->GetKey()}, kSlash);
    EXPECT_TRUE(attacker->GetPartSprite(AVATAR_BODY)->IsFlippedX());

    // Asking for idle must not cut the attack short: it still plays 0.1 s before its end and has
    // given way 0.2 s after it.
    attacker->SetAnimationType(ANIM_IDLE, true);
    Run(IUnit::GetSkillAnimationTime(kSlash) - 0.1f);
    EXPECT_EQ(attacker->GetCurAnimationType(), ANIM_ATTACK_WARRIOR);
    Run(0.3f);
    EXPECT_EQ(attacker->GetCurAnimationType(), ANIM_IDLE);
}

// The monster at y 100 stands lower on the screen than the one at y 140, so it is in front. A
// touch that misses leaves the selection alone, and selecting the same unit again returns false.
TEST_F(Units, ATouchSelectsTheOneInFront) {
    AddMonster(2, {100, 140});
    const IUnit* front = AddMonster(3, {110, 100});
    EXPECT_EQ(m_Units->CheckSelectUnitByTouch({105, 180}), front);
    EXPECT_EQ(m_Units->CheckSelectUnitByTouch({140, 180}), nullptr);
    EXPECT_EQ(m_Units->GetSelectUnit(), front);
    EXPECT_FALSE(m_Units->SelectUnit(front->GetKey()));
}

// Both monsters are three columns and one row away from (10, 10), so they tie, and 8 beats 9
// although it was added later. That is more than 3 tiles, so a range of 3 finds neither. From (10,
// 9) monster 8 is three columns off in the same row, and the range includes its limit.
TEST_F(Units, TheNearestIsFoundByTilesAndTiesGoToTheLowerKey) {
    const MapData* map = MapData::Instance();
    AddMonster(9, map->GetTilePosition({13, 11}));
    const IUnit* lower = AddMonster(8, map->GetTilePosition({7, 9}));
    EXPECT_EQ(m_Units->GetNearestUnit({10, 10}, UNIT_TYPE_MONSTER, nullptr, 4), lower);
    EXPECT_EQ(m_Units->GetNearestUnit({10, 10}, UNIT_TYPE_MONSTER, nullptr, 3), nullptr);
    EXPECT_EQ(m_Units->GetNearestUnit({10, 9}, UNIT_TYPE_MONSTER, nullptr, 3), lower) << "exactly at the range";
    EXPECT_EQ(m_Units->GetNearestUnit({10, 10}, UNIT_TYPE_NPC, nullptr, 4), nullptr);
}

TEST_F(Units, AnAreaSkillAlwaysHitsItsMainTarget) {
    for (int id = 1; id <= 6; ++id) AddMonster(id, {100 + id, 100});
    const UnitKEY main{1, UNIT_TYPE_MONSTER};
    const UnitKEY far = AddMonster(7, {1500, 100})->GetKey();
    const UnitKEY npc = AddNpc(8, {100, 100})->GetKey();
    std::set<UnitKEY> everHit;
    // Each cast hits the main target and two of the other five. If those are drawn evenly, a given
    // monster is left out of all 50 casts with a chance of 0.6 to the power of 50, less than one
    // in a hundred billion, so the check for six below is steady.
    for (int cast = 0; cast < 50; ++cast) {
        const std::vector<UnitKEY> hit = m_Units->GetSkillTargets(main, kEarthsplitter, TARGET_MONSTER);
        ASSERT_THAT(std::set(hit.begin(), hit.end()), testing::AllOf(SizeIs(3), Contains(main)));
        everHit.insert(hit.begin(), hit.end());
    }
    EXPECT_THAT(everHit, SizeIs(6));
    EXPECT_FALSE(everHit.contains(far) || everHit.contains(npc));
}

TEST_F(Units, ASkillChoosesTheSelectionOrTheLeadOrTheNearestMonster) {
    LeadController* controller = LeadController::Instance();
    const IUnit* lead = AddLead({16, 16});
    EXPECT_FALSE(controller->SelectFightTarget(kSlash));

    const UnitKEY monster = AddMonster(2, {1800, 16})->GetKey();
    EXPECT_TRUE(controller->SelectFightTarget(kSlash));
    EXPECT_EQ(lead->GetPendingSkillTarget(), monster);
    EXPECT_TRUE(controller->SelectFightTarget(kIronWill));
    EXPECT_EQ(lead->GetPendingSkillTarget(), lead->GetKey());

    // A selected NPC blocks the skill: the controller does not fall back to the monster that it
    // chose while nothing was selected.
    m_Units->SelectUnit(AddNpc(3, {50, 16})->GetKey());
    EXPECT_FALSE(controller->SelectFightTarget(kSlash));
}

TEST_F(Units, TheBarEndsOnTheNewerHitWhicheverLandsFirst) {
    const IUnit* near = AddCharacter(2, {300, 100});
    const IUnit* far = AddCharacter(3, {700, 100});
    IUnit* target = AddMonster(4, {100, 100});
    // The near arrow has 200 px to fly and the far one 600. Here the newer hit lands last. In the
    // second round the older one does, and its 40 must not replace the 20.
    Hit(target, near, kShot, -1, 80);
    Hit(target, far, kShot, -1, 60);
    EXPECT_EQ(BarOf(target), 100) << "both arrows are in flight";
    Run(3);
    EXPECT_EQ(BarOf(target), 60);

    Hit(target, far, kShot, -1, 40);
    Hit(target, near, kShot, -1, 20);
    Run(3);
    EXPECT_EQ(BarOf(target), 20);

    Hit(target, near, kShot, -1, 15);
    Hit(target, far, kShot, -1, 10);
    // Health set directly is newer than both arrows in flight, so neither may lower the bar when
    // it lands.
    target->SetHeadHpPercent(100);
    Run(3);
    EXPECT_EQ(BarOf(target), 100);
    target->SetHeadHpPercent(-1);
    EXPECT_EQ(BarOf(target), 0) << "less than nothing still shows an empty bar";
}

TEST_F(Units, AMonstersLookTintsEachOfItsParts) {
    constexpr int kEmberSlime = 1008;  // Its look shifts hue -152, saturation 170 % and lightness -6 %.
    const IUnit* ember = AddMonster(2, {100, 100}, kEmberSlime);
    const std::vector<HSLSprite*> parts = ChildrenOf<HSLSprite>(ember->GetHost());
    // Without this check the loop below would pass for a monster that has no parts.
    ASSERT_THAT(parts, testing::Not(testing::IsEmpty()));
    for (const HSLSprite* part : parts) {
        const Engine::ShaderEffect& effect = part->Effect();
        ASSERT_TRUE(effect.shader);
        const auto uniform = [&](const char* name) { return effect.values.at(effect.shader->UniformIndex(name)); };
        EXPECT_FLOAT_EQ(uniform("u_dH"), -152);
        EXPECT_FLOAT_EQ(uniform("u_dS"), 0.68f) << "the table's percentage over 250";
        EXPECT_FLOAT_EQ(uniform("u_dL"), -0.06f);
    }
}

TEST_F(Units, AMissileFliesToItsTargetAndTheNumberWaitsForIt) {
    const IUnit* archer = AddCharacter(2, {700, 100}, 4);
    const IUnit* target = AddMonster(3, {100, 100});
    const Node* ground = MapData::Instance()->GetOrderParent();
    m_Units->DoFightAttackerResult(archer->GetKey(), {target->GetKey()}, kTwinShot);
    Hit(target, archer, kTwinShot, -75, 50);
    Run(0.6f);
    ASSERT_THAT(ChildrenOf<Sprite>(ground), testing::Not(testing::IsEmpty()));
    const Sprite* arrow = ChildrenOf<Sprite>(ground).front();
    EXPECT_TRUE(arrow->IsFlippedX() && arrow->GetTexture());
    EXPECT_LT(arrow->Position().x, 700);

    // Going one frame at a time catches the first number as soon as it appears. The bound of 200
    // frames, a little over three seconds, makes a missing number fail the test instead of looping
    // forever.
    for (int frame = 0; frame < 200 && ChildrenOf<Engine::BitmapLabel>(ground).empty(); ++frame) Run(kFrame);
    ASSERT_THAT(ChildrenOf<Engine::BitmapLabel>(ground), SizeIs(1));
    // Half of -75 with the fraction dropped.
    EXPECT_EQ(ChildrenOf<Engine::BitmapLabel>(ground)[0]->GetText(), "-37");
    Run(2);
    EXPECT_THAT(ground->Children(), SizeIs(2)) << "only the two units are left";
}

}  // namespace
