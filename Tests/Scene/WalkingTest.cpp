/*
 * Lets units walk over small maps and checks where they are after a number of frames. A walk
 * starts from a direct order, a behaviour such as following a unit or a route, the joystick or a
 * touch. It runs as a task, so it advances only while frames run and can be cancelled or flushed
 * between them.
 */
#include "Proxy/System/SystemProxy.h"
#include "Scene/Behave/MoveBehaves.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/TMXTiledMapEx.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Tests/Scene/WorldTest.h"
#include "VekMVC/Subscriptions.h"

namespace {

class Walking : public WorldTest {
protected:
    static bool Send(const IUnit* unit, Point to, float stopDistance = 0) {
        return UnitAdmin::Instance()->DoMove(unit->GetKey(), unit->GetMapPos(), to, stopDistance);
    }
    static void Steer(Point vector) { LeadController::Instance()->JoySticksMove(vector); }
};

// The wall fills the middle column of the three lower rows, so the only way round leads through
// the top row. Looking at each frame shows that the depth follows the tile row all along.
TEST_F(Walking, GoesAroundAWallToTheExactPoint) {
    LoadMap({".....", "..#..", "..#..", "..#.."});
    IUnit* unit = AddCharacter(2, {16, 16});
    ASSERT_TRUE(Send(unit, {150, 10}));
    std::set<int> depths;
    for (int frame = 0; frame < 90; ++frame) {
        Run(kFrame);
        EXPECT_EQ(unit->GetHost()->Z(), unit->GetTileCoord().y);
        depths.insert(unit->GetHost()->Z());
    }
    EXPECT_EQ(depths, (std::set{0, 1, 2, 3}));
    EXPECT_EQ(unit->GetMapPos(), Point(150, 10));
    EXPECT_EQ(unit->GetCurAnimationType(), ANIM_IDLE);
    EXPECT_FALSE(Send(unit, {80, 16})) << "into the wall";
}

TEST_F(Walking, KeepsItsPaceAndStopsShortWhenAsked) {
    // A stone near the goal makes the walk follow the tiles, and a frame's time left at each tile is not lost.
    std::vector<std::string> field = OpenField(40, 4);
    field.back()[1] = '#';
    LoadMap(field);
    IUnit* monster = AddMonster(2, {1000, 16});
    Send(monster, {0, 16}, 96);
    // One frame more than a second, because a task's first update gets a time step of 0. At 100 px
    // a second a tile of 32 px takes 19.2 frames, so losing the rest of a frame at each tile would
    // show.
    Run(1 + kFrame);
    EXPECT_NEAR(monster->GetMapPos().x, 900, 0.1) << "a monster walks at 100 whatever its record says";
    EXPECT_EQ(monster->GetAnimationDirection(), ANIM_DIR_LEFT);
    Run(10);
    // A frame covers about 1.7 px, so the walk ends between 94.3 and 96, as soon as the goal is
    // within 96.
    EXPECT_NEAR(monster->GetMapPos().x, 95, 1.1);
}

TEST_F(Walking, EndsWhenThereIsNoDistanceOrNoSpeed) {
    LoadMap(OpenField(10, 4));
    IUnit* unit = AddCharacter(2, {16, 16});
    // The first pass has no distance to go. The speed set to 0 at its end gives the second pass a
    // goal that it cannot approach, and both must end their task.
    for (Point goal : {Point{16, 16}, Point{200, 16}}) {
        Send(unit, goal);
        const TaskKey walk = unit->GetActionTask();
        Run(kFrame);
        EXPECT_EQ(FTaskMgr::Instance()->FetchTask(walk), nullptr);
        EXPECT_EQ(unit->GetMapPos(), Point(16, 16));
        unit->SetSpeed(0);
    }
}

TEST_F(Walking, AWalkStartedAtTheEndOfAnotherCanBeCancelled) {
    LoadMap(OpenField(60, 4));
    IUnit* lead = AddLead({16, 16});
    IUnit* npc = AddNpc(2, {300, 16});
    UnitAdmin::Instance()->SelectUnit(npc->GetKey());
    lead->SwitchBehave(BEHAVE_MOVE_TO_UNIT);
    // The lead is already heading for 300 when the NPC moves off, so following it takes a second
    // walk, begun as the first one ends. The switch to idle has to stop that second walk.
    npc->SetMapPosition({1800, 16});
    Run(1.5f);
    const Point onSecondWalk = lead->GetMapPos();
    ASSERT_GT(onSecondWalk.x, 300);

    lead->SwitchBehave(BEHAVE_IDLE);
    Run(1);
    EXPECT_EQ(lead->GetMapPos(), onSecondWalk);
}

TEST_F(Walking, FollowingEndsWhenTheOtherUnitLeaves) {
    LoadMap(OpenField(60, 4));
    IUnit* lead = AddLead({16, 16});
    UnitAdmin::Instance()->SelectUnit(AddNpc(2, {1500, 16})->GetKey());
    lead->SwitchBehave(BEHAVE_MOVE_TO_UNIT);
    Run(0.5f);
    UnitAdmin::Instance()->PurgeUnit({2, UNIT_TYPE_NPC});
    Run(kFrame);
    EXPECT_EQ(lead->GetBehaveType(), BEHAVE_IDLE);
}

TEST_F(Walking, AStopAndAMoveInOneFrameKeepTheLeadGoing) {
    LoadMap(OpenField(60, 20));
    const IUnit* lead = AddLead({100, 100});
    Steer({1, 0.1f});
    Run(0.5f);
    EXPECT_EQ(lead->GetMapPos().y, 100) << "snapped to eight directions";
    // Release and push come within one frame, and the stop must not take the new move down with
    // it.
    Steer({});
    Steer({0, 1});
    Run(0.5f);
    EXPECT_GT(lead->GetMapPos().y, 200);

    Steer({});
    LeadController::Instance()->OnReset();
    FTaskMgr::Instance()->Flush();
    EXPECT_EQ(LeadController::Instance()->GetLeadChar(), nullptr);
}

// The wall starts at x 64. Pushed diagonally against it, the lead loses only the sideways part and
// climbs on, while the other character stays in its first row, below y 32.
TEST_F(Walking, OnlyTheLeadSlidesAlongAWall) {
    LoadMap(std::vector<std::string>(20, "..#"));
    const IUnit* lead = AddLead({60, 16});
    IUnit* other = AddCharacter(2, {60, 16});
    Steer({1, 1});
    other->DirectionMove(45);
    Run(1);
    EXPECT_LT(lead->GetMapPos().x, 64);
    EXPECT_GT(lead->GetMapPos().y, 250);
    EXPECT_LT(other->GetMapPos().y, 32);
}

TEST_F(Walking, ATouchWalksOnlyWithTheSettingAndOntoOpenGround) {
    LoadMap({"......#", "......."});
    const IUnit* lead = AddLead({16, 16});
    const auto touch = [](Point point) {
        LeadController::Instance()->TouchTileMap(MapData::Instance()->GetTileAt(point), point);
        Run(1);
    };
    touch({150, 16});
    pb::CharBinaryData records;
    records.mutable_setting_data()->set_touch_map_move(true);
    SystemProxy::Instance()->AfterEnterGame(records);
    // (200, 50) lies in column 6 of the upper row, which is the wall. The one check after it
    // covers both refused touches.
    touch({200, 50});
    EXPECT_EQ(lead->GetMapPos(), Point(16, 16));
    touch({150, 16});
    EXPECT_EQ(lead->GetMapPos(), Point(150, 16));
}

TEST_F(Walking, TheCameraStaysOnTheMap) {
    const TMXTiledMapEx* map = LoadMap(OpenField(60, 60));
    AddLead({});
    // The view is 960 by 640. For a lead at 1000 the camera is at 1000 - 480 = 520 and 1000 - 320
    // = 680, and near the far corner it stops at 1920 - 960 and 1920 - 640.
    for (auto [lead, camera] :
         {std::pair<Point, Point>{{10, 10}, {0, 0}}, {{1000, 1000}, {-520, -680}}, {{1910, 1910}, {-960, -1280}}}) {
        LeadController::Instance()->SetLeadMapPosition(lead, true);
        EXPECT_EQ(map->Position(), camera);
    }
}

TEST_F(Walking, ARouteTakesOneWaypointOnEachMap) {
    struct Arrivals {
        void Hear(const VekMVC::Notification& note) { tags.push_back(Vek::PtrToInt(note.getBody())); }
        std::vector<int> tags;
    } arrivals;
    VekMVC::Subscriptions subscriptions;
    subscriptions.Observe(MoveCrossMapBehave::BEHAVE_MOVECROSSMAP_ARRIVE, &Arrivals::Hear, &arrivals);
    LoadMap(OpenField(30, 30));
    IUnit* lead = AddLead({16, 16});
    lead->SwitchMoveCrossMapBehave({{20, 5}, {10, 2}}, 3);
    Run(0.5f);

    FTaskMgr::Instance()->Flush();
    LeadController::Instance()->BeginLoadScene({32, 64});
    const TMXTiledMapEx* next = LoadMap(OpenField(20, 10));
    LeadController::Instance()->AfterLoadScene();
    EXPECT_EQ(lead->GetHost()->Parent(), next->GetOrderParent());
    // The arrival point counts from the top of the map: on one 320 px high, 64 down is y 256.
    EXPECT_EQ(lead->GetMapPos(), Point(32, 256));
    Run(2);
    // Waypoint (10, 2) begins at x 320, and the walk stops 96 short of it. The tag 3 is heard
    // once, at the end of the route and not at the change of maps.
    EXPECT_NEAR(lead->GetMapPos().x, 320 - 96, 5);
    EXPECT_EQ(arrivals.tags, std::vector{3});
}

}  // namespace
