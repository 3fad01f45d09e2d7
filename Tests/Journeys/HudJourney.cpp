// The HUD as a whole: what it shows, where it lies, and what its buttons and the joystick do.

#include <algorithm>
#include <tuple>

#include "Engine/Audio/Audio.h"
#include "Engine/Widgets/LoadingBar.h"
#include "Engine/Widgets/PictureWidget.h"
#include "Engine/Widgets/Text.h"
#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Proxy/Character/CharacterText.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Social/SocialProxy.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Server/Residents.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/RelationRules.h"
#include "Server/Rules/SkillRules.h"
#include "Server/Rules/WorldRules.h"
#include "Store/SkillTables.h"
#include "Store/Texts.h"
#include "Tests/Journeys/OverHeadWatch.h"
#include "Tests/Journeys/WorldSteps.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Core/VisibleRect.h"
#include "UI/Hud/DummyPanel.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/QuickViewPanel.h"
#include "UI/Hud/ShortcutPanel.h"

namespace {

constexpr int kSlime = 1001;
constexpr int kGolem = 1006;
constexpr int kElder = 1;
constexpr int kSlash = 1000;
constexpr int kHeavyBlow = 1001;

// Works on the real panels in two ways. Most steps go through widget paths and touches, as a
// player's would; where a state is hard to play up to, the helpers call the panels directly.
// Touches and boxes are in scene coordinates, which run from the lower left corner.
class HudJourney : public WorldJourney {
protected:
    static MainPanel& Hud() { return *UIAdmin::FetchPanel<MainPanel>(); }
    static ShortcutPanel& Bar() { return *UIAdmin::FetchPanel<ShortcutPanel>(); }
    static Point Stick() { return LeadController::Instance()->GetJoystickVector(); }
    std::string TargetPortrait() { return dynamic_cast<Engine::PictureWidget&>(Find("Main/headview/pic")).ImageName(); }

    void Finger(TouchPhase phase, Point place, int finger = 0) { GetPlayer().Touch(phase, place, finger); }
    // Judges by the map position across 0.2 seconds, so it lets game time pass and reports false
    // for a hero who is held up as well as for one who stands.
    bool IsWalking() {
        const Point before = Lead().GetMapPos();
        Wait(0.2f);
        return Lead().GetMapPos() != before;
    }

    /// Before `EnterWorld`.
    void PutOnBar(int slot, int skillId) {
        // The skill has to be taught as well as recorded: the shortcut is just a reference to it
        // by number.
        GetGame().Get<Server::SkillRules>().Teach(Hero(), skillId, 1);
        *Hero().records.add_shortcut_keys() = SkillShortcut(skillId, slot);
    }
    // The slot may be left out for a shortcut that is still to be placed, as the tap on the bar
    // decides it then.
    static pb::ShortcutKeyData SkillShortcut(int skillId, int slot = 0) {
        pb::ShortcutKeyData shortcut;
        shortcut.set_type(pb::ShortcutKeyData::KEY_TYPE_SKILL);
        shortcut.set_key_slot(slot);
        shortcut.set_item_id(skillId);
        return shortcut;
    }

    /// Shows everything that the HUD can show at once.
    void FillHud() {
        // The frame of the target is drawn just while something is selected, so a monster comes
        // first and its buffs after.
        Select(KeyOf(Summon(kSlime)));
        // The count runs up to and including kBuffSlots, so the setters have to bear that index
        // too.
        for (int i = 0; i <= HeadFrame::kBuffSlots; ++i) {
            Hud().SetLeadBuff(i, "UI/skill/" + IconOf(kHeavyBlow));
            Hud().SetLeadBuffLable(i, "30", {});
            Hud().SetViewBuff(i, "UI/skill/" + IconOf(kSlash));
            Hud().SetViewBuffLable(i, "12", {});
        }
        // Opacity ends at 255. Without the limit, 256 cut down to a byte would become 0 and the
        // buff would vanish.
        Hud().SetLeadBuffOpacity(0, 256);
        EXPECT_EQ(Find("Main/headlead/buff").Opacity(), 255);
        Hud().SetDungeonVisible(true);
        Hud().SetOnlineAwardTime("04:59");
        Bar().SetPing("24");
        // The lines read as the game words them when experience and diamonds come in.
        for (const auto& [text, gain] : {std::pair{CharacterText::ExpGained, 120},
                                         {CharacterText::GoldGained, 35},
                                         {CharacterText::ExpGained, 96}}) {
            MainProxy::ShowHintString(fmt::format("{} {}", TextOrEmpty(text), gain));
        }
        Wait(0.5f);
    }

    // Takes the icon from the skill's first level, which must exist in the table.
    static std::string IconOf(int skillId) {
        return std::string(SkillReader::Find({skillId, 1})->icon.c_str()) + ".png";
    }

    void ExpectTidy() {
        ExpectHudApart();
        const Rect screen{Point{}, VisibleRect::size()};
        // Measured from the right edge of the screen, so that on a wide window these parts follow
        // the edge and do not stay where the small one had them.
        EXPECT_LT(screen.MaxX() - Find(kRadar).SceneBox().MaxX(), 12);
        EXPECT_LT(screen.MaxX() - Find(kInteractionButton).SceneBox().MaxX(), 12);

        Node* panels = UIAdmin::GetHostLayer();
        for (const Point open :
             {VisibleRect::center(), Point{40, 40}, Point{160, 160}, Point{300, 300},
              Find("Shortcut/hint").SceneBox().Center(), Find("Top/container").SceneBox().Center()}) {
            // No panel may catch a touch at these places, or the map beneath could not be tapped
            // there. The hint lines and the top container are drawn over the map but must let
            // touches through.
            EXPECT_EQ(panels->HitTest(open), nullptr) << open.x << "," << open.y;
        }
    }

    void ShowAllAt(Size window, const std::string& picture) {
        Hero({.name = "Wren", .level = 12});
        // Fills slots 1 to 4 with the skills 1001 to 1004. It has to happen before the client
        // starts, as the bar is built from the character's records.
        for (int slot = 1; slot < 5; ++slot) PutOnBar(slot, kSlash + slot);
        StartOn(kMeadow);
        Launch(window);
        // Automatic play would send the hero off after monsters in the meadow and change the
        // picture, so it is turned off before the world is entered.
        HangUpController::Instance()->SetHangUp(false);
        EnterWorld();
        EXPECT_EQ(TextOf("Main/mapname"), "Dewdrop Meadow");
        EXPECT_EQ(TextOf("Main/headlead/name"), "Wren");
        EXPECT_TRUE(IsShown("Main/mapname/country"));
        EXPECT_EQ(Engine::Audio::CurrentMusic(), "music/meadow.mp3");

        FillHud();
        ExpectTidy();
        Shot(picture);
    }
};

// The two sizes differ in their proportions, 3:2 here and 16:9 below, so parts tied to an edge
// move against those tied to a corner.
TEST_F(HudJourney, EverythingHasItsOwnPlaceOnASmallScreen) {
    ShowAllAt({960, 640}, "main_panel");
}

TEST_F(HudJourney, EverythingHasItsOwnPlaceOnAWideScreen) {
    ShowAllAt({1280, 720}, "main_panel_wide");
}

// The elder's name, white on green, is put under each part in turn; a part that lets it through looks different.
TEST_F(HudJourney, NoNameReadsThroughWhatTheHudOrAWindowHolds) {
    EnterWorld();
    // The hint line is one of the parts checked below, and it exists just after a hint has been
    // shown.
    MainProxy::ShowHintString("Coins +35");
    Wait(0.5f);
    IUnit& elder = Unit(Npc(kElder));
    const Point home = elder.GetMapPos();
    const auto nameUnder = [&](Point place) {
        // The name floats just above the head.
        const Point head{0, elder.GetHeadHeight() + 12};
        for (int step = 0; step < 2; ++step) {
            // Turns a distance on screen into one on the map: at a scale of 0.5, a name 100 points
            // off needs a move of 200. The second pass reads scale and place afresh and takes up
            // what the first left over.
            const float scale = elder.GetHost()->ToScene().ApplyToVector({1, 0}).x;
            elder.SetMapPosition(elder.GetMapPos() + (place - elder.GetHost()->ToScene(head)) / scale);
        }
        return GetPlayer().Capture();
    };
    const auto expectCovers = [&](const std::string& path) {
        const Rect box = Find(path).SceneBox();
        // The two pictures differ in nothing but the elder's place, so a difference inside the box
        // is the name showing through.
        const Engine::Image bare = nameUnder(home), named = nameUnder(box.Center());
        elder.SetMapPosition(home);
        int worst = 0;
        // Three pixels are left out on each side, where soft edges let the map through by design
        // of any smooth outline.
        for (int y = static_cast<int>(box.MinY()) + 3; y < static_cast<int>(box.MaxY()) - 3; ++y) {
            for (int x = static_cast<int>(box.MinX()) + 3; x < static_cast<int>(box.MaxX()) - 3; ++x) {
                // The picture's rows run from the top and the scene's from the bottom: in a
                // picture 640 high, y = 0 is row 639.
                const int row = bare.height - 1 - y;
                const auto a = bare.At(x, row), b = named.At(x, row);
                // Keeps the largest difference of any single channel, so a few bright letters are
                // not averaged away by a large calm area.
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        // A difference of up to 4 in 255 passes, which leaves room for rounding but not for white
        // letters.
        EXPECT_LE(worst, 4) << path;
    };
    for (const std::string& path :
         {QuickSlot(3), std::string("Main/btn2/plate"), MenuButton(kSkillMenu) + "/plate",
          std::string("Main/headlead/name"), std::string("Main/mapname"), std::string("QuickView/side/fenceroot/0"),
          std::string("Shortcut/chatbk"), std::string("Shortcut/hint/line")}) {
        expectCovers(path);
    }

    Tap(MenuButton(kBagMenu));
    expectCovers("Bag/bg");
    Tap("Bag/bg/exit");
    // With the bag closed, the back key brings up a question, which is the window checked next.
    // Declining it lets the game go on.
    GetPlayer().Press(Engine::Key::Back);
    expectCovers("Hint/com_dlg_1");
    Decline();
}

TEST_F(HudJourney, TheJoystickSteersWithOneFingerAndAlwaysLetsGo) {
    EnterWorld();
    const JoySticks& stick = Hud().GetJoySticks();

    // Its centre comes no nearer to the corner than it rests, and a small push is none.
    Finger(TouchPhase::Began, {40, 100});
    // The touch at 40, 100 lies too near the corner, so both coordinates are raised to the resting
    // place of 160.
    EXPECT_EQ(stick.GetSticksBound().Center(), Point(160, 160));
    Finger(TouchPhase::Moved, {169, 160});
    // Nine points from the centre is still no push, eleven is a full one: the vector carries
    // direction, not strength.
    EXPECT_EQ(Stick(), Point());
    Finger(TouchPhase::Moved, {171, 160});
    EXPECT_EQ(Stick(), Point(1, 0));
    Finger(TouchPhase::Moved, {600, 160});
    // The finger is 440 points away but the knob stops at 78, so it stays on its plate while the
    // direction holds.
    EXPECT_EQ(stick.GetKnobPosition(), Point(238, 160));
    EXPECT_TRUE(IsWalking());

    // A second finger neither takes the stick nor ends the walk.
    Finger(TouchPhase::Began, {300, 300}, 1);
    Finger(TouchPhase::Ended, {300, 300}, 1);
    EXPECT_EQ(Stick(), Point(1, 0));

    // Lifting over the map is no tap on it, nor is a tap in the corner; the next one outside is.
    Finger(TouchPhase::Ended, {600, 300});
    // The finger went up far out on the map. Were that taken for a tap, the hero would walk on
    // towards it.
    EXPECT_FALSE(IsWalking());
    TapAt({320, 320});
    // A tap within the stick's corner gives no order to walk either.
    EXPECT_FALSE(IsWalking());

    Finger(TouchPhase::Began, {300, 200});
    // Far enough from both edges, the centre goes exactly where the finger came down.
    EXPECT_EQ(stick.GetSticksBound().Center(), Point(300, 200));
    Finger(TouchPhase::Moved, {200, 200});
    EXPECT_TRUE(IsWalking());
    GetPlayer().CancelTouches();
    // A cancelled touch brings no lift of the finger, so the stick has to let go by itself: knob
    // at rest, no control held, and nothing left pending that could swallow a later touch.
    EXPECT_FALSE(IsWalking());
    EXPECT_EQ(stick.GetKnobPosition(), Point(160, 160));
    EXPECT_FALSE(stick.IsInControl() || stick.IsPendingCancel());

    // Steering through a change of map does not cost the first tap on the new one.
    Finger(TouchPhase::Began, {160, 160});
    GoTo(kCity);
    // The finger that began on the old map is lifted on the new one. If the stick still waited for
    // it, the tap below would be lost.
    Finger(TouchPhase::Ended, {160, 160});
    TapAt({400, 320});
    EXPECT_TRUE(IsWalking());
}

TEST_F(HudJourney, TheRadarReusesItsTagsAndKeepsThemInsideItsRim) {
    Launch();
    // The world is not entered, so no units add tags of their own and the counts below are those
    // of the calls made here.
    UIAdmin::SetVisible<MainPanel>(true);
    const auto& tags = Find(kRadar).Children();
    const auto shown = [&] {
        return std::count_if(tags.begin(), tags.end(), [](auto& tag) { return tag->IsVisible(); });
    };
    // The tag at 70 lies beyond the rim and is dropped, while the one at -57 still fits: three of
    // four are shown.
    for (const int x : {0, 30, -57, 70}) Hud().AddSmallMapTag("UI/maptag/map_npc_tag_s.png", {x, 0});
    EXPECT_EQ(shown(), 3);

    Hud().ResetSmallMap();
    Hud().AddSmallMapTag("UI/maptag/map_role_tag_s.png", {}, 90);
    EXPECT_EQ(shown(), 1);
    // Resetting hides the tags and keeps the widgets. The new tag takes one of the three over, so
    // their number does not grow with each redraw.
    EXPECT_THAT(tags, SizeIs(3));
}

TEST_F(HudJourney, TheMenuRowFoldsAndTheSidePanelSlides) {
    EnterWorld();
    const auto arrowOf = [this](const char* path) {
        return static_cast<Engine::PictureWidget&>(Find(path)).ImageName();
    };
    EXPECT_FALSE(IsShown(kAutoPlaySwitch)) << "not in the city";
    EXPECT_TRUE(MainProxy::IsShowMainBtn());
    Shot("shortcut_panel");

    TapAt({560, 320});
    Wait(0.3f);
    // The tap on the map starts a walk, and the walk folds the row; the pause lets the movement
    // finish before the arrow is read.
    EXPECT_FALSE(MainProxy::IsShowMainBtn());
    EXPECT_THAT(arrowOf("Shortcut/funswitch"), HasSubstr("left"));
    Tap("Shortcut/funswitch");
    EXPECT_TRUE(IsShown(MenuButton(kBagMenu)));
    EXPECT_THAT(arrowOf("Shortcut/funswitch"), HasSubstr("right"));

    const QuickViewPanel& side = *UIAdmin::FindPanel<QuickViewPanel>();
    Shot("quick_view_panel");
    Tap(kTeamTab);
    // Remembered so that the panel can be checked for the same content after it has been closed
    // and opened on another map.
    const FFenceLayer* team = side.GetContentRoot();
    EXPECT_NE(team, nullptr);
    // The empty part of the side panel must not catch touches meant for the map.
    EXPECT_EQ(UIAdmin::GetHostLayer()->HitTest(Find("QuickView/side/dummyfence").SceneBox().Center()), nullptr);
    Tap("QuickView/arrow");
    Wait(0.3f);
    EXPECT_LE(Find(kTeamTab).SceneBox().MaxX(), 0);
    // A closed panel gives its content up, and its tabs lie wholly beyond the left edge.
    EXPECT_EQ(side.GetContentRoot(), nullptr);
    EXPECT_THAT(arrowOf("QuickView/arrow"), HasSubstr("right"));

    GoTo(kMeadow);
    Tap("QuickView/arrow");
    Wait(0.3f);
    EXPECT_TRUE(side.IsOpen());
    // A tab that is not bright is the chosen one, so the team tab is still chosen after the trip.
    EXPECT_FALSE(Find(kTeamTab).IsBright());
    EXPECT_EQ(side.GetContentRoot(), team);

    // Automatic play is already on when the meadow is reached, so the button offers to stop it.
    EXPECT_THAT(TextsOf(kAutoPlaySwitch), ElementsAre("Stop"));
    Tap(kAutoPlaySwitch);
    EXPECT_FALSE(HangUpController::Instance()->IsHangUp());
    EXPECT_THAT(TextsOf(kAutoPlaySwitch), ElementsAre("Auto"));
    Wait(0.3f);
    EXPECT_TRUE(MainProxy::IsShowMainBtn()) << "only a walk folds the row";
}

TEST_F(HudJourney, TheInteractionButtonAndTheHeadFrameFollowTheTarget) {
    Hero({.name = "Wren", .level = 10});
    EnterWorld();
    UnitAdmin::Instance()->SelectUnit({});
    EXPECT_EQ(TextOf(kInteractionButton), "Target");
    EXPECT_FALSE(IsShown("Main/headview"));

    // News of a character that is already there changes nothing.
    Server::Character& fenna = *GetGame().FindCharacter(Server::Resident::kFenna);
    pb::NotifyCreateChar again;
    *again.add_char_list() = GetGame().Get<Server::WorldRules>().Describe(fenna);
    // The level in the repeated news is wrong on purpose of the check: the frame must still read
    // 22 below, not 99.
    again.mutable_char_list(0)->set_level(99);
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_CHAR, again);

    Select(KeyOf(fenna));
    EXPECT_EQ(TextOf(kInteractionButton), "View") << "a foreigner, but there is no fighting in the city";
    EXPECT_EQ(TextOf("Main/headview/name"), "Fenna");
    EXPECT_EQ(TextOf("Main/headview/lv"), "22");
    EXPECT_TRUE(IsShown("Main/headview/mp/mpvalue"));
    const auto lettering = [&](std::string_view bar) {
        const Engine::TextStyle& style =
            dynamic_cast<Text&>(Find(fmt::format("Main/headlead/{0}/{0}value", bar))).Style();
        return std::tuple(style.font, style.fontSize, style.outlineWidth);
    };
    EXPECT_EQ(lettering("mp"), lettering("hp"));
    EXPECT_EQ(lettering("exp"), lettering("hp")) << "the three bars of a head read in one face";

    Tap(kTargetPortrait);
    EXPECT_THAT(TextsOf("Menu"), SizeIs(5));
    Shot("main_panel_menu");
    // A tap beside the menu closes it, so that the next tap reaches the button.
    TapAt(VisibleRect::center() - Point{0, 120});
    Tap(kInteractionButton);
    // Stops the test if nothing was sent, as the next line reads the first request.
    ASSERT_THAT(Sent<pb::RequestLookCharEquip>(), SizeIs(1));
    EXPECT_EQ(Sent<pb::RequestLookCharEquip>()[0].name(), "Fenna");
    Tap("CharView/bg/exit");

    Select(Npc(kElder));
    EXPECT_EQ(TextOf(kInteractionButton), "Talk");
    EXPECT_EQ(TextOf("Main/headview/name"), "Elder Aldous");
    EXPECT_EQ(TargetPortrait(), "UI/race_head/npc_1.png");
    // An NPC has no mana to show, unlike the character selected before.
    EXPECT_FALSE(IsShown("Main/headview/mp/mpvalue"));
    Tap(QuickSlot(7));
    EXPECT_FALSE(IsShown("Main/headview")) << "a quick slot lets go of an NPC";

    HangUpController::Instance()->SetHangUp(false);
    GoTo(kMeadow);
    // With the other monsters gone, the golem is the one target that the button can find.
    ClearMonsters();
    const Server::Monster& golem = Summon(kGolem);
    UnitAdmin::Instance()->SelectUnit({});
    // Without a target the button looks for one; with the golem found, the same button turns to
    // Attack.
    Tap(kInteractionButton);
    EXPECT_EQ(TextOf("Main/headview/name"), "Moss Golem");
    EXPECT_EQ(TargetPortrait(), "UI/race_head/monster_1006.png");
    EXPECT_EQ(TextOf(kInteractionButton), "Attack");

    Tap(kInteractionButton);
    const auto& hp = static_cast<LoadingBar&>(Find("Main/headview/hp"));
    WaitUntil([&] { return hp.Percent() < 100; });
    EXPECT_EQ(TextOf("Main/headview/hp/hpvalue"), fmt::format("{}/{}", golem.hp, golem.stats.maxHp));
    // Whole numbers throughout, so the percentage is rounded down: 2 of 3 would read 66. The golem
    // is a reference into the server, and its points are those of this moment.
    EXPECT_EQ(hp.Percent(), 100 * golem.hp / golem.stats.maxHp);
}

TEST_F(HudJourney, AShortcutIsPlacedUsedAndCoolsDown) {
    Hero({.name = "Wren", .level = 10});
    PutOnBar(25, kHeavyBlow);                                    // A slot that the bar does not have.
    *Hero().records.add_shortcut_keys() = SkillShortcut(-7, 2);  // A skill that there is not.
    StartOn(kMeadow);
    Launch();
    HangUpController::Instance()->SetHangUp(false);
    EnterWorld();
    ClearMonsters();
    MainProxy& proxy = *MainProxy::Instance();
    EXPECT_TRUE(IsShown(QuickSlot(0) + "/icon"));
    // The unknown skill leaves its slot blank, but the slot does not count as the first empty one,
    // since slot 1 comes before it.
    EXPECT_FALSE(IsShown(QuickSlot(2) + "/icon"));
    EXPECT_EQ(proxy.GetFirstEmptyShortcutSlot(), 1);

    // While a slot is being picked, a new target leaves the button alone.
    proxy.SetPendingShortCut(SkillShortcut(kHeavyBlow));
    Bar().SetInteractionFunction(nullptr, "Cancel");
    // Lifts the bar above the other panels while a slot is being picked; the tap on the mall
    // button below must then find nothing to press.
    Bar().SetTop(true);
    const UnitKEY golem = KeyOf(Summon(kGolem));
    UnitAdmin::Instance()->SelectUnit(golem);
    EXPECT_EQ(TextOf(kInteractionButton), "Cancel");
    EXPECT_FALSE(GetPlayer().Tap(kMallButton));
    Shot("shortcut_panel_picking");

    Tap(QuickSlot(19));
    ASSERT_THAT(Sent<pb::RequestSetShortcutKey>(), SizeIs(1));
    EXPECT_EQ(Sent<pb::RequestSetShortcutKey>()[0].data().key_slot(), 19);
    // The golem was selected during the picking, and its caption appears as soon as the picking
    // ends.
    EXPECT_EQ(TextOf(kInteractionButton), "Attack");
    // Slot 0 and the new slot 19. Neither the shortcut for slot 25 nor the unknown skill is among
    // them.
    EXPECT_THAT(proxy.getShortcutSkills(), SizeIs(2)) << "placing a skill does not cast it";
    Tap("Skill/bg/exit");

    const std::string count = QuickSlot(19) + "/count";
    Tap(QuickSlot(19));
    // The hero steps up to the golem, and their names keep clear of each other all the while.
    OverHeadWatch watch({KeyOf(Hero()), golem});
    WaitUntil(
        [&] {
            watch.Look();
            return IsShown(count);
        },
        5);
    // The table holds milliseconds; the division gives the whole seconds that the count starts
    // from.
    const std::string seconds = std::to_string(SkillReader::Find({kHeavyBlow, 1})->cooldownMs / 1000);
    EXPECT_EQ(TextOf(count), seconds);
    // Redrawn for a new item in the bag, in the middle of a second, which still counts whole.
    Wait(0.7f);
    ASSERT_TRUE(GetGame().Get<Server::ItemRules>().Give(Hero(), Server::Item::kReviveStone));
    Settle();
    // A started second counts in full: 0.7 seconds into a cooldown of n seconds, n - 0.7 are left
    // and the label still reads n.
    EXPECT_EQ(TextOf(count), seconds);
    // A negative order puts the icon behind its slot, under the shade; it comes back to 0 or more
    // when the cooldown ends.
    EXPECT_LT(Find(QuickSlot(19) + "/icon").Z(), 0);
    // Shaded, the skill still shows: above its count, its slot does not look like the empty one beside it.
    const Engine::Image frame = GetPlayer().Capture();
    const Rect cooling = Find(QuickSlot(19)).SceneBox(), empty = Find(QuickSlot(18)).SceneBox();
    int widest = 0;
    // Looks at the upper half alone, as the count is written lower down, and leaves out 8 pixels
    // at the rims. The same spot is read in the cooling slot and in the empty one.
    for (int y = static_cast<int>(cooling.size.height) / 2; y < static_cast<int>(cooling.size.height) - 8; ++y) {
        for (int x = 8; x < static_cast<int>(cooling.size.width) - 8; ++x) {
            const auto a =
                frame.At(static_cast<int>(cooling.MinX()) + x, frame.height - 1 - static_cast<int>(cooling.MinY()) - y);
            const auto b =
                frame.At(static_cast<int>(empty.MinX()) + x, frame.height - 1 - static_cast<int>(empty.MinY()) - y);
            widest = std::max({widest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_GE(widest, 40) << "a skill that cools down vanishes from the bar";
    watch.Look();
    Shot("shortcut_panel_cooling");
    WaitUntil([&] {
        watch.Look();
        return !IsShown(count);
    });
    EXPECT_GE(Find(QuickSlot(19) + "/icon").Z(), 0);
    EXPECT_THAT(watch.Clashes(), IsEmpty());
    EXPECT_THAT(watch.Misplaced(), IsEmpty());
}

TEST_F(HudJourney, APickerClosesAtATapBesideIt) {
    EnterWorld();
    for (const char* name : {Server::Resident::kAldric, Server::Resident::kBrenna}) {
        GetGame().Get<Server::RelationRules>().Befriend(Hero(), *GetGame().FindCharacter(name));
    }
    // Opens the list of friends as a picker, which needs the friends made above to have something
    // to show.
    SocialProxy::Instance()->Active_FriendFence_ForSend();
    Settle();
    EXPECT_TRUE(IsShown("Dummy/bg/fenceroot"));
    Shot("dummy_panel");

    TapAt({480, 10});
    EXPECT_FALSE(IsShown("Dummy"));
    // The panel object remains after closing, but its content is taken out.
    EXPECT_EQ(UIAdmin::FindPanel<DummyPanel>()->GetContentRoot(), nullptr);
    // The tap that closes the picker is used up by it and does not also send the hero walking.
    EXPECT_FALSE(IsWalking());
}

}  // namespace
