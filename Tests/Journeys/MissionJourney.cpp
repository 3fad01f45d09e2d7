/*
 * Follows missions through the log, the tracker and the brief panel, and checks that the client's
 * lists agree with the server's records. Records are written with `GiveMission` before
 * `EnterWorld`, which brings them to the client; later changes come from taps, raised events or
 * pushed notices. A tap on a tracker row either opens the brief or sends the lead to its goal, and
 * the last tests check how that walk shares control with auto-play. Holding a server answer back
 * shows what the client does on its own.
 */
#include "ProtoCommon/ProtoFight.pb.h"
#include "ProtoCommon/ProtoMission.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/MissionGoals.h"
#include "Tests/Journeys/MissionSteps.h"

namespace {

class MissionJourney : public MissionSteps {
protected:
    static std::string Log(const std::string& widget) { return "Character/fenceroot/" + widget; }

    // Tells the client about a record without writing it on the server, so only the client's
    // handling of the notice is tested.
    void PushRecord(int id, pb::MissionData::State state) {
        pb::NotifyUpdateMission notice;
        notice.mutable_data()->set_id(id);
        notice.mutable_data()->set_state(state);
        Push(pb::MSG_MISSION, pb::OP_MISSION_UPDATE, notice);
    }
};

TEST_F(MissionJourney, TheLogListsMissionsAndAcceptsHandsInAndGivesUp) {
    Hero({.name = "Wren", .race = 2, .level = 17});
    // Closed records count as done, which brings the main line to mission 3.
    for (const int id : {1, 2}) GiveMission(id, pb::MissionData::CLOSED);
    GiveMission(2002);
    GiveMission(3, pb::MissionData::COMPLETED);
    // Acts on the record added last, so it has to follow `GiveMission(3)` directly.
    Hero().records.mutable_missions()->rbegin()->set_mon_num(3);
    // An id without a mission in the game's data; the lists below leave it out.
    GiveMission(9999);
    EnterWorld();
    // Sorted by state: ready first, then in progress, then available. Poppy's mission has no
    // record and is listed because it can be accepted.
    EXPECT_THAT(Tracker(), ElementsAre("[Main]A Sticky Business", "Ready to hand in", "[Side]Ivory for the Smith",
                                       "Flawless tusks: 0/3", "[Side]Poppy's Postbag", "Available"));
    Shot("quick_mission_fence");
    // By the log's rows and the tracker's: each state has its own words.
    const struct {
        int row;
        const char* desc;
    } descriptions[] = {
        {0, "The posts are safe. Smith Torvald has sent something to keep the slime off."},
        {1, "Smith Torvald wants boar tusks for his hilts. Few boars have a flawless one."},
        {2, "Courier Poppy has more errands than legs."},
    };
    // Row 1 is left out: its mission is in progress, and a tap would send the lead off to look for
    // tusks instead of opening the brief.
    for (const auto& [row, desc] : {descriptions[0], descriptions[2]}) {
        Tap(TrackerRow(row));
        EXPECT_EQ(TextOf("BriefMission/root/desc"), desc);
        Tap("BriefMission/root/exit");
    }

    OpenMenu(kCharacterMenu);
    Tap("Character/bg/pagebk/page1");
    EXPECT_THAT(TextsOf(Log("mission")),
                ElementsAre("[2]A Sticky Business[Main](Ready to hand in)",
                            "[12]Ivory for the Smith[Side](In progress)", "[10]Poppy's Postbag[Side](Available)"));
    EXPECT_EQ(TextOf(Log("fun0")), "Complete!");
    Shot("char_mission_fence");
    Tap(Log("award0/slot"));
    EXPECT_THAT(TextsOf("ItemView"), Contains(HasSubstr("Wayfarer's Robe"))) << "a wizard's award";
    Tap("ItemView/bk/exit");
    for (const auto& [row, desc] : descriptions) {
        Tap(Log("mission/" + std::to_string(row)));
        EXPECT_EQ(TextOf(Log("desc")), desc);
    }

    Tap(Log("mission/1"));
    EXPECT_FALSE(IsShown(Log("fun0")));
    // The server refuses the first attempt, which must not claim success with a toast; the second
    // one goes through.
    RefuseNext<pb::ResponseCancelMission>(pb::MSG_MISSION, pb::OP_MISSION_CANCEL, 1);
    Tap(Log("giveup"));
    EXPECT_THAT(Toasts(), IsEmpty());
    Tap(Log("giveup"));
    EXPECT_THAT(Toasts(), ElementsAre("Mission given up."));
    // Given up, the mission is merely available again and sorts below Poppy's, from row 1 to row
    // 2.
    EXPECT_EQ(TextOf(Log("mission/2/title")), "[12]Ivory for the Smith[Side](Available)");
    EXPECT_FALSE(Find(Log("mission/2")).IsBright()) << "the selection follows the mission to its new row";
    EXPECT_FALSE(IsShown(Log("giveup")));

    // The same button was hidden while the mission was in progress. It now opens the brief, where
    // the mission can be accepted again.
    Tap(Log("fun0"));
    EXPECT_EQ(TextOf("BriefMission/root/name"), "Ivory for the Smith");
    Tap(kBriefButton);
    EXPECT_EQ(StateOf(2002), pb::MissionData::UNCOMPLETE);

    Tap(Log("mission/0"));
    Tap(Log("fun0"));
    EXPECT_EQ(StateOf(3), pb::MissionData::CLOSED);
    EXPECT_EQ(TextOf("BriefMission/root/name"), "Dressed for the Road") << "the next is accepted unasked";
}

TEST_F(MissionJourney, ATalkMissionLeadsAcrossMapsAndTakesTheNpcsWords) {
    Hero({.name = "Wren", .level = 9});
    GiveMission(1, pb::MissionData::CLOSED);
    GiveMission(1120);
    StartOn(kMeadow);
    EnterWorld();

    // With the server's update held back, the finished state shown in the brief can only come from
    // the client.
    GetServer().Hold(pb::MSG_MISSION, pb::OP_MISSION_UPDATE);
    Tap(TrackerRow(0));
    ASSERT_THAT(Sent<pb::RequestCrossMapPath>(), SizeIs(1));
    // Type 3 stands for an NPC here, and id 1 is the one that `TalkTo(1)` addresses at the end.
    EXPECT_EQ(Sent<pb::RequestCrossMapPath>()[0].object_type(), 3);
    EXPECT_EQ(Sent<pb::RequestCrossMapPath>()[0].id(), 1);
    WaitUntil([] { return IsShown("BriefMission"); });
    EXPECT_EQ(Hero().base.mapid(), kCity);
    EXPECT_FALSE(IsShown("CommonDlg"));
    EXPECT_EQ(TextOf(kBriefButton), "Complete!") << "without waiting for the server";
    Shot("brief_mission_panel");

    GetServer().Release(pb::MSG_MISSION, pb::OP_MISSION_UPDATE);
    // Lifts the hero from level 9 to 10, which shows as 10/12 in the next mission and makes
    // Poppy's available.
    GetGame().GiveExp(Hero(), 1000);
    Settle();
    Tap(kBriefButton);
    EXPECT_EQ(TextOf("BriefMission/root/target"), "Reach level: 10/12");
    Tap("BriefMission/root/exit");
    EXPECT_THAT(Tracker(), Contains("[Side]Poppy's Postbag")) << "the new level opens it";

    // With the talk mission handed in, the same NPC opens its ordinary dialogue, which the brief
    // had replaced.
    TalkTo(1);
    EXPECT_TRUE(IsShown("CommonDlg"));
}

TEST_F(MissionJourney, TheTrackerHeadsForWhatIsSoughtAndCountsToHowMany) {
    Hero({.name = "Wren", .level = 18});
    GiveMission(2002);
    GiveMission(2003);
    EnterWorld();
    EXPECT_THAT(Tracker(), testing::IsSupersetOf({"Flawless tusks: 0/3", "Moss Golems: 0/4"}));

    // Holding the answers keeps the lead from setting out after the first tap, so both requests
    // are made from the same spot.
    GetServer().Hold(pb::MSG_GAMEDATA, pb::OP_CROSSMAP_PATH);
    Tap(TrackerRow(0));
    Tap(TrackerRow(1));
    const auto paths = Sent<pb::RequestCrossMapPath>();
    ASSERT_THAT(paths, SizeIs(2));
    // The tusks are items, but the request names the monster that drops them, under type 4; a
    // plain kill mission uses type 2.
    EXPECT_EQ(std::pair(paths[0].object_type(), paths[0].id()), std::pair(4, 1003)) << "a find goes to its monster";
    EXPECT_EQ(std::pair(paths[1].object_type(), paths[1].id()), std::pair(2, 1006));
}

TEST_F(MissionJourney, TheCourierOffersRerollsAndPaysForDailyMissions) {
    constexpr int kSlimeHunt = 3001;
    const auto offerIs = [&](int id) { return TextOf("RandomMission/bg/name") == MainMissionReader::Find(id)->name; };
    Hero({.name = "Wren", .level = 10});
    GiveMission(1, pb::MissionData::CLOSED);
    GiveMission(2001);
    EnterWorld();
    // Opening the mini map loads where the city's NPCs stand, so the tap on the tracker needs no
    // path from the server.
    Tap(kRadar);
    Tap("MiniMap/bg/exit");
    Tap(TrackerRow(0));
    WaitUntil([] { return IsShown("CommonDlg"); });
    EXPECT_THAT(Sent<pb::RequestCrossMapPath>(), IsEmpty()) << "the map has shown where she stands";
    Tap("CommonDlg/bg/options/0");

    const int64_t money = Hero().base.money();
    const std::string firstOffer = TextOf("RandomMission/bg/name");
    Tap("RandomMission/bg/acceptbk/refresh");
    EXPECT_NE(TextOf("RandomMission/bg/name"), firstOffer);
    EXPECT_EQ(Hero().base.money(), money - 100);
    // The first reroll cost 100 and the next one is priced at 200, shown in steps of a hundred: 0
    // x 10000 + 2 x 100 + 0.
    EXPECT_THAT(TextsOf("RandomMission/bg/acceptbk/costbk"), ElementsAre("0", "02", "00"));
    Shot("random_mission_panel");
    while (!offerIs(kSlimeHunt) && Toasts().empty()) Tap("RandomMission/bg/acceptbk/refresh");
    // The rerolls stop at the wanted hunt or at the first toast, so a refused reroll cannot keep
    // the test looping.
    EXPECT_EQ(TextOf("RandomMission/bg/title"), "Monster Hunt");
    EXPECT_FALSE(IsShown("RandomMission/bg/findpath"));

    Tap("RandomMission/bg/acceptbk/accept");
    EXPECT_FALSE(IsShown("RandomMission/bg/acceptbk"));
    EXPECT_FALSE(IsShown("BriefMission"));
    Tap("RandomMission/bg/findpath");
    EXPECT_FALSE(IsShown("RandomMission"));
    WaitUntil([] {
        // Null until the lead has selected something on its way.
        const IUnit* selected = UnitAdmin::Instance()->GetSelectUnit();
        return selected && selected->GetInfo().modelId == 1001;
    });

    // Raises the kills on the server directly; five of them complete the hunt.
    for (int kills = 0; kills < 5; ++kills) GetGame().Raise(&Server::Events::OnMonsterKilled, Hero(), 1001);
    Settle();
    Tap(TrackerRow(1));
    Tap(kBriefButton);
    EXPECT_THAT(Toasts(), Contains("Complete!"));
    EXPECT_THAT(Tracker(), Contains("Daily missions: 1/2"));
    EXPECT_THAT(Tracker(), Not(Contains(HasSubstr("Slime"))));

    // Earlier steps may have asked for paths, so the list is emptied before the tap that must send
    // none.
    GetServer().ForgetRequests();
    Tap(TrackerRow(0));
    EXPECT_THAT(Sent<pb::RequestCrossMapPath>(), IsEmpty()) << "the courier is sought only in the city";
}

TEST_F(MissionJourney, RecordsThatNobodyAskedForAreListedOnceOrNotAtAll) {
    EnterWorld();
    EXPECT_THAT(Tracker(), ElementsAre("[Main]First Light", "Available"));

    // An id unknown to the game's data, though reported as completed, must open no brief and add
    // no row.
    PushRecord(-7, pb::MissionData::COMPLETED);
    EXPECT_FALSE(IsShown(kBriefButton));
    // Mission 1 is already listed as available; its record has to change that row, not add a
    // second one.
    PushRecord(1, pb::MissionData::UNCOMPLETE);
    EXPECT_THAT(Tracker(), ElementsAre("[Main]First Light", "Dew Slimes: 0/2"));
}

TEST_F(MissionJourney, AutoPlayFollowsTheTrackerToAKillMissionsMonstersAndFightsThemAlone) {
    constexpr int kGrumpyNeighbours = 5, kSlime = 1001, kGrumpcap = 1002;
    Hero({.name = "Wren", .level = 5});
    // Closes missions 1 to 4, so that the kill mission is the current one of the main line.
    for (int id = 1; id < kGrumpyNeighbours; ++id) GiveMission(id, pb::MissionData::CLOSED);
    GiveMission(kGrumpyNeighbours);
    EnterWorld();
    // Looks only at attacks sent from index `first` on. A target no longer among the map's
    // monsters is entered as kind 0, so it makes the comparison fail instead of passing unnoticed.
    const auto kindsAttackedSince = [&](size_t first) {
        std::set<int> kinds;
        const std::vector<pb::MsgCharAttackMonster> attacks = Sent<pb::MsgCharAttackMonster>();
        for (size_t i = first; i < attacks.size(); ++i) {
            for (const pb::TargetInfo& target : attacks[i].target_list()) {
                const auto& monsters = Here().monsters;
                const auto monster = std::ranges::find(monsters, target.id(), &Server::Monster::id);
                kinds.insert(monster == monsters.end() ? 0 : monster->kind);
            }
        }
        return kinds;
    };
    const auto fightOnAfterTapping = [&](std::string_view path, const std::string& progress) {
        const size_t first = Sent<pb::MsgCharAttackMonster>().size();
        Tap(path);
        WaitUntil([&] { return Tracker().at(1) == progress; }, 40);
        EXPECT_THAT(kindsAttackedSince(first), ElementsAre(kGrumpcap)) << "until " << progress;
    };

    // From the city the walk leads past the slimes by the meadow's gate, and auto-play takes over where it ends.
    fightOnAfterTapping(TrackerRow(0), "Grumpcaps: 1/3");

    // A slime that auto-play was fighting by the gate is left behind for good.
    HangUpController::Instance()->SetHangUp(false);
    StandAt(Here().map.Start());
    // Sets up a fight with the wrong monster by hand, with auto-play off so that it cannot pick
    // another target. The assertion below makes sure the slime really is the pending target before
    // the tracker is tapped.
    const UnitKEY slime = KeyOf(Summon(kSlime));
    Select(slime);
    Tap(kInteractionButton);
    HangUpController::Instance()->SetHangUp(true);
    ASSERT_EQ(Lead().GetPendingSkillTarget(), slime);
    fightOnAfterTapping(TrackerRow(0), "Grumpcaps: 2/3");

    // The attack button, at which the guide points, leaves auto-play on after the fight.
    fightOnAfterTapping(kInteractionButton, "Ready to hand in");
}

TEST_F(MissionJourney, AutoPlayLeavesTheLeadWithTheNpcThatTheTrackerLedItToTalkTo) {
    constexpr int kWordFromTheScout = 6;
    Hero({.name = "Wren", .level = 5});
    for (int id = 1; id < kWordFromTheScout; ++id) GiveMission(id, pb::MissionData::CLOSED);
    GiveMission(kWordFromTheScout);
    StartOn(kMeadow);
    EnterWorld();
    // If auto-play were off, the lead would stay with the scout anyway and the test would prove
    // nothing.
    ASSERT_TRUE(HangUpController::Instance()->IsHangUp());

    Tap(TrackerRow(0));
    WaitUntil([] { return IsShown("BriefMission"); }, 40);
    // Position and attacks are noted as soon as the brief opens; five seconds later neither may
    // have changed, though auto-play was on at the start.
    const Point atTheScout = Lead().GetMapPos();
    const size_t attacks = Sent<pb::MsgCharAttackMonster>().size();
    Wait(5);
    EXPECT_TRUE(IsShown("BriefMission"));
    EXPECT_EQ(Lead().GetMapPos(), atTheScout) << "the player reads the scout's words where the scout stands";
    EXPECT_EQ(Sent<pb::MsgCharAttackMonster>().size(), attacks);
}

}  // namespace
