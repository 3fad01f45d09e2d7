/*
 * Checks the mission sequence from acceptance to payment, the mission table's awards, and the two
 * helpers that read an award. Accept, GiveUp and HandIn send the client's request and report
 * whether the server granted it, while Kill raises the server's event directly, without a fight.
 * The plain TEST cases at the end need no server.
 */
#include <gmock/gmock.h>

#include "ProtoCommon/ProtoMission.pb.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Store/MissionGoals.h"
#include "Tests/Server/ServerTest.h"

namespace {

class MissionRulesTest : public ServerTest {
protected:
    // The three requests differ in their types but share a mission id and a result, where zero
    // means granted.
    template <class Request, class Answer>
    bool Granted(int op, int missionId) {
        Request request;
        request.set_mission_id(missionId);
        return m_Peer.Ask<Answer>(pb::MSG_MISSION, op, request).result() == 0;
    }
    bool Accept(int id) {
        return Granted<pb::RequestAcceptMission, pb::ResponseAcceptMission>(pb::OP_MISSION_ACCEPT, id);
    }
    bool GiveUp(int id) {
        return Granted<pb::RequestCancelMission, pb::ResponseCancelMission>(pb::OP_MISSION_CANCEL, id);
    }
    bool HandIn(int id) {
        return Granted<pb::RequestCompleteMission, pb::ResponseCompleteMission>(pb::OP_MISSION_COMPETE, id);
    }

    void Kill(Server::Character& killer, int monsterId) {
        m_Game.Raise(&Server::Events::OnMonsterKilled, killer, monsterId);
    }
};

TEST_F(MissionRulesTest, AMissionIsTakenInTurnAndPaysOnce) {
    Server::Character& hero = Enter(m_Peer, {.name = "Wren", .level = 2});
    for (const int id : {2, 2001, 3008, 77}) EXPECT_FALSE(Accept(id)) << id;
    EXPECT_TRUE(Accept(1));
    EXPECT_FALSE(Accept(1));

    pb::RequestUpdateMission talk;
    talk.set_mission_id(1);
    m_Peer.Send(pb::MSG_MISSION, pb::OP_MISSION_UPDATE, talk);
    // Two kills of 1001 are needed and 1002 does not count, so the hand-in after one of each is
    // refused.
    Kill(hero, 1001);
    Kill(hero, 1002);
    EXPECT_FALSE(HandIn(1));
    Kill(hero, 1001);

    auto& items = m_Game.Get<Server::ItemRules>();
    // Tops the potions up to a full stack of 99, so an award cannot slip into a partly filled
    // slot. The loop then adds helms until Give refuses, which means the bag is full.
    items.Give(hero, Server::Item::kHealingPotion, 99 - items.Count(hero, Server::Item::kHealingPotion));
    while (items.Give(hero, Server::Item::kHelm)) {
    }
    const auto money = hero.base.money();
    EXPECT_FALSE(HandIn(1)) << "the award has no room";
    EXPECT_TRUE(items.Take(hero, Server::Item::kHelm));
    EXPECT_TRUE(HandIn(1));
    EXPECT_FALSE(HandIn(1));
    EXPECT_FALSE(GiveUp(1));
    // Money was read before the first try with a full bag. A gain of exactly 200 shows that
    // neither that try nor the repeated hand-in paid anything.
    EXPECT_EQ(hero.base.money(), money + 200);
}

// The client accepts each mission as the one before is handed in, and only if the level allows it then.
TEST_F(MissionRulesTest, TheOpeningsAwardsBringEveryClassToTheLevelOfTheNextMission) {
    const auto& table = m_Game.Table<Store::MainMissionInfo>();
    for (const int race : {0, 3, 5}) {
        Server::Character& hero =
            m_Server.AddCharacter("account", {.name = "Hero" + std::to_string(race), .race = race});
        for (const int id : {1, 2, 3, 4, 5, 6, 20, 7, 111, 1111, 1118, 1120, 1130}) {
            const Store::MainMissionInfo& mission = *table.Item(id);
            // The level is compared before this mission's experience is given, so it is what the
            // earlier missions alone have brought.
            EXPECT_GE(hero.Level(), mission.levelReq) << id;
            const auto* award = FindRaceAward(mission, race);
            ASSERT_NE(award, nullptr) << id;
            m_Game.GiveExp(hero, award->exp);
            // An award without an item has no row in the item table and is skipped. Otherwise the
            // item must suit the race and the level reached with this mission's experience, so the
            // hero can use it at once.
            if (const auto* item = m_Game.Get<Server::ItemRules>().Row(ParseAwardItem(award->item1).itemId)) {
                EXPECT_TRUE(Store::MaskAdmitsRace(item->raceMask, race)) << id;
                EXPECT_GE(hero.Level(), item->levelReq) << id;
            }
        }
    }
}

TEST(MissionAwards, ItemsAreReadWithTheirBasePrefix) {
    const struct {
        const char* spec;
        // A missing count means 1, but a comma with nothing after it means 0. The prefix sets the
        // base, so 0x10 is 16 and 010 is octal 8. A third part spoils the whole text and gives 0
        // for both.
        int itemId, count;
    } cases[] = {{"1001", 1001, 1}, {"1001,5", 1001, 5}, {"0x10,010", 16, 8},
                 {"7,", 7, 0},      {"1,2,3", 0, 0},     {"", 0, 0}};
    for (const auto& [spec, itemId, count] : cases) {
        EXPECT_EQ(ParseAwardItem(spec).itemId, itemId) << spec;
        EXPECT_EQ(ParseAwardItem(spec).count, count) << spec;
    }
}

TEST(MissionAwards, TheFirstThatAdmitsTheRaceApplies) {
    Store::MainMissionInfo mission;
    // With one bit for each race counted from race 0, the mask 12 is 4 + 8 and admits race 3. The
    // third mask admits it too, but the earlier award wins. Race 5 would need 32 and finds none,
    // while race 40 gets the award with mask 1.
    for (const int mask : {1, 12, 8}) mission.raceAwards.emplace_back().raceMask = mask;
    EXPECT_EQ(FindRaceAward(mission, 3), &mission.raceAwards[1]);
    EXPECT_EQ(FindRaceAward(mission, 40), &mission.raceAwards[0]);
    EXPECT_EQ(FindRaceAward(mission, 5), nullptr);
}

}  // namespace
