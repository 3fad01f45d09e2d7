/*
 * Plays through the radar, the mini map and the map of levels by tapping widgets, then checks the
 * screen against the server's own state, which the tests reach directly through `Hero()`, `Here()`
 * and `GetGame()`. The fixture's helpers read what is drawn and take short cuts past what would be
 * slow to play, such as earlier progress or a won fight. Progress and the hero's traits are set
 * before `EnterWorld`, and panels are opened after it. Walks, map changes and late answers need
 * time, so a wait or `Settle` stands between such a step and its check.
 */
#include "Engine/Scene/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/CheckBox.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"
#include "Proxy/Map/MiniMapProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/IUnit.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/MapLevelRules.h"
#include "Server/Rules/WorldRules.h"
#include "Tests/Journeys/WorldSteps.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Item/ItemViewPanel.h"
#include "UI/Map/BigMapPanel.h"

namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr int kElder = 1;
constexpr int kScout = 10;
constexpr int kSlime = 1001;
// The places behind `btn0` and `btn1` of the big map, in the order in which they open.
constexpr int kTrail = 11001;
constexpr int kPass = 11002;

class MapJourney : public WorldJourney {
protected:
    // Matches the row by the title it shows and taps it by its node name, so the order of the list
    // does not matter. Each child has to be a widget with a "title" child, as neither is checked.
    // A missing name marks the test as failed but lets it run on.
    void TapPlace(const std::string& name) {
        for (const Ref<Node>& child : Find("MiniMap/bg/infos").Children()) {
            Widget& row = static_cast<Widget&>(*child);
            if (row.Child("title")->ShownText() == name) return Tap("MiniMap/bg/infos/" + row.Name());
        }
        ADD_FAILURE() << name << " is not listed";
    }

    /// From the radar's centre.
    std::vector<Point> RadarTags(const std::string& tag) {
        Wait(0.1f);
        std::vector<Point> places;
        for (const Ref<Node>& child : Find(kRadar).Children()) {
            // The radar may hold other kinds of nodes, for which the cast gives null. Tags differ
            // only by their picture, and a hidden tag does not count.
            const auto* image = dynamic_cast<const ImageView*>(child.Get());
            if (image && image->IsVisible() && image->ImageName() == "UI/maptag/" + tag + ".png")
                places.push_back(image->Position());
        }
        return places;
    }

    /// The texts of the labels drawn over a place on the map, and "an effect" for each animation that plays on it.
    static std::vector<std::string> DrawnAt(Point position) {
        constexpr float kReach = 160;
        // The nodes are placed in the map's coordinates, so the server's position has to be
        // converted before distances are measured.
        const Point place = MapData::Instance()->FromServerPosition(position.x, position.y);
        std::vector<std::string> drawn;
        for (const Ref<Node>& child : MapData::Instance()->GetOrderParent()->Children()) {
            if (!child->IsVisible() || child->Position().DistanceTo(place) > kReach) continue;
            if (const auto* label = dynamic_cast<const Label*>(child.Get())) drawn.push_back(label->GetText());
            // A sprite counts only while it runs an action, which leaves out still pictures. The
            // result follows the order of the children, so callers compare it without regard to
            // order.
            if (dynamic_cast<const Sprite*>(child.Get()) && child->HasActions()) drawn.push_back("an effect");
        }
        return drawn;
    }

    /// Every name shown on the mini map lies whole inside the map's window, wherever the map is scrolled to.
    void ExpectNamesWhole() {
        Wait(0.1f);
        const Widget& picture = Find("MiniMap/bg/mappic/picture");
        const Rect window = Find("MiniMap/bg/mappic").SceneBox();
        int shown = 0;
        for (const Ref<Node>& child : picture.Children()) {
            const auto* name = dynamic_cast<const Text*>(child.Get());
            if (!name || !name->IsShown()) continue;
            ++shown;
            const Rect box = name->SceneBox();
            // Two opposite corners are enough: if both lie in the window, so does the whole box.
            EXPECT_TRUE(window.Contains(box.origin) &&
                        window.Contains(box.origin + Point{box.size.width, box.size.height}))
                << name->GetText() << " is cut by the mini map's frame";
        }
        // Without this the check would pass on a map that shows no names.
        EXPECT_GT(shown, 0);
    }

    Point Scrolled() { return static_cast<ScrollView&>(Find("MiniMap/bg/mappic")).InnerPosition(); }

    // Writes straight into the server's record. The last number is the highest level already
    // cleared: with 3, levels 1 to 3 are done and 4 is the next to play.
    void SetProgress(int difficulty, int mapId, int clearedLevel) {
        pb::BigMapData& progress = Server::MapLevelRules::ProgressOf(Hero());
        progress.set_unlocked_difficult(difficulty);
        progress.set_unlocked_mapid(mapId);
        progress.set_unlocked_maplevel(clearedLevel);
    }

    void ChooseLevel(int level) { Tap("MapLevel/root/level" + std::to_string(level) + "/lvbg"); }
    bool IsCleared(int level) {
        return static_cast<CheckBox&>(Find("MapLevel/root/level" + std::to_string(level) + "/state")).IsChecked();
    }

    // Reports the victory on the server without a fight, for the challenge of the map where the
    // hero stands, so the hero must have entered a level first.
    void ClearLevel() {
        GetGame().Raise(&Server::Events::OnMapCleared, Hero(), Here().challenge);
        Settle();
    }
};

TEST_F(MapJourney, TheMiniMapWalksToAPlaceAnNpcAndAnExit) {
    EnterWorld();
    Tap(kRadar);
    EXPECT_EQ(TextOf("MiniMap/bg/name"), "Lanternvale");
    EXPECT_FALSE(IsShown("MiniMap/bg/home")) << "the hero is in town already";
    ExpectNamesWhole();
    Shot("minimap_panel");

    // Both are kept from before the drag: the hero must not have moved from the first, and
    // reopening the panel must scroll back to the second.
    const Point start = PositionOf(KeyOf(Hero())), centred = Scrolled();
    Require(GetPlayer().Drag("MiniMap/bg/mappic", {80, 0}));
    Wait(0.5f);
    EXPECT_EQ(PositionOf(KeyOf(Hero())), start) << "a drag is no click";
    EXPECT_GT(Scrolled().x, centred.x);
    ExpectNamesWhole();

    Tap("MiniMap/bg/exit");
    Tap(kRadar);
    EXPECT_EQ(Scrolled(), centred);
    // The panel has been opened twice by now, yet the server was asked once: the first answer is
    // kept.
    EXPECT_THAT(Sent<pb::RequestGetBigMapInfo>(), SizeIs(1));

    TapAt(Find("MiniMap/bg/mappic").SceneBox().Center() + Point{50, -10});
    WaitUntil([&] { return PositionOf(KeyOf(Hero())).x > start.x + 100; });
    EXPECT_LT(Scrolled().x, centred.x) << "the picture follows the lead";

    TapPlace("Elder Aldous");
    WaitUntil([] { return IsShown("CommonDlg"); });
    Tap("CommonDlg/bg/exit");

    const Point gate = Here().map.Jumps().front().position;
    // Kept to compare with the same gate after the trip to the meadow and back, when the map has
    // been built again.
    const std::vector<std::string> atTheGate = DrawnAt(gate);
    EXPECT_THAT(atTheGate, UnorderedElementsAre(HasSubstr("Dewdrop Meadow"), "an effect"));
    // Starts just beside the gate, so the walk that the tapped place sets off is short.
    StandAt(gate - Point{192, 0});
    TapPlace("Dewdrop Meadow");
    WaitForMap(kMeadow);
    EXPECT_FALSE(IsShown("MiniMap"));
    // Auto-play moves the lead by itself, while the walk measured below has to come from the
    // tapped place.
    Tap(kAutoPlaySwitch);
    Tap(kRadar);
    ExpectNamesWhole();
    Shot("minimap_meadow");
    const float arrival = PositionOf(KeyOf(Hero())).x;
    TapPlace("Grumpcap(lv.4)");
    WaitUntil([&] { return PositionOf(KeyOf(Hero())).x > arrival + 100; });
    Tap("MiniMap/bg/home");
    EXPECT_THAT(TextOf("Hint/com_dlg_1/text"), HasSubstr("return to Lanternvale")) << "what the button offers";
    Accept();
    WaitForMap(kCity);
    Wait(0.1f);
    EXPECT_THAT(DrawnAt(gate), UnorderedElementsAreArray(atTheGate)) << "the gate is drawn anew";
}

TEST_F(MapJourney, EveryPlaceOnEveryMapCanBeReached) {
    Hero({.name = "Wren", .level = 40});
    EnterWorld();
    Server::WorldRules& world = GetGame().Get<Server::WorldRules>();
    for (const Store::MapInfo& row : MapReader::All()) {
        SCOPED_TRACE(row.name.c_str());
        // The layout is dereferenced unchecked, so each map in the table needs one.
        const Server::MapLayout& map = *world.Layout(row.id);
        for (const auto& npc : map.Npcs()) EXPECT_THAT(map.Route(map.Start(), npc.position), Not(IsEmpty())) << npc.id;
        for (const auto& lair : map.Lairs()) EXPECT_THAT(map.Route(map.Start(), lair.area.Center()), Not(IsEmpty()));
        for (const auto& jump : map.Jumps()) {
            EXPECT_THAT(map.Route(map.Start(), jump.position), Not(IsEmpty()));
            const Server::MapLayout& beyond = *world.Layout(jump.mapId);
            // The far end must be walkable and must not itself lie on a jump, or the hero would be
            // sent on again on arrival. `destination` is a cell, hence `CenterOf` before the
            // lookup by position.
            EXPECT_TRUE(beyond.IsWalkable(jump.destination));
            EXPECT_FALSE(beyond.JumpAt(beyond.CenterOf(jump.destination)));
        }

        GoTo(row.id);
        if (!map.Lairs().empty()) StandAt(map.Lairs().back().area.Center() - Point{128, 0});
        Wait(0.5f);
        Shot(std::string("map_") + row.tmxName.c_str());
    }
}

TEST_F(MapJourney, TheRadarShowsWhatIsAroundTheLead) {
    EnterWorld();
    const Point exit = Here().map.Jumps().front().position;
    // Pins the edge of the radar's range: a gate exactly 960 away is not shown, one 959 away is.
    StandAt(exit - Point{960, 0});
    EXPECT_THAT(RadarTags("map_teleport_tag_s"), IsEmpty());
    StandAt(exit - Point{959, 0});
    EXPECT_THAT(RadarTags("map_teleport_tag_s"), SizeIs(1));
    EXPECT_THAT(RadarTags("map_npc_tag_s"), Not(IsEmpty()));

    Summon(kSlime, {0, 400});
    const std::vector<Point> monsters = RadarTags("map_enemyrole_tag");
    // An assertion, as the next line reads the first element.
    ASSERT_THAT(monsters, SizeIs(1));
    // 400 on the server becomes 24 on the radar, a scale of 0.06, and the sign turns because the
    // two y axes run in opposite directions.
    EXPECT_NEAR(monsters[0].y, -24, 2);
}

TEST_F(MapJourney, ALateAnswerIsFiledUnderTheMapThatWasAskedFor) {
    EnterWorld();
    // Keeps the city's answer back until the hero is in the meadow, so filing it under the current
    // map would put the elder in the wrong place.
    GetServer().Hold(pb::MSG_GAMEDATA, pb::OP_GET_BIGMAP_INFO);
    Tap(kRadar);
    GoTo(kMeadow);
    GetServer().Release(pb::MSG_GAMEDATA, pb::OP_GET_BIGMAP_INFO);
    Settle();
    EXPECT_TRUE(MiniMapProxy::Instance()->GetMapNpcInfo(kCity, kElder));
    EXPECT_FALSE(MiniMapProxy::Instance()->GetMapNpcInfo(kMeadow, kElder));

    Tap(kRadar);
    EXPECT_TRUE(MiniMapProxy::Instance()->GetMapMonsterInfo(kMeadow, kSlime));

    pb::ResponseGetBigMapInfo withStranger;
    // An NPC id that the game's data lacks takes up no row: the scout, second in the answer, moves
    // up to row 0 and row 1 stays blank.
    withStranger.add_npc_list()->set_npcid(9999);
    withStranger.add_npc_list()->set_npcid(kScout);
    Push(pb::MSG_GAMEDATA, pb::OP_GET_BIGMAP_INFO, withStranger);
    EXPECT_EQ(TextOf("MiniMap/bg/infos/0/title"), "Scout Robin");
    EXPECT_EQ(TextOf("MiniMap/bg/infos/1/title"), "");
}

TEST_F(MapJourney, LevelsOpenOneAfterAnother) {
    SetProgress(0, kTrail, 3);
    EnterWorld();
    TalkTo(kScout);
    EXPECT_FALSE(IsShown("BigMap/bg/btn_difficult1"));
    EXPECT_FALSE(Find("BigMap/bg/map/btn1").IsTouchable());
    // A place that is shut wears a lock, and the map says what opens it.
    EXPECT_TRUE(IsShown("BigMap/bg/map/btn1/lock"));
    EXPECT_FALSE(IsShown("BigMap/bg/map/btn0/lock"));
    EXPECT_EQ(TextOf("BigMap/bg/note"), "Clear the last level of a place to open the next one.");
    EXPECT_EQ(UIAdmin::FindPanel<BigMapPanel>()->GetMapButton(kTrail), &Find("BigMap/bg/map/btn0"));
    Shot("bigmap_panel");

    Tap("BigMap/bg/map/btn0");
    EXPECT_TRUE(IsCleared(3));
    EXPECT_FALSE(IsCleared(4));
    ChooseLevel(4);
    Shot("maplevel_panel");
    // Level 4 is open because 3 is cleared, but 5 is refused. The refusal leaves 4 chosen, which
    // is why the enter button leads there.
    ChooseLevel(5);
    EXPECT_THAT(Toasts(), Contains("Clear the earlier levels first."));
    Tap("MapLevel/root/btn_enter");
    WaitForMap(kTrail);
    EXPECT_EQ(Here().challenge.level, 4);
    EXPECT_THAT(TextsOf("Main"), Contains("Amber Trail 4"));

    const int award = Server::Item::kReviveStone;
    const int owned = GetGame().Get<Server::ItemRules>().Count(Hero(), award);
    ClearLevel();
    ClearLevel();
    EXPECT_EQ(GetGame().Get<Server::ItemRules>().Count(Hero(), award), owned + 1) << "only the first victory pays";

    // Starts the game again: the hero returns to the level it was in, and the victory is still
    // recorded.
    Launch();
    EnterWorld();
    EXPECT_THAT(TextsOf("Main"), Contains("Amber Trail 4"));
    GoTo(kCity);
    TalkTo(kScout);
    Tap("BigMap/bg/map/btn0");
    EXPECT_TRUE(IsCleared(4));
    Tap("MapLevel/root/line2/award1/slot");
    EXPECT_TRUE(UIAdmin::IsVisible<ItemViewPanel>());
}

TEST_F(MapJourney, TheLastLevelOpensTheHarderDifficulty) {
    // One level short of the end: clearing level 5 of this place finishes the difficulty and opens
    // the next.
    SetProgress(0, kPass, 4);
    EnterWorld();
    TalkTo(kScout);
    Tap("BigMap/bg/map/btn1");
    ChooseLevel(5);
    Tap("MapLevel/root/btn_enter");
    WaitForMap(kPass);
    ClearLevel();

    GoTo(kMeadow);
    ClearMonsters();
    Tap(kAutoPlaySwitch);
    TalkTo(kScout);
    EXPECT_FALSE(Find("BigMap/bg/btn_difficult1").IsBright()) << "it opens on the new difficulty";
    // Progress starts over on the harder difficulty, so the second place is shut there while it
    // stays open on the easier one, as the next taps show.
    EXPECT_FALSE(Find("BigMap/bg/map/btn1").IsTouchable());
    Tap("BigMap/bg/btn_difficult0");
    Tap("BigMap/bg/map/btn1");
    Tap("MapLevel/root/btn_back");
    Tap("BigMap/bg/map/btn_home");
    Accept();
    WaitForMap(kCity);
    EXPECT_FALSE(IsShown("BigMap"));

    // Goes round the panel, which would not offer this choice: level 1 of the trail is not yet
    // cleared on difficulty 1. The server has to refuse by itself, and the hero stays in the city.
    pb::RequestEnterPveMap tooEarly;
    tooEarly.set_difficult(1);
    tooEarly.set_mapid(kTrail);
    tooEarly.set_level(2);
    VekMVC::Proxy::SendCmd(tooEarly);
    Settle();
    EXPECT_EQ(Here().map.Id(), kCity);
}

}  // namespace
