#include "App/GameAdmin.h"
#include "ProtoCommon/ProtoFight.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Tests/Journeys/WorldSteps.h"

namespace {

constexpr int kGolem = 1006;

class LeadControlJourney : public WorldJourney {
protected:
    void EnterEmptyMeadow() {
        StartOn(kMeadow);
        EnterWorld();
        HangUpController::Instance()->SetHangUp(false);
        ClearMonsters();
    }
    void Steer(Point vector) {
        LeadController::Instance()->JoySticksMove(vector);
        Settle();
    }
};

TEST_F(LeadControlJourney, AMapChangeInTheFrameOfALoadKeepsTheLoadingPanelAndIsLoaded) {
    EnterWorld();
    GameAdmin* game = GameAdmin::Instance();
    EXPECT_FALSE(game->PreLoadScene(-1, {}));
    ASSERT_TRUE(game->PreLoadScene(kMeadow, {500, 500}));
    game->Update(0);
    ASSERT_TRUE(game->PreLoadScene(kCity, {600, 700}));
    game->EnterScene();
    EXPECT_TRUE(IsShown("Loading"));

    WaitUntil([] { return !IsShown("Loading"); });
    EXPECT_TRUE(game->IsMainCityMap());
    EXPECT_EQ(PositionOf(KeyOf(Hero())), Point(600, 700));
}

TEST_F(LeadControlJourney, AStickReleasedDuringAutoPlaySendsNothingAndBreaksOffNoLaterAttack) {
    EnterEmptyMeadow();
    Steer({1, 0});
    HangUpController::Instance()->SetHangUp(true);
    GetServer().ForgetRequests();
    Steer({});
    EXPECT_THAT(Sent<pb::MsgCharStopMove>(), IsEmpty());

    HangUpController::Instance()->SetHangUp(false);
    Unit(KeyOf(Summon(kGolem)));
    const Point stood = Lead().GetMapPos();
    ASSERT_TRUE(LeadController::Instance()->PrepareFightUnit(Lead().GetDefaultSkillId()));
    WaitUntil([&] { return Sent<pb::MsgCharAttackMonster>().size() == 2; }, 3);
    EXPECT_EQ(Lead().GetMapPos(), stood);
}

TEST_F(LeadControlJourney, TheStickWaitsForTheSwingAndThenRunsTheLeadAway) {
    EnterEmptyMeadow();
    Unit(KeyOf(Summon(kGolem)));
    ASSERT_TRUE(LeadController::Instance()->PrepareFightUnit(Lead().GetDefaultSkillId()));
    WaitUntil([&] { return !Lead().IsBehaveBreakable(); });
    Steer({-1, 0});
    EXPECT_THAT(Sent<pb::MsgCharMove>(), IsEmpty());

    WaitUntil([&] { return Lead().GetBehaveType() == BEHAVE_RUN; }, 1);
    EXPECT_EQ(Lead().GetCurAnimationType(), ANIM_RUN);
    Steer({-1, 0.2f});
    ASSERT_THAT(Sent<pb::MsgCharMove>(), Not(IsEmpty()));
    EXPECT_EQ(Sent<pb::MsgCharMove>().front().direction(), 180);
    EXPECT_EQ(std::ranges::count_if(Sent<pb::MsgCharMove>(), &pb::MsgCharMove::broadcast), 1) << "one for each octant";
}

}  // namespace
