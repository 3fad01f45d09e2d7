/*
 * Drives a real client and its server through walks on the map, and compares where the client
 * draws a unit with where the server has it. A test enters the world, acts by touch, by a message
 * pushed as the server or through a second player's connection, and then waits for the walk to
 * end. WorldJourney's steps turn the server's axes, with y from the top, into the client's, with y
 * from the bottom. Tests that set the lead's position directly do so in the client's axes.
 */
#include "Engine/Scene/Director.h"
#include "Engine/Scene/SpriteBatch.h"
#include "Engine/Text/Label.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/SpriteEx.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/WorldRules.h"
#include "Tests/Journeys/WorldSteps.h"
#include "Tests/Support/Peer.h"

namespace {

// An NPC of the city, so its absence from the map also shows that the client has left the city.
constexpr int kElder = 1;

// The distance is inclusive, and the listener gets the real position so that a failure shows how
// far off it was.
MATCHER_P2(IsNear, point, distance, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return arg.DistanceTo(point) <= distance;
}

// Fits any message with an id, x and y. The casts drop fractions, so a position can lose almost a
// pixel each way, which is one reason why the tests compare with a tolerance.
template <class Message>
Message At(Point position, int id = 0) {
    Message message;
    message.set_id(id);
    message.set_x(static_cast<int>(position.x));
    message.set_y(static_cast<int>(position.y));
    return message;
}

class WalkingJourney : public WorldJourney {
protected:
    static SceneProxy& Scene() { return *SceneProxy::Instance(); }

    /// Two open places near the start, one on each side of an obstacle.
    std::pair<Point, Point> FindDetour() {
        // Searches the start's row and the rows above it, but never row 0, trying 16 columns in
        // each. With a start in column 20 the first tile runs from 12 to 27 and its partner from
        // 15 to 30.
        const Server::MapLayout& map = Here().map;
        const Server::Tile start = map.TileAt(map.Start());
        for (int row = start.row; row > 0; --row) {
            for (int col = start.col - 8; col < start.col + 8; ++col) {
                const Point from = map.CenterOf({col, row}), to = map.CenterOf({col + 3, row});
                // A route of more than one point means that the straight line between the two
                // tiles is blocked.
                if (map.IsWalkable({col, row}) && map.Route(from, to).size() > 1) return {from, to};
            }
        }
        throw std::logic_error("the map has no obstacle");
    }
};

TEST_F(WalkingJourney, ATouchWalksAroundAnObstacleAndAJumpPointLeadsOutOfTheCity) {
    EnterWorld();
    Wait(0.5f);
    Shot("world_city");
    EXPECT_EQ(Unit(Npc(2)).GetInfo().name, "Merchant Basim(Shop)");

    const Server::MapLayout& city = Here().map;
    const auto [from, to] = FindDetour();
    StandAt(from);
    TapGround(to);
    // The condition runs again on each poll, so the expectation inside it tests the server's
    // position all along the walk and not just at its end.
    WaitUntil([&] {
        EXPECT_TRUE(city.IsWalkable(city.TileAt(Server::PositionOf(Hero()))));
        return Lead().GetActionTask() == FTask::ms_InvalidKey;
    });
    // The client must arrive within a pixel; the server, which hears of the walk in messages, is
    // allowed two.
    EXPECT_THAT(PositionOf(KeyOf(Hero())), IsNear(to, 1));
    EXPECT_THAT(Server::PositionOf(Hero()), IsNear(to, 2));
    EXPECT_THAT(Sent<pb::MsgCharMove>(), SizeIs(testing::Gt(3))) << "the goal, and each tile on the way";

    const Point gate = city.Jumps().at(0).position;
    StandAt(gate - Point{192, 0});
    Wait(0.2f);
    Shot("world_jump_point");
    // Has to come before the tap. With this message held back the client stays between the two
    // maps, where the city's units and exits must be gone already although the next map has not
    // begun.
    GetServer().Hold(pb::MSG_CHARDATA, pb::OP_START_GAME);
    TapGround(gate);
    // The Elder's disappearance marks the moment at which the city has been cleared away.
    WaitUntil([&] { return !IsOnMap(Npc(kElder)); });
    EXPECT_THAT(Scene().GetJumpPoints(), IsEmpty()) << "those of the city";

    Wait(0.1f);
    GetServer().Release(pb::MSG_CHARDATA, pb::OP_START_GAME);
    WaitForMap(kMeadow);
    EXPECT_THAT(Scene().GetJumpPoints(), SizeIs(2));
    // Each exit tells whether characters may fight where it leads.
    for (const auto& [text, color] :
         {std::pair{"Lanternvale(Safe)", Engine::kWhite}, {"Gloaming Marsh(PK)", Rgb3{255, 0, 0}}}) {
        const Label* label = MapLabel(text);
        // An assertion and not an expectation, because the next line reads through the pointer.
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->Color(), color) << text;
    }
    EXPECT_THAT(PositionOf(KeyOf(Hero())), IsNear(Here().map.Start(), 128));

    // The client's y grows upwards, so the full height of the map is its top row. Units higher up
    // are drawn earlier, which makes this the place where the lead comes closest to slipping under
    // the shadows.
    Lead().SetMapPosition({0, Lead().GetHost()->Parent()->Parent()->ContentSize().height});
    const auto& sorted = Lead().GetHost()->Parent()->Children();
    const auto shadows =
        std::ranges::find_if(sorted, [](auto& node) { return dynamic_cast<SpriteBatch*>(node.Get()); });
    ASSERT_NE(shadows, sorted.end());
    EXPECT_LT((*shadows)->Z(), Lead().GetHost()->Z()) << "shadows lie under the feet, also on the top row";
}

TEST_F(WalkingJourney, OfTwoFingersLiftedInOneFrameOnlyTheFirstWalks) {
    EnterWorld();
    const Node* map = MapData::Instance()->GetOrderParent();
    const Point lead = map->ToScene(Lead().GetMapPos());
    const Point first = lead + Point{120, 90}, second = lead + Point{120, -90};
    // Turned back into map coordinates before the lead walks, so that a scroll of the map on the
    // way cannot shift the goal.
    const Point goal = map->FromScene(first);
    GetPlayer().Touch(TouchPhase::Began, first, 0);
    GetPlayer().Touch(TouchPhase::Began, second, 1);
    // Both lifts go to the director back to back, with no frame run in between.
    Director::Instance().HandleTouch(TouchPhase::Ended, 0, first);
    Director::Instance().HandleTouch(TouchPhase::Ended, 1, second);
    WaitUntil([&] { return Lead().GetActionTask() == FTask::ms_InvalidKey; });
    // The two touches lie 180 pixels apart, so a walk to the second one cannot pass for this goal.
    EXPECT_THAT(Lead().GetMapPos(), IsNear(goal, 1));
}

TEST_F(WalkingJourney, TheLeadIsDrawnBehindATreeAboveItsFootAndInFrontBelowIt) {
    EnterWorld();
    IUnit& lead = Lead();
    const Node* order = lead.GetHost()->Parent();
    const auto& sorted = order->Children();
    const auto tree = std::ranges::find_if(sorted, [](auto& node) { return dynamic_cast<SpriteEx*>(node.Get()); });
    ASSERT_NE(tree, sorted.end()) << "the city has trees and houses among its units";
    const Node* object = tree->Get();
    // Taking half the height off the position gives the lower edge: an object 200 high at y 500
    // has its foot at 400.
    const Point foot = object->Position() - Point{0, object->ContentSize().height / 2};
    // Searches anew on each call, because moving the lead changes the order of the children. An
    // earlier child is drawn first and so lies behind a later one.
    const auto placeOf = [&](const Node* node) {
        return std::ranges::find_if(order->Children(), [&](auto& child) { return child.Get() == node; });
    };

    lead.SetMapPosition(foot + Point{0, 96});
    EXPECT_LT(placeOf(lead.GetHost()), placeOf(object));
    lead.SetMapPosition(foot - Point{0, 8});
    EXPECT_GT(placeOf(lead.GetHost()), placeOf(object));
}

TEST_F(WalkingJourney, TwoPlayersSeeEachOtherComeMoveChangeAndGo) {
    EnterWorld();
    Server::Character& rook = GetServer().AddCharacter("rook", {.name = "Rook", .race = 4, .country = 2});
    Peer peer(GetServer());
    peer.EnterWorld(rook);
    const UnitKEY key = KeyOf(rook);
    const Point start = PositionOf(key);
    EXPECT_EQ(Unit(key).GetInfo().nameColor, (Rgb3{255, 32, 32}));

    // A click names its goal, and the other client walks the unit there. At the 300 pixels a
    // second seen below, the 162 pixels take little more than half a second, well within the wait.
    auto click = At<pb::MsgCharMove>(start + Point{150, 60});
    click.set_move_type(pb::MOVE_TYPE_CLICK);
    click.set_broadcast(true);
    peer.Send(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE, click);
    Wait(1);
    EXPECT_THAT(PositionOf(key), IsNear(start + Point{150, 60}, 1));

    // Steering names a direction instead of a goal, and the unit keeps going. 180 degrees is to
    // the left: in 0.25 s it covers 75 pixels, from 150 to 75 right of the start.
    auto steer = At<pb::MsgCharMove>(PositionOf(key));
    steer.set_direction(180);
    steer.set_broadcast(true);
    peer.Send(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE, steer);
    Wait(0.25f);
    EXPECT_THAT(PositionOf(key), IsNear(start + Point{75, 60}, 12));

    // A stop that is near enough is taken on the spot; a farther one is walked to.
    const Point stopped = PositionOf(key);
    // 30 and 40 pixels lie on either side of the limit of 32. After the first stop the unit stays
    // where it was, and the 6 pixels allow for steps made before the message came.
    peer.Send(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_STOP_MOVE, At<pb::MsgCharStopMove>(stopped + Point{0, 30}));
    Wait(0.5f);
    EXPECT_THAT(PositionOf(key), IsNear(stopped, 6));
    EXPECT_EQ(Unit(key).GetBehaveType(), BEHAVE_IDLE);
    peer.Send(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_STOP_MOVE, At<pb::MsgCharStopMove>(stopped + Point{0, 40}));
    Wait(0.5f);
    EXPECT_THAT(PositionOf(key), IsNear(stopped + Point{0, 40}, 2));

    // Adding to the records sends nothing by itself; the new look has to reach the client with the
    // news that follows the experience.
    rook.records.add_avatar_items()->set_item_id(Server::Item::kFestivalRobe);
    GetGame().GiveExp(rook, 60);
    Settle();
    EXPECT_EQ(Unit(key).GetInfo().name, "Rook(lv.2)");
    EXPECT_EQ(Unit(key).GetEquipments().at(AVATAR_BODY).look, 41);

    WalkTo(start + Point{-100, 40});
    // The other way round: what the peer was told of the hero's walk, in the server's axes.
    const auto seen = peer.Last<pb::MsgCharStopMove>(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_STOP_MOVE);
    EXPECT_EQ(seen.id(), Hero().id);
    EXPECT_THAT(Point(seen.x(), seen.y()), IsNear(start + Point{-100, 40}, 2));

    peer.Disconnect();
    WaitUntil([&] { return !IsOnMap(key); });
}

TEST_F(WalkingJourney, NpcsMoveAndLeaveButTheLeadIgnoresNewsOfItself) {
    EnterWorld();
    const Point goal = PositionOf(Npc(kElder)) + Point{0, 64};
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_NPC_MOVE, At<pb::NotifyNpcMove>(goal, kElder));
    // The lead is moved by its own client, so a stop that names it must change nothing. The goal
    // is far enough away that obeying it would show.
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_STOP_MOVE, At<pb::MsgCharStopMove>(goal, Hero().id));
    Wait(0.5f);
    EXPECT_THAT(PositionOf(Npc(kElder)), IsNear(goal, 1));
    EXPECT_THAT(PositionOf(KeyOf(Hero())), IsNear(Here().map.Start(), 1));

    // From the goal, 33 pixels is just over the limit and is walked. The next stop, 1 pixel from
    // the goal, is 32 away from there and so is not.
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_NPC_STOP_MOVE, At<pb::NotifyNpcStopMove>(goal - Point{0, 33}, kElder));
    Wait(0.3f);
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_NPC_STOP_MOVE, At<pb::NotifyNpcStopMove>(goal - Point{0, 1}, kElder));
    Wait(0.3f);
    EXPECT_THAT(PositionOf(Npc(kElder)), IsNear(goal - Point{0, 33}, 1)) << "a stop within 32 pixels is not walked to";

    pb::NotifyRemoveNpc npcs;
    npcs.add_id_list(kElder);
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_REMOVE_NPC, npcs);
    pb::NotifyRemoveChar characters;
    characters.add_id_list(Hero().id);
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_REMOVE_CHAR, characters);
    EXPECT_FALSE(IsOnMap(Npc(kElder)));
    EXPECT_TRUE(IsOnMap(KeyOf(Hero())));
}

TEST_F(WalkingJourney, ARouteToAnNpcEndsInItsDialogFromAnySide) {
    constexpr int kNpcTarget = 3, kCourier = 12;
    EnterWorld();
    const Server::MapLayout& city = Here().map;
    for (const Point side : {Point{-256, 0}, {256, 0}, {0, -256}, {0, 256}, {-200, -200}, {200, 200}}) {
        // Each round starts with nothing selected, so that the dialog has to come from the new
        // route and not from a selection left by the last one.
        UnitAdmin::Instance()->SelectUnit({});
        // The offset may land in a wall or a house, so the nearest walkable tile is taken.
        StandAt(city.CenterOf(city.WalkableNear(city.TileAt(PositionOf(Npc(kCourier)) + side))));
        Scene().Req_CrossMapPath(kNpcTarget, kCourier);
        WaitUntil([] { return IsShown("CommonDlg"); }, 4);
        // A dialog left open would satisfy the next round's wait at once.
        Tap("CommonDlg/bg/exit");
    }
}

TEST_F(WalkingJourney, ARouteCrossesTwoMapsAndTheWayHomeCostsItsFare) {
    constexpr int kMonsterTarget = 2, kDuskBat = 1004;
    Hero({.name = "Wren", .level = 30});
    EnterWorld();
    HangUpController::Instance()->SetHangUp(false);  // It would take over on the first field.
    StandAt(Here().map.Jumps().at(0).position - Point{256, 0});
    Scene().Req_CrossMapPath(kMonsterTarget, kDuskBat);
    // The route leads through both maps in turn; waiting for the first one proves that it was not
    // skipped.
    WaitForMap(kMeadow);
    WaitForMap(kMarsh);
    WaitUntil([] { return UnitAdmin::Instance()->GetSelectUnit(); });
    EXPECT_EQ(UnitAdmin::Instance()->GetSelectUnit()->GetInfo().modelId, kDuskBat);
    // Takes the monsters off the map before the way home, so that none of them can disturb the
    // dialog.
    ClearMonsters();

    Scene().Req_GetGoHomeMoney();
    WaitUntil([] { return IsShown("Hint"); });
    EXPECT_THAT(TextOf("Hint/com_dlg_1/text"), HasSubstr("300"));
    // Copied before the fare is accepted, since the server changes the hero's own record.
    const auto money = Hero().base.money();
    Accept();
    WaitForMap(kCity);
    EXPECT_EQ(Hero().base.money(), money - 300);
}

}  // namespace
