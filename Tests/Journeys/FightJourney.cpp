/*
 * Plays out fights, deaths and revivals through the real client and server, and measures what is
 * drawn over the units. Most tests enter the world, clear the monsters and switch auto-play off,
 * so that the one fight they stage is the one they look at. Monsters are summoned and their health
 * is set on the server; the checks then compare the client's units, graves, panels and sent
 * messages with it. Short-lived things such as damage figures are looked at anew in each poll of a
 * wait.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Scene/ProgressBar.h"
#include "Engine/Text/Label.h"
#include "ProtoCommon/ProtoFight.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Task/GameClock.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Scene/Unit/UnitNodes.h"
#include "Server/Residents.h"
#include "Server/Rules/DungeonRules.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/WorldRules.h"
#include "Tests/Journeys/OverHeadWatch.h"
#include "Tests/Journeys/WorldSteps.h"
#include "Tests/Support/Peer.h"
#include "UI/Core/UIAdmin.h"

namespace {

// Later tests count up from kSlime through nine consecutive kinds, 1001 to 1009, the drake among
// them.
constexpr int kSlime = 1001, kDrake = 1007;

// Adds measurements taken from the scene's nodes, so that tests can compare what is drawn, and a
// quick way to kill the hero.
class FightJourney : public WorldJourney {
protected:
    /// The name as it is drawn, in the scene's space.
    /// Empty while the name finds no room to be drawn.
    static Rect NameOf(const IUnit& unit) {
        // The first label directly under the unit's host is taken for the name. One that is fully
        // transparent counts as not drawn.
        for (const auto& child : unit.GetHost()->Children()) {
            if (dynamic_cast<const Engine::Label*>(child.Get()))
                return child->Opacity() > 0 ? child->SceneBox() : Rect{};
        }
        // A missing label fails the test but does not stop it; the caller gets the same empty box
        // as for a hidden name.
        ADD_FAILURE() << "no name over " << unit.GetInfo().name;
        return {};
    }
    /// What the unit's parts draw, in the scene's space.
    static Rect PictureOf(const IUnit& unit) {
        // The bounds start inside out, so the first part sets all four. Parts from 10 to 40 and
        // from 30 to 60 give a left edge of 10 and a width of 50. With no part at all, left stays
        // above right and the result is empty.
        float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
        for (const auto& child : unit.GetHost()->Children()) {
            if (const auto* part = dynamic_cast<const PartSprite*>(child.Get())) {
                const Rect box = part->ToScene().Apply(part->PictureRect());
                left = std::min(left, box.MinX());
                bottom = std::min(bottom, box.MinY());
                right = std::max(right, box.MaxX());
                top = std::max(top, box.MaxY());
            }
        }
        return left < right ? Rect{left, bottom, right - left, top - bottom} : Rect{};
    }
    /// Where the unit's drawing ends at the top, in the scene's space.
    static float TopOf(const IUnit& unit) { return PictureOf(unit).MaxY(); }

    static SceneProxy& Scene() { return *SceneProxy::Instance(); }
    static bool HasGrave(int id, SceneObjType type) { return SceneObjAdmin::Instance()->FetchSceneObj({id, type}); }
    int Stones() { return GetGame().Get<Server::ItemRules>().Count(Hero(), Server::Item::kReviveStone); }

    // With one point of health left, the drake's first hit kills. The monsters are cleared once
    // the panel is up, so that a hero who rises on the spot is not struck down again.
    void Die() {
        GetGame().SetProperty(Hero(), pb::ECurrentHP, 1);
        Summon(kDrake);
        WaitUntil([] { return IsShown("Revive"); });
        ClearMonsters();
    }
};

// Follows one slime from being summoned to its return, with the client's view held against the
// server's at each stage.
TEST_F(FightJourney, AMonsterIsPickedAndFoughtByHand) {
    EnterWorld();
    GoTo(kMeadow);
    ClearMonsters();
    Tap(kAutoPlaySwitch);
    const Server::Monster& slime = Summon(kSlime, {220, 0});
    Wait(0.5f);
    // Proves that auto-play is off: a monster stands near and no attack has been sent.
    EXPECT_THAT(Sent<pb::MsgCharAttackMonster>(), IsEmpty());

    TapUnit(KeyOf(slime));
    Tap(kInteractionButton);
    // Each hit's figure floats clear of the others', of both names and of both faces.
    OverHeadWatch watch({KeyOf(Hero()), KeyOf(slime)});
    // The slime is the server's live record, so its health falls while the loop polls. Looking in
    // each poll catches figures that are gone again soon.
    WaitUntil([&] {
        watch.Look();
        return slime.hp < slime.stats.maxHp / 2;
    });
    EXPECT_EQ(Scene().GetFightingUnit(), KeyOf(slime));
    EXPECT_EQ(Scene().GetMapMonster(slime.id)->curhp(), slime.hp);
    // Runs on to the moment of the picture on the game's clock. A plain wait would leave these
    // frames unwatched.
    const double shot = GameClock::Now() + 0.45;
    WaitUntil([&] {
        watch.Look();
        return GameClock::Now() >= shot;
    });
    Shot("world_melee");
    EXPECT_THAT(watch.Clashes(), IsEmpty());
    EXPECT_THAT(watch.Figures(), Contains(HasSubstr("the number -"))) << "the hero has hit the slime";

    // The grave replaces the slime and the hero lets go of its target; when the slime returns, the
    // grave has to go.
    WaitUntil([&] { return HasGrave(slime.id, SCENEOBJ_MONSTER_GRAVE); });
    EXPECT_FALSE(IsOnMap(KeyOf(slime)));
    EXPECT_FALSE(Scene().HasFightingUnit());
    Wait(0.5f);
    Shot("world_grave");
    WaitUntil([&] { return IsOnMap(KeyOf(slime)); });
    EXPECT_FALSE(HasGrave(slime.id, SCENEOBJ_MONSTER_GRAVE));
    // Idle, because auto-play was switched off; with it on, the hero would go back to hunting.
    EXPECT_EQ(Lead().GetBehaveType(), BEHAVE_IDLE);
}

TEST_F(FightJourney, TheKillingBlowEmptiesTheBarOverTheFallenAsItEmptiesTheTargetFrame) {
    EnterWorld();
    GoTo(kMeadow);
    ClearMonsters();
    Tap(kAutoPlaySwitch);
    Server::Monster& slime = Summon(kSlime, {120, 0});
    const int maxHp = slime.stats.maxHp;
    // Set on the server, so that the first hit is the killing blow.
    slime.hp = 1;
    TapUnit(KeyOf(slime));
    Tap(kInteractionButton);
    WaitUntil([&] { return !slime.IsAlive(); });
    Wait(0.4f);  // The blow has landed; the body lies until 0.7 s after the death.
    ASSERT_TRUE(IsOnMap(KeyOf(slime)));
    EXPECT_EQ(TextOf("Main/headview/hp/hpvalue"), fmt::format("0/{}", maxHp));
    // The bar is looked for among the host's children by its type, since it has no path like that
    // of a panel.
    const Engine::ProgressBar* bar = nullptr;
    for (const auto& child : Unit(KeyOf(slime)).GetHost()->Children()) {
        if (const auto* found = dynamic_cast<const Engine::ProgressBar*>(child.Get())) bar = found;
    }
    ASSERT_NE(bar, nullptr) << "the slime has been hurt";
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(bar->Percent(), 0);
}

// Summon takes an offset from the hero, so the grave's place on the map is turned into one. With
// the hero at (1000, 500) and the slime at (1120, 500), the second slime gets (120, -12).
TEST_F(FightJourney, AGravestoneLetsTheFaceOfOneStandingBehindItShowThrough) {
    EnterWorld();
    GoTo(kMeadow);
    ClearMonsters();
    Tap(kAutoPlaySwitch);
    Server::Monster& slime = Summon(kSlime, {120, 0});
    slime.hp = 1;
    TapUnit(KeyOf(slime));
    Tap(kInteractionButton);
    WaitUntil([&] { return HasGrave(slime.id, SCENEOBJ_MONSTER_GRAVE); });
    // A little higher on the screen, so that the stone stands in front of it.
    const Server::Monster& behind = Summon(kSlime, slime.position - PositionOf(KeyOf(Hero())) + Point{0, -12});
    Unit(KeyOf(behind));
    Wait(0.2f);
    OverHeadWatch watch({KeyOf(Hero()), KeyOf(behind)});
    watch.Look();
    EXPECT_THAT(watch.Clashes(), Not(Contains(HasSubstr("a gravestone"))));
}

// Looks at each frame in which a tag is on the field and asks whether one of the numbers is at its
// side.
TEST_F(FightJourney, ACriticalHitsTagKeepsBesideItsNumberAllTheWay) {
    EnterWorld();
    GoTo(kMeadow);
    ClearMonsters();
    Tap(kAutoPlaySwitch);
    const Server::Monster& slime = Summon(kSlime, {120, 0});
    const IUnit& target = Unit(KeyOf(slime));
    // The second pair finds the first in its way: the tag and the number step aside by their own widths.
    for (int hit = 0; hit < 2; ++hit) {
        // The result is handed straight to the client's units, without a real fight, so that the
        // hit is sure to be critical and its number sure to be -12.
        UnitAdmin::Instance()->DoFightTargetResult(target.GetKey(), Lead().GetKey(), Lead().GetDefaultSkillId(), -12,
                                                   90, false, true);
        // Short enough for the first pair to be still there when the second appears.
        Wait(0.1f);
    }
    // As they are set apart at their ends: the tag 80 to the left of the number and 5 higher, and at their start
    // side by side.
    const Point apart = MapData::Instance()->GetOrderParent()->ToScene().ApplyToVector(Point{-80, 5});
    // The first counts the frames that had a tag, the second the tags found without a number.
    int looked = 0, alone = 0;
    WaitUntil([&] {
        std::vector<Rect> tags, numbers;
        for (const OverHeadWatch::Text& text : OverHeadWatch::TextsOnField({})) {
            if (text.what == "a tag") tags.push_back(text.box);
            if (text.what == "the number -12") numbers.push_back(text.box);
        }
        for (const Rect& tag : tags) {
            const bool beside = std::ranges::any_of(numbers, [&](const Rect& number) {
                // The tag must keep its sideways distance to within 2, while its height may be
                // anywhere from level to the full 5, with 1 to spare. At a scale of 1, (-79, 3)
                // passes and (-70, 3) does not.
                const Point between = tag.Center() - number.Center();
                return std::abs(between.x - apart.x) <= 2 && between.y >= -1 && between.y <= apart.y + 1;
            });
            alone += !beside;
        }
        looked += !tags.empty();
        // Ends when the tags have gone. Without the second condition it would end at once if the
        // first tag were not up yet.
        return tags.empty() && looked > 0;
    });
    // Without enough frames seen, the count of zero below would prove nothing.
    EXPECT_GT(looked, 10);
    EXPECT_EQ(alone, 0) << "frames where a tag has left its number";
}

// The same two players meet under three rules: no fighting on the meadow, fighting in the marsh,
// and protection after a revival. The dropped connection in between shows that the marsh's rule
// holds after a rejoin.
TEST_F(FightJourney, AForeignerIsSafeOnTheMeadowButNotInTheMarshEvenAfterARejoin) {
    Server::Character& rook = GetServer().AddCharacter("rook", {.name = "Rook", .race = 2, .country = 2});
    StartOn(kMeadow, rook);
    StartOn(kMeadow, Hero({.name = "Wren", .level = 30}));
    Peer peer(GetServer());
    peer.EnterWorld(rook);
    EnterWorld();
    ClearMonsters();
    const SkillMainKey slash = Lead().GetDefaultSkillId();
    // A monster in the same list does not carry the request through; the player in it has it
    // refused.
    EXPECT_FALSE(Scene().Req_CharAttackUnits({{7, UNIT_TYPE_MONSTER}, KeyOf(rook)}, slash));
    EXPECT_THAT(Toasts(), Contains("Players cannot fight each other here."));

    GoTo(kMarsh);
    ClearMonsters();
    // Gives auto-play something to attack, so that its return after the rejoin can be seen in the
    // messages.
    Summon(kSlime, {400, 0}).hp = 1;
    GetServer().DropConnections();
    WaitUntil([] { return IsShown("Hint"); });
    // Forgets the attacks sent before the drop, so that the wait below ends on a new one.
    GetServer().ForgetRequests();
    Decline();                                                             // The right button retries.
    WaitUntil([&] { return !Sent<pb::MsgCharAttackMonster>().empty(); });  // Auto-play has resumed.
    ClearMonsters();

    StartOn(kMarsh, rook);
    // The first peer lost its connection with the others, so the rook comes back through a new
    // one.
    Peer again(GetServer());
    again.EnterWorld(rook);
    // Off, so that the attack on the rook is the one asked for here.
    Tap(kAutoPlaySwitch);
    Select(KeyOf(rook));
    ASSERT_TRUE(LeadController::Instance()->PrepareFightUnit(slash));
    WaitUntil([&] { return HasGrave(rook.id, SCENEOBJ_GRAVE); });
    EXPECT_FALSE(IsOnMap(KeyOf(rook)));
    EXPECT_EQ(CharInfoProxy::Instance()->tempProperty.pkCount, 1);

    pb::RequestCharRevive onTheSpot;
    onTheSpot.set_revive_type(pb::REVIVE_LOCAL);
    // The rook's own client asks to rise on the spot, which puts it under protection for the
    // checks below.
    again.Send(pb::MSG_GAMEDATA, pb::OP_CHAR_REVIVE, onTheSpot);
    Unit(KeyOf(rook));
    EXPECT_FALSE(HasGrave(rook.id, SCENEOBJ_GRAVE));
    EXPECT_FALSE(Scene().Req_CharAttackUnits({KeyOf(rook)}, slash));
    EXPECT_THAT(Toasts(), Contains("That player is under protection."));
    // The rook alone was refused just now; with a monster beside it the request goes out.
    EXPECT_TRUE(Scene().Req_CharAttackUnits({KeyOf(rook), {7, UNIT_TYPE_MONSTER}}, slash));
}

TEST_F(FightJourney, TheDungeonIsEnteredByAVoteAndLeftByItsButton) {
    Hero({.name = "Wren", .race = 5, .level = 30});
    EnterWorld();
    EXPECT_FALSE(IsShown(kDungeonButton));
    // Called twice, as a refused vote must not stand in the way of the next.
    const auto propose = [&] {
        GetGame().Get<Server::DungeonRules>().Propose(*GetGame().FindCharacter(Server::Resident::kAldric), {&Hero()});
        Settle();
    };
    propose();
    EXPECT_EQ(TextOf("Hint/com_dlg_1/text"), "Aldric asks you to enter Cinder Hollow. Will you come?");
    Decline();
    EXPECT_FALSE(Sent<pb::RequestDuplicateVoteResult>().at(0).agree());
    propose();
    Accept();
    WaitForMap(Server::kDungeonMap);

    WaitUntil([&] { return Here().kills == 1; });
    // Waits until the hero has been hurt as well, so that the picture shows a fight with both
    // sides hit.
    WaitUntil([&] { return Hero().Data().hp() < Hero().stats.maxHp; });
    Wait(0.4f);
    Shot("world_dungeon");
    Tap(kDungeonButton);
    Decline();
    // Declining the question must keep the client from asking the server to leave.
    EXPECT_THAT(Sent<pb::RequestDuplicateExit>(), IsEmpty());
    Tap(kDungeonButton);
    Accept();
    WaitForMap(kCity);
    EXPECT_FALSE(IsShown(kDungeonButton));
}

TEST_F(FightJourney, AutoPlayHuntsUntilTheNextLevel) {
    StartOn(kMeadow, Hero({.name = "Wren", .race = 3}));
    EnterWorld();
    WaitUntil([&] { return Sent<pb::MsgCharAttackMonster>().size() == 2; });
    Wait(0.45f);
    Shot("world_missile");

    WaitUntil([] { return CharInfoProxy::Instance()->charBase.level() == 2; }, 30);
    Wait(0.3f);
    Shot("world_level_up");
    // The client must hold the same health as the server after the level has changed.
    EXPECT_EQ(CharInfoProxy::Instance()->charData.hp(), Hero().Data().hp());
}

// Goes through the ways to rise: on the spot for a stone, by itself when the time is up, and at
// home. At the end, messages pushed by hand cover a death that is taken back and one without an
// offer.
TEST_F(FightJourney, TheFallenChooseWhereToRise) {
    EnterWorld();
    GoTo(kMeadow);
    Die();
    EXPECT_TRUE(HasGrave(Hero().id, SCENEOBJ_GRAVE));
    EXPECT_TRUE(Scene().IsLeadDead());
    EXPECT_EQ(TextOf("Revive/root/hasstone"), "Revive Stones in your bag: 2");
    Shot("revive_panel");

    Tap("Revive/root/local");
    EXPECT_EQ(Stones(), 1);
    EXPECT_TRUE(Lead().GetHost()->IsVisible());
    EXPECT_FALSE(HasGrave(Hero().id, SCENEOBJ_GRAVE));
    EXPECT_EQ(CharInfoProxy::Instance()->charData.hp(), Hero().stats.maxHp);
    // Auto-play was on before the death, and the hero takes it up again.
    EXPECT_EQ(Lead().GetBehaveType(), BEHAVE_HANG_UP);

    // Without a stone, and without a choice.
    ASSERT_TRUE(GetGame().Get<Server::ItemRules>().Take(Hero(), Server::Item::kReviveStone));
    GoTo(kMarsh);
    Die();
    Tap("Revive/root/local");
    EXPECT_THAT(Toasts(), Contains(HasSubstr("Revive Stone")));
    // Just short of the 5 seconds of the countdown: the refused choice has left the panel up.
    // After that the hero wakes on the meadow, from which it came to the marsh.
    Wait(4.5f);
    EXPECT_TRUE(IsShown("Revive"));
    WaitForMap(kMeadow);

    Die();
    Tap("Revive/root/home");
    WaitForMap(kCity);
    // Three requests: the stone, the refused try and the way home. The rise by the clock sent
    // none.
    EXPECT_THAT(Sent<pb::RequestCharRevive>(), SizeIs(3));
    EXPECT_FALSE(Scene().IsLeadDead());

    // A gravestone taken away before the blow has landed is never put up.
    pb::NotifyCharDead blow;
    blow.set_id(Hero().id);
    Push(pb::MSG_GAMEDATA, pb::OP_CHAR_DEAD, blow);
    Wait(0.3f);
    pb::NotifyCharDisappear gone;
    gone.set_id(Hero().id);
    Push(pb::MSG_GAMEDATA, pb::OP_CHAR_DISAPPEAR, gone);
    // Long enough for the blow to have landed, had the gravestone still been on its way.
    Wait(1);
    EXPECT_FALSE(HasGrave(Hero().id, SCENEOBJ_GRAVE));

    // A death that the server offers no way back from leaves the lead standing by its gravestone.
    pb::NotifyCharDead last;
    last.set_id(Hero().id);
    Push(pb::MSG_GAMEDATA, pb::OP_CHAR_DEAD, last);
    Wait(1);
    EXPECT_FALSE(IsShown("Revive"));
    EXPECT_TRUE(Lead().GetHost()->IsVisible());
    EXPECT_TRUE(HasGrave(Hero().id, SCENEOBJ_GRAVE));
}

TEST_F(FightJourney, DeathCallsThePlayerAwayFromTheMapAndCountsTheSecondsDown) {
    EnterWorld();
    GoTo(kMeadow);
    ClearMonsters();
    Tap(kAutoPlaySwitch);
    Tap(kRadar);
    // Sends the hero off from the open map, so that death has both a panel and a walk to break
    // into.
    TapAt(Find("MiniMap/bg/mappic").SceneBox().Center() + Point{120, -10});
    Die();
    EXPECT_FALSE(IsShown("MiniMap"));
    EXPECT_EQ(TextOf("Revive/root/countdown"),
              "Choose where to rise again. You will wake on the map you came from in 5 s.");
    Wait(2.1f);
    // After 2.1 s, 2.9 are left, and the text rounds them up to 3.
    EXPECT_EQ(TextOf("Revive/root/countdown"),
              "Choose where to rise again. You will wake on the map you came from in 3 s.");
    Shot("revive_panel_countdown");
    Tap("Revive/root/home");
    WaitForMap(kCity);
}

TEST_F(FightJourney, EachNameFloatsJustOverItsOwnHeadAndClearOfTheOthers) {
    StartOn(kMeadow);
    EnterWorld();
    ClearMonsters();
    Tap(kAutoPlaySwitch);
    // The order matters: the hero comes first and the slime beside it second, as the last checks
    // pick that one by its index.
    std::vector<const IUnit*> units{&Lead(), &Unit(KeyOf(Summon(kSlime, {80, 0})))};
    for (int kind = kSlime; kind <= kSlime + 8; ++kind) {
        // Nine kinds stand 100 apart from -420 to 380, in two alternating rows: 1001 is at (-420,
        // -140) and 1002 at (-320, -180).
        units.push_back(&Unit(KeyOf(Summon(kind, {-420 + (kind - kSlime) * 100, -180 + (kind % 2) * 40}))));
    }
    Wait(0.1f);

    const Rect hero = Lead().GetHost()->SceneBox();
    for (size_t i = 0; i < units.size(); ++i) {
        const IUnit& unit = *units[i];
        const Rect name = NameOf(unit);
        // A name without room is not drawn and has no place to check.
        if (name.IsEmpty()) continue;
        EXPECT_GE(name.MinY(), TopOf(unit)) << unit.GetInfo().name << " on its own head";
        // The limit of 24 is asked of names that stand at the height of their name box; one drawn
        // at another height may be further up.
        if (name.MinY() == unit.GetNameBox()->MinY()) {
            EXPECT_LT(name.MinY() - TopOf(unit), 24) << unit.GetInfo().name << " far above its head";
        }
        // Compares with the earlier units, so each pair is looked at once.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(name.Intersection(NameOf(*units[j])).IsEmpty())
                << unit.GetInfo().name << " on " << units[j]->GetInfo().name;
        }
    }
    // The upper half, short of what the hero holds out at its sides.
    const Rect picture = PictureOf(Lead());
    // With the hero's box starting at 100 and its picture ending at 200 and 50 wide, the face runs
    // from 150 to 200, and a margin of 10 on each side leaves the middle 30.
    const float face = (hero.MinY() + picture.MaxY()) / 2, margin = picture.size.width / 5;
    // Without this, a hidden name would pass the next check by being empty.
    EXPECT_FALSE(NameOf(*units[1]).IsEmpty()) << "the slime beside the hero has its name";
    EXPECT_TRUE(
        NameOf(*units[1])
            .Intersection({picture.MinX() + margin, face, picture.size.width - 2 * margin, picture.MaxY() - face})
            .IsEmpty())
        << "the slime's name lands on the hero's face";
}

TEST_F(FightJourney, EveryClassInEveryFacingAndEveryMonsterIsDrawn) {
    constexpr int kRaces = 6, kFacings = 4, kFirstId = 500, kMonsterKinds = 9;
    constexpr Point kClearing{1350, 1400};
    StartOn(kMeadow);
    EnterWorld();
    ClearMonsters();
    Tap(kAutoPlaySwitch);
    StandAt(kClearing);
    // Panels and the hero are hidden, so that nothing but the crowd is in the pictures.
    UIAdmin::SetAllPanelVisible(false);
    Lead().SetVisible(false);

    pb::NotifyCreateChar crowd;
    // Six races in four facings make 24 characters in rows of eight. Index 13 is race 3 in facing
    // 1, in column 5 of row 1: 1350 - 410 + 585 = 1525 across and 1400 - 140 + 205 = 1465 down.
    for (int index = 0; index < kRaces * kFacings; ++index) {
        pb::MapCharInfo& info = *crowd.add_char_list();
        info.set_id(kFirstId + index);
        info.set_race(index / kFacings);
        info.set_country(index % kFacings);
        info.set_direction(-1);
        info.set_x(kClearing.x - 410 + index % 8 * 117);
        info.set_y(kClearing.y - 140 + index / 8 * 205);
    }
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_CHAR, crowd);
    const auto figure = [&](int index) -> IUnit& { return Unit({kFirstId + index, UNIT_TYPE_CHAR}); };
    for (int index = 0; index < kRaces * kFacings; ++index) {
        // Each figure is turned by hand, since the message gave no facing of its own, only -1.
        figure(index).SetAnimationDirection(static_cast<AnimtionDirection>(index % kFacings));
    }
    Wait(0.25f);
    Shot("world_classes");

    pb::NotifyRemoveChar dismissal;
    for (int index = 0; index < kRaces * kFacings; ++index) {
        // A body without a picture would have no height.
        EXPECT_GT(figure(index).GetPartSprite(AVATAR_BODY)->ContentSize().height, 0) << index;
        dismissal.add_id_list(kFirstId + index);
    }
    // The crowd leaves before the monsters come, which are to stand in the same clearing.
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_REMOVE_CHAR, dismissal);
    for (int index = 0; index < kMonsterKinds; ++index) {
        // Five in the back row, and the four wider ones, the drake among them, spaced out in front.
        const Point place = index < 5 ? Point(-390 + index * 180, -110) : Point(-340 + (index - 5) * 230, 200);
        // The place is an offset from the hidden hero. The drake has index 6, so it stands at -340
        // + 230 = -110 in the front row.
        const Server::Monster& monster = Summon(kSlime + index, place);
        EXPECT_GT(Unit(KeyOf(monster)).GetPartSprite(AVATAR_BODY)->ContentSize().height, 0) << monster.kind;
    }
    Shot("world_monsters");
}

}  // namespace
