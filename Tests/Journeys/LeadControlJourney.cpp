/*
 * Plays the lead character's controls: the stick, touches, attacks, auto-play and map changes. The
 * tests call the client's singletons directly and read the result from two sides, the requests
 * that reached the server and the lead's own behaviour, animation or position. All but the map
 * change test start on an emptied meadow with auto-play off, so a move or an attack that the
 * server hears of comes from the test's own steps.
 */
#include "App/GameAdmin.h"
#include "ProtoCommon/ProtoFight.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Tests/Journeys/WorldSteps.h"
#include "UI/Core/VisibleRect.h"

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
    // An empty vector lets go of the stick. A test that needs another call in the same frame uses
    // `JoySticksMove` itself, because this one settles before it returns.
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
    // This second change comes after `Update` has taken up the first and before the scene is
    // entered. The panel has to stay up, and the later target has to win: the hero ends at (600,
    // 700) in the city, not at (500, 500) in the meadow.
    ASSERT_TRUE(game->PreLoadScene(kCity, {600, 700}));
    game->EnterScene();
    EXPECT_TRUE(IsShown("Loading"));

    WaitUntil([] { return !IsShown("Loading"); });
    EXPECT_TRUE(game->IsMainCityMap());
    EXPECT_EQ(PositionOf(KeyOf(Hero())), Point(600, 700));

    // What arrives in the frame of the load is news of the new map: this gravestone stands on it.
    constexpr int kFallen = 77;
    ASSERT_TRUE(game->PreLoadScene(kMeadow, {500, 500}));
    pb::NotifyCreateChar fallen;
    fallen.add_char_list()->set_id(kFallen);
    // The dead state is what makes this character a gravestone, so it is looked up below by the
    // same id with the kind SCENEOBJ_GRAVE.
    fallen.mutable_char_list(0)->set_state(pb::OBJ_STATE_DEATH);
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_CHAR, fallen);
    WaitUntil([] { return !IsShown("Loading"); });
    EXPECT_NE(SceneObjAdmin::Instance()->FetchSceneObj({kFallen, SCENEOBJ_GRAVE}), nullptr);
}

TEST_F(LeadControlJourney, AStickReleasedOrATouchDuringAutoPlaySendsNothingAndBreaksOffNoLaterAttack) {
    EnterEmptyMeadow();
    Steer({1, 0});
    HangUpController::Instance()->SetHangUp(true);
    // The steering above has sent a move already. Forgetting it leaves only what the release and
    // the touch cause.
    GetServer().ForgetRequests();
    Steer({});
    EXPECT_THAT(Sent<pb::MsgCharStopMove>(), IsEmpty());
    TapAt(VisibleRect::center() + Point{120, 60});
    EXPECT_THAT(Sent<pb::MsgCharMove>(), IsEmpty()) << "a touch on open ground";

    HangUpController::Instance()->SetHangUp(false);
    Unit(KeyOf(Summon(kGolem)));
    const Point stood = Lead().GetMapPos();
    ASSERT_TRUE(LeadController::Instance()->PrepareFightUnit(Lead().GetDefaultSkillId()));
    // A second request shows that the attack repeats. One alone could have gone out before a
    // leftover stop or move broke the attack off.
    WaitUntil([&] { return Sent<pb::MsgCharAttackMonster>().size() == 2; }, 3);
    EXPECT_EQ(Lead().GetMapPos(), stood);
}

TEST_F(LeadControlJourney, AutoPlayThatBeganUnderAHeldStickGoesOnOnceItIsReleased) {
    EnterEmptyMeadow();
    Summon(kGolem);
    for (const bool heldThroughTheSwing : {false, true}) {
        // The pass before leaves auto-play on, and here it has to begin while the stick is already
        // held.
        HangUpController::Instance()->SetHangUp(false);
        // Not `Steer`, which would let frames pass between the stick and auto-play.
        LeadController::Instance()->JoySticksMove({1, 0});
        HangUpController::Instance()->SetHangUp(true);
        // In the second pass the stick stays held until the lead is idle again, so auto-play has
        // to start from rest once it is let go. In the first the release follows at once.
        if (heldThroughTheSwing) WaitUntil([&] { return Lead().GetBehaveType() == BEHAVE_IDLE; }, 3);
        Steer({});
        GetServer().ForgetRequests();
        // Each pass goes on at full health, so damage from the one before cannot cut the attacks
        // short.
        GetGame().SetProperty(Hero(), pb::ECurrentHP, Hero().stats.maxHp);
        WaitUntil([&] { return Sent<pb::MsgCharAttackMonster>().size() == 2; }, 3);
    }
}

TEST_F(LeadControlJourney, AutoPlayOutlastsASelectedNpcAndAVanishedTargetButNotDeath) {
    constexpr int kStranger = 77, kSlime = 1001;
    EnterEmptyMeadow();
    pb::NotifyCreateNpc npcs;
    npcs.add_npc_list()->set_id(kStranger);
    npcs.mutable_npc_list(0)->set_npcid(1);
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_NPC, npcs);
    UnitAdmin::Instance()->SelectUnit(Unit(Npc(kStranger)).GetKey());
    // At this distance the lead has to run first, which gives the test a moment when the target
    // can vanish on the way.
    Summon(kSlime, {300, 0});
    HangUpController::Instance()->SetHangUp(true);
    WaitUntil([&] { return Lead().GetCurAnimationType() == ANIM_RUN; }, 1);

    ClearMonsters();
    Wait(0.1f);
    EXPECT_EQ(Lead().GetCurAnimationType(), ANIM_IDLE);
    // Auto-play is not switched on again. The attack on this new slime proves that it outlasted
    // the lost target.
    Summon(kSlime);
    WaitUntil([&] { return !Sent<pb::MsgCharAttackMonster>().empty(); }, 2);

    pb::NotifyCharDead death;
    death.set_id(Hero().id);
    death.set_show_revive(true);
    Push(pb::MSG_GAMEDATA, pb::OP_CHAR_DEAD, death);
    WaitUntil([] { return IsShown("Revive"); }, 2);
    // The revival is of id 77, not of the hero, so the dead lead must stay idle.
    pb::NotifyCharRevive somebodyElse;
    somebodyElse.mutable_charinfo()->set_id(kStranger);
    Push(pb::MSG_GAMEDATA, pb::OP_CHAR_REVIVE, somebodyElse);
    EXPECT_EQ(Lead().GetBehaveType(), BEHAVE_IDLE);
}

TEST_F(LeadControlJourney, TheStickWaitsForTheSwingAndThenRunsTheLeadAway) {
    EnterEmptyMeadow();
    Unit(KeyOf(Summon(kGolem)));
    ASSERT_TRUE(LeadController::Instance()->PrepareFightUnit(Lead().GetDefaultSkillId()));
    // From here the swing cannot be broken off, so the stick's direction has to be kept until it
    // ends.
    WaitUntil([&] { return !Lead().IsBehaveBreakable(); });
    Steer({-1, 0});
    EXPECT_THAT(Sent<pb::MsgCharMove>(), IsEmpty());

    WaitUntil([&] { return Lead().GetBehaveType() == BEHAVE_RUN; }, 1);
    EXPECT_EQ(Lead().GetCurAnimationType(), ANIM_RUN);
    // This turns the stick by about 11 degrees from straight left, too little to reach another
    // octant, so just one of the moves sent is marked for broadcast.
    Steer({-1, 0.2f});
    ASSERT_THAT(Sent<pb::MsgCharMove>(), Not(IsEmpty()));
    EXPECT_EQ(Sent<pb::MsgCharMove>().front().direction(), 180);
    EXPECT_EQ(std::ranges::count_if(Sent<pb::MsgCharMove>(), &pb::MsgCharMove::broadcast), 1) << "one for each octant";
}

}  // namespace
