#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Formats/Image.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ImageView.h"
#include "ProtoCommon/ProtoMission.pb.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/System/SystemProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Tests/Journeys/ArrowWatch.h"
#include "Tests/Journeys/MissionSteps.h"

namespace {

using testing::EndsWith;
using testing::IsSupersetOf;

class TutorialJourney : public MissionSteps {
protected:
    /// Taps whatever carries the arrow, and waits for the walk or the fight that this starts. Gives the path tapped.
    std::string FollowArrow() {
        // Auto-play may be fighting a monster that the guide does not point at, and come to one that it does.
        const auto awaitArrow = [&] {
            if (!GetPlayer().RunUntil([] { return !ArrowTarget().empty(); }, kPatience)) {
                Require({"there is no arrow to follow"});
            }
        };
        awaitArrow();
        if (m_Reading > 0 && IsAnythingToRead()) {
            Read();
            // The mission may have moved on behind the brief, and the arrow with it.
            if (IsShown("BriefMission") && !ArrowTarget().starts_with("BriefMission")) Tap("BriefMission/root/exit");
            awaitArrow();
        }
        const std::string target = ArrowTarget();
        // The opening journey looks at the arrow; the reader's journey, long enough as it is, minds the health, and the
        // watched one where the arrow leads.
        if (m_Reading == 0 && !m_Watch) ExpectArrowInSightBesideItsLabel(target);
        Tap(target);
        WaitUntil([&] { return ArrowTarget() != target || !IsBusy(); }, kPatience);
        Wait(kGlance);
        return target;
    }

    bool IsBusy() {
        const IUnit* lead = LeadController::Instance()->GetLeadChar();
        if (!Hero().onMap || !lead) return true;
        const BehaveType behave = lead->GetBehaveType();
        const bool walks = lead->GetActionTask() != FTask::ms_InvalidKey;
        // Auto-play never ends by itself.
        return walks || behave == BEHAVE_AUTO_ATTACK;
    }

    /// Follows the arrow until the mission is in that state, and gives the paths tapped.
    std::vector<std::string> PlayMission(int id, pb::MissionData::State until = pb::MissionData::CLOSED) {
        std::vector<std::string> taps;
        while (StateOf(id) != until) {
            if (taps.size() == kMaxTaps) Require({"the arrow leads nowhere: " + testing::PrintToString(taps)});
            taps.push_back(FollowArrow());
        }
        return taps;
    }

    /// Whole on the screen and in its window, and clear of the words on what it points at and on the buttons of its
    /// panel, all the way up and down.
    void ExpectArrowInSightBesideItsLabel(const std::string& target) {
        const Widget& arrow = Find(target + "/guidearrow");
        const Rect sweep = ArrowSweep(dynamic_cast<const ImageView&>(arrow));
        EXPECT_TRUE(Holds(WidgetPath::ClipRectOf(arrow), sweep)) << "the arrow on " << target << " is cut off";
        EXPECT_TRUE(ArrowShows(Find(target + "/guidearrow"))) << "the arrow on " << target << " is covered";
        for (const Rect& label : LabelsAround(Find(target))) {
            EXPECT_FALSE(label.Intersects(sweep))
                << "the arrow on " << target << " covers the words at " << testing::PrintToString(label.origin);
        }
    }

    /// As auto-play, fighting on behind a window, brings it: the tracker is drawn anew.
    void GainALevel() {
        const int level = Hero().Level();
        while (Hero().Level() == level) GetGame().GiveExp(Hero(), 100);
        Settle();
    }

    /// From now on, at every frame, and until the end of the test, which fails on what the watch has seen.
    void WatchTheArrow() { m_Watch.emplace(); }
    void TearDown() override {
        if (m_Watch) EXPECT_THAT(m_Watch->Faults(), IsEmpty());
    }

    void BeforeFrame() override {
        MissionSteps::BeforeFrame();
        if (m_Watch) m_Watch->Look();
    }

    /// Falls to a monster beyond the hero's strength, and takes the way back to town.
    void DieAndReviveInTown() {
        constexpr int kDrake = 1007;
        GetGame().SetProperty(Hero(), pb::ECurrentHP, 1);
        Summon(kDrake);
        WaitUntil([] { return IsShown("Revive/root/home"); });
        ClearMonsters();
        Tap("Revive/root/home");
        WaitForMap(kCity);
    }

    /// A newcomer who stops this long at every dialog and window before pressing on. Seconds.
    void ReadEveryDialogFor(float seconds) { m_Reading = seconds; }
    /// The least health seen while reading, in shares of the most.
    float LowestHealthWhileReading() const { return m_LowestHealth; }

private:
    /// A dialog or a window over the field.
    static bool IsAnythingToRead() {
        constexpr const char* kDialogs[] = {"BriefMission", "CommonDlg", "Hint",     "ItemView",  "Bag",
                                            "Skill",        "BigMap",    "MapLevel", "Intensify", "GemComposite"};
        return std::any_of(std::begin(kDialogs), std::end(kDialogs), [](const char* name) { return IsShown(name); });
    }

    void Read() {
        constexpr float kLook = 0.25f;
        for (float read = 0; read < m_Reading; read += kLook) {
            Wait(kLook);
            const float health = static_cast<float>(Hero().Data().hp()) / static_cast<float>(Hero().stats.maxHp);
            m_LowestHealth = std::min(m_LowestHealth, health);
        }
    }

    /// Nearly all of the arrow's opaque pixels change the frame.
    bool ArrowShows(Widget& arrow) {
        constexpr double kShown = 0.9;
        const auto frame = [&](const char* name) {
            const std::filesystem::path file = StateDir() / name;
            Require(GetPlayer().Screenshot(file));
            return *Engine::LoadImage(file.string());
        };
        const Engine::Image with = frame("with.png");
        arrow.SetVisible(false);
        const Engine::Image without = frame("without.png");
        arrow.SetVisible(true);

        const Engine::Image& picture = ArrowWatch::Picture();
        const auto& image = dynamic_cast<const ImageView&>(arrow);
        const Rect box = arrow.SceneBox();
        int opaque = 0, shown = 0;
        for (int y = 0; y < picture.height; ++y) {
            const int row = image.IsFlippedY() ? picture.height - 1 - y : y;
            const int screenY = with.height - static_cast<int>(box.MaxY()) + row;
            for (int x = 0; x < picture.width; ++x) {
                const int screenX = static_cast<int>(box.MinX()) + x;
                if (picture.At(x, y).a < 255 || screenX < 0 || screenX >= with.width || screenY < 0 ||
                    screenY >= with.height) {
                    continue;
                }
                ++opaque;
                if (with.At(screenX, screenY) != without.At(screenX, screenY)) ++shown;
            }
        }
        return opaque > 0 && shown >= kShown * opaque;
    }

    static bool Holds(const Rect& outer, const Rect& inner) {
        return inner.MinX() >= outer.MinX() && inner.MaxX() <= outer.MaxX() && inner.MinY() >= outer.MinY() &&
               inner.MaxY() <= outer.MaxY();
    }

    /// Where the arrow's picture is painted, on the screen, between the two ends of its bob.
    static Rect ArrowSweep(const ImageView& arrow) {
        static const Rect painted = ArrowWatch::PaintedPart();
        const Rect content = arrow.ContentRect();
        const float bottom = arrow.IsFlippedY() ? painted.MinY() : content.size.height - painted.MaxY();
        const Rect box = arrow.ToScene().Apply(
            Rect{content.MinX() + painted.MinX(), content.MinY() + bottom, painted.size.width, painted.size.height});
        const float rest = std::trunc((arrow.IsFlippedY() ? kArrowDistance : -kArrowDistance) * content.size.height);
        const float low = rest - arrow.Position().y;
        return {box.MinX(), box.MinY() + low, box.size.width, box.size.height + kArrowBob};
    }

    /// The titles of the buttons of the target's panel, and the texts inside the target.
    static std::vector<Rect> LabelsAround(const Widget& target) {
        const auto within = [](const Node& node, const Node* ancestor) {
            const Node* above = node.Parent();
            while (above && above != ancestor) above = above->Parent();
            return above != nullptr;
        };
        const Node* panel = &target;
        while (panel && !dynamic_cast<const Engine::Layer*>(panel)) panel = panel->Parent();
        std::vector<Rect> labels;
        for (const auto& [path, widget] : WidgetPath::ListDrawn()) {
            const auto* button = dynamic_cast<const Button*>(widget);
            if (button && !button->Title().empty() && within(*button, panel)) {
                labels.push_back(button->ToScene().Apply(button->TitleRect()));
            } else if (!button && within(*widget, &target) && !widget->ShownText().empty()) {
                labels.push_back(widget->SceneBox());
            }
        }
        return labels;
    }

    // Where the arrow hangs, in shares of its height, and how far it bobs towards its target.
    static constexpr float kArrowDistance = 0.7f;
    static constexpr float kArrowBob = 20;
    // Seconds.
    static constexpr float kPatience = 60;
    static constexpr float kGlance = 0.1f;
    static constexpr size_t kMaxTaps = 30;

    float m_Reading = 0;
    float m_LowestHealth = 1;
    std::optional<ArrowWatch> m_Watch;
};

TEST_F(TutorialJourney, ANewCharacterPlaysTheOpeningByFollowingTheArrow) {
    EnterWorld();
    Tap(TrackerRow(0));
    Tap(kBriefButton);
    Shot("tutorial_brief");

    EXPECT_THAT(PlayMission(1), Contains(kInteractionButton));
    EXPECT_EQ(Hero().base.mapid(), kMeadow);
    EXPECT_THAT(PlayMission(2), ElementsAre(kBriefButton, MenuButton(kBagMenu), EndsWith("slot0"), "ItemView/bk/fun0",
                                            TrackerRow(0), kBriefButton));
    for (const int id : {3, 4, 5}) PlayMission(id);

    // Talking has no guide.
    EXPECT_EQ(ArrowTarget(), "");
    Tap(kBriefButton);
    Tap(TrackerRow(0));
    WaitUntil([] { return IsShown(kBriefButton); });
    Tap(kBriefButton);

    EXPECT_THAT(PlayMission(20, pb::MissionData::COMPLETED), Contains("ItemView/bk/fun1"));
    Tap("Skill/bg/exit");
    for (const int id : {20, 7}) PlayMission(id);
    EXPECT_THAT(PlayMission(111), Contains(EndsWith("composite")));
    // The forge's briefs have the arrow on their button.
    const std::vector<std::string> upgrade = PlayMission(1111);
    EXPECT_EQ(upgrade.front(), kBriefButton);
    EXPECT_THAT(upgrade, Contains(EndsWith("upgrade")));
    const std::vector<std::string> groove = PlayMission(1118);
    EXPECT_EQ(groove.front(), kBriefButton);
    EXPECT_THAT(groove, IsSupersetOf({EndsWith("page1"), EndsWith("open")}));
    EXPECT_EQ(StateOf(1120), pb::MissionData::UNCOMPLETE);
    EXPECT_EQ(ArrowTarget(), "");
}

struct Newcomer {
    const char* name;
    int race;
};

/// The classes that fared worst: the warrior stands in the fight, the archer is chased.
class ReadingTutorialJourney : public TutorialJourney, public testing::WithParamInterface<Newcomer> {};

TEST_P(ReadingTutorialJourney, ANewcomerWhoReadsEveryDialogKeepsHalfTheirHealth) {
    constexpr float kReading = 10;
    ReadEveryDialogFor(kReading);
    Hero({.name = "Wren", .race = GetParam().race});
    EnterWorld();
    Tap(TrackerRow(0));
    Tap(kBriefButton);
    for (const int id : {1, 2, 3, 4, 5}) PlayMission(id);
    // Talking has no guide.
    Tap(kBriefButton);
    Tap(TrackerRow(0));
    WaitUntil([] { return IsShown(kBriefButton); });
    Tap(kBriefButton);
    PlayMission(20, pb::MissionData::COMPLETED);
    Tap("Skill/bg/exit");
    for (const int id : {20, 7}) PlayMission(id);
    EXPECT_GE(LowestHealthWhileReading(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(, ReadingTutorialJourney, testing::Values(Newcomer{"Warrior", 1}, Newcomer{"Archer", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Learner {
    const char* name;
    int race;
    bool autoPlay;
    Size window;
};

class WatchedTutorialJourney : public TutorialJourney, public testing::WithParamInterface<Learner> {};

TEST_P(WatchedTutorialJourney, TheArrowIsAlwaysThereToFollow) {
    Hero({.name = "Wren", .race = GetParam().race});
    WatchTheArrow();
    Launch(GetParam().window);
    EnterWorld();
    Tap(TrackerRow(0));
    Tap(kBriefButton);
    // Auto-play is offered out of town.
    while (Hero().base.mapid() != kMeadow) FollowArrow();
    if (GetParam().autoPlay) Tap(kAutoPlaySwitch);
    for (const int id : {1, 2}) PlayMission(id);
    FollowArrow();
    DieAndReviveInTown();
    for (const int id : {3, 4, 5}) PlayMission(id);
    // Talking has no guide.
    Tap(kBriefButton);
    Tap(TrackerRow(0));
    WaitUntil([] { return IsShown(kBriefButton); });
    Tap(kBriefButton);
    // The skills learnt from the book are shown over the tracker.
    EXPECT_THAT(PlayMission(20), Contains("Skill/bg/exit"));
    for (const int id : {7, 111, 1111, 1118}) PlayMission(id);
}

INSTANTIATE_TEST_SUITE_P(, WatchedTutorialJourney,
                         testing::Values(Learner{"ArcherByHand", 4, false, {800, 600}},
                                         Learner{"WarriorByHand", 1, false, {800, 600}},
                                         Learner{"WizardOnAutoPlay", 2, true, {800, 600}},
                                         Learner{"WizardOnAutoPlayAt960", 2, true, {960, 640}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialJourney, ACharacterMadeOnTheCreationScreenFindsTheArrowOnItsFirstEntry) {
    GetGame().CreateAccount("moth", Server::TestServer::kPassword);
    Launch();
    LogIn("moth");
    Tap("Zone/bg/hintbk/hintlogin");
    Type("CreateRole/nameblock/inputname", "Moth");
    Tap("CreateRole/go");
    Tap("SelectRole/bg/go");
    WaitUntil([] { return MainProxy::Instance()->IsInGame() && !IsShown("Loading"); });
    Settle();
    EXPECT_THAT(Tracker(), ElementsAre("[Main]First Light", "Dew Slimes: 0/2"));
    EXPECT_EQ(ArrowTarget(), TrackerRow(0));
}

TEST_F(TutorialJourney, TheArrowFindsThePlayerAgainAfterEveryDetour) {
    constexpr int kSlotOnSecondPage = 30;
    Hero().Data().set_bagsize(48);
    Hero().records.mutable_bag_items(0)->set_slot(kSlotOnSecondPage);
    GiveMission(1, pb::MissionData::CLOSED);
    GiveMission(2);
    EnterWorld();

    Tap("Shortcut/funswitch");
    Shot("tutorial_menu");
    EXPECT_EQ(FollowArrow(), "Shortcut/funswitch");
    EXPECT_EQ(ArrowTarget(), MenuButton(kBagMenu));

    Tap(TrackerRow(0));
    Shot("tutorial_bag_page");
    EXPECT_THAT(FollowArrow(), EndsWith("page1"));
    Shot("tutorial_bag_slot");
    const std::string slot = FollowArrow();
    EXPECT_EQ(ArrowTarget(), "ItemView/bk/fun0");
    Shot("tutorial_tooltip");
    Tap("ItemView/bk/exit");
    EXPECT_EQ(ArrowTarget(), slot);
    Tap("Bag/bg/exit");
    EXPECT_EQ(ArrowTarget(), MenuButton(kBagMenu));

    OpenMenu(kCharacterMenu);
    Tap("Character/bg/pagebk/page1");
    Tap("Character/fenceroot/giveup");
    EXPECT_EQ(ArrowTarget(), "");
}

TEST_F(TutorialJourney, ACompletionToldAgainKeepsTheArrowWithinReach) {
    GiveMission(4, pb::MissionData::COMPLETED);
    ASSERT_TRUE(GetGame().Get<Server::ItemRules>().Give(Hero(), Server::Item::kPlate));
    EnterWorld();
    EXPECT_EQ(FollowArrow(), TrackerRow(0));
    EXPECT_EQ(ArrowTarget(), kBriefButton);

    // The tracker, drawn anew at every level that auto-play brings, tells the guide again.
    GainALevel();
    EXPECT_EQ(ArrowTarget(), kBriefButton) << "the brief is open to hand in";

    // Behind a tooltip, the arrow on the tracker would be out of reach.
    Tap("BriefMission/root/exit");
    EXPECT_EQ(ArrowTarget(), TrackerRow(0));
    OpenMenu(kBagMenu);
    Tap("Bag/bg/fenceroot/slot0");
    ASSERT_TRUE(IsShown("ItemView"));
    GainALevel();
    EXPECT_FALSE(IsShown("ItemView"));
    EXPECT_FALSE(IsShown("Bag"));
    EXPECT_EQ(FollowArrow(), TrackerRow(0));
    EXPECT_EQ(ArrowTarget(), kBriefButton);
}

TEST_F(TutorialJourney, TheArrowIsOnTheAttackButtonOnlyForTheMissionsMonster) {
    GiveMission(1);
    EnterWorld();
    const UnitKEY slime = KeyOf(Summon(1001));
    const UnitKEY grumpcap = KeyOf(Summon(1002, {-120, 0}));

    TapUnit(grumpcap);
    EXPECT_EQ(ArrowTarget(), TrackerRow(0));
    TapUnit(slime);
    EXPECT_EQ(ArrowTarget(), kInteractionButton);
    Shot("tutorial_attack");
    TapUnit(grumpcap);
    EXPECT_EQ(ArrowTarget(), "");
    TapUnit(slime);
    ClearMonsters();
    EXPECT_EQ(ArrowTarget(), kInteractionButton) << "it selects the next one";
}

TEST_F(TutorialJourney, TheArrowIsBackOnTheTrackerAfterARevivalInTown) {
    for (const int id : {1, 2}) GiveMission(id, pb::MissionData::CLOSED);
    GiveMission(3);
    EnterWorld();
    GoTo(kMeadow);
    ClearMonsters();
    TapUnit(KeyOf(Summon(1001)));
    ASSERT_EQ(ArrowTarget(), kInteractionButton);
    DieAndReviveInTown();
    EXPECT_EQ(ArrowTarget(), TrackerRow(0)) << "the slime was left behind";
}

TEST_F(TutorialJourney, LettingGoOfAnotherMonsterLeadsBackToTheTracker) {
    GiveMission(1);
    EnterWorld();
    const UnitKEY slime = KeyOf(Summon(1001));
    const UnitKEY grumpcap = KeyOf(Summon(1002, {-120, 0}));
    TapUnit(slime);
    TapUnit(grumpcap);
    ASSERT_EQ(ArrowTarget(), "");
    SceneProxy::Instance()->ClearFightingUnit();
    UnitAdmin::Instance()->SelectUnit(UnitKEY::s_InvalidUnitKey);
    Settle();
    EXPECT_EQ(ArrowTarget(), TrackerRow(0));
}

TEST_F(TutorialJourney, TheWorldMapPointsTheFirstMissionAtTheTrail) {
    constexpr int kScout = 10;
    GiveMission(1);
    EnterWorld();
    TalkTo(kScout);
    EXPECT_EQ(Find(ArrowTarget()).Tag(), 11001);
    ExpectArrowInSightBesideItsLabel(ArrowTarget());
    Shot("tutorial_world_map");
}

TEST_F(TutorialJourney, TheForgesArrowLeadsBackFromTheWrongPageAndFromAClosedWindow) {
    GiveMission(1111);
    EnterWorld();
    for (const char* expected : {"btn_bag", "slot0", "fun2"}) EXPECT_THAT(FollowArrow(), EndsWith(expected));
    Shot("tutorial_forge");
    Tap("Intensify/bg/pagebk/page2");
    Shot("tutorial_forge_tab");
    EXPECT_EQ(FollowArrow(), "Intensify/bg/pagebk/page0");
    EXPECT_THAT(ArrowTarget(), EndsWith("upgrade"));
    Tap("Intensify/bg/exit");
    EXPECT_THAT(PlayMission(1111),
                ElementsAre(EndsWith("slot0"), EndsWith("fun2"), EndsWith("upgrade"), TrackerRow(0), kBriefButton));
}

TEST_F(TutorialJourney, TheNextCharacterFindsNoArrowAndAVeteranIsGuidedOnlyToHandIn) {
    Hero({.name = "Wren", .level = 14});
    GiveMission(1);
    EnterWorld();
    EXPECT_EQ(ArrowTarget(), TrackerRow(0));
    Shot("tutorial_tracker");

    // A second guided mission waits for the first guide to end.
    pb::NotifyUpdateMission forge;
    forge.mutable_data()->set_id(1111);
    forge.mutable_data()->set_state(pb::MissionData::UNCOMPLETE);
    Push(pb::MSG_MISSION, pb::OP_MISSION_UPDATE, forge);
    ASSERT_THAT(Tracker(), Contains(EndsWith("A Keener Edge")));
    EXPECT_THAT(Tracker().front(), EndsWith("First Light"));
    EXPECT_EQ(TextOf("BriefMission/root/name"), "A Keener Edge");
    Tap("BriefMission/root/exit");
    EXPECT_EQ(ArrowTarget(), TrackerRow(0));

    SystemProxy::Instance()->UI_System_Logout();
    Settle();
    Hero().base.set_level(15);
    EnterWorld();
    EXPECT_THAT(Tracker(), Contains("Dew Slimes: 0/2"));
    EXPECT_EQ(ArrowTarget(), "");

    for (int kills = 0; kills < 2; ++kills) GetGame().Raise(&Server::Events::OnMonsterKilled, Hero(), 1001);
    Settle();
    EXPECT_THAT(PlayMission(1), ElementsAre(TrackerRow(0), kBriefButton));
}

}  // namespace
