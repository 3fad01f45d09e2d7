/*
 * Checks the ranking lists and the achievements through the client's requests, comparing the
 * answers with the state that the server's rules hold. The ranking test fills the level list with
 * rivals, lifts one player into it, and then recomputes each guild's power from the list of single
 * characters. The achievement test takes awards before, at and after completion, and reads the
 * records and the bag after each step.
 */
#include <limits>
#include <map>
#include <string>

#include "ProtoCommon/ProtoAchievement.pb.h"
#include "ProtoCommon/ProtoTopList.pb.h"
#include "Server/Residents.h"
#include "Server/Rules/AchievementRules.h"
#include "Server/Rules/GuildRules.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/RankingRules.h"
#include "Tests/Server/ServerTest.h"

namespace {

using RankingRulesTest = ServerTest;
using AchievementRulesTest = ServerTest;

TEST_F(RankingRulesTest, ThoseBeyondTheListAreNotRankedAndGuildsGoByTheirMembersPower) {
    Server::Character& wren = Enter(m_Peer, {.name = "Wren", .level = 5});
    // As many rivals as the list has places, all one level above Wren, so she is certain to fall
    // off its end.
    for (int i = 0; i < Server::RankingRules::kListLength; ++i) {
        m_Game.CreateCharacter(nullptr, {.name = "Rival" + std::to_string(i), .level = 6});
    }
    const auto ask = [&](pb::TopListType type) {
        pb::RequestGetTopList request;
        request.set_top_type(type);
        return m_Peer.Ask<pb::ResponseGetTopList>(pb::MSG_TOPLIST, pb::OP_TOPLIST_GET_LIST, request);
    };

    const pb::ResponseGetTopList levels = ask(pb::TOP_LEVEL);
    ASSERT_EQ(levels.top_list_size(), Server::RankingRules::kListLength);
    // An order of 0 means not ranked; ranks count from 1, so the entry at index 49 below has order
    // 50.
    EXPECT_EQ(levels.my_order(), 0);
    EXPECT_EQ(levels.top_list(0).level_info().charname(), Server::Resident::kAldric);
    // The six residents are above level 6; ties keep the order in which the characters came.
    EXPECT_EQ(levels.top_list(6).level_info().charname(), "Rival0");
    EXPECT_EQ(levels.top_list(7).level_info().charname(), "Rival1");
    EXPECT_EQ(levels.top_list(49).level_info().order(), 50);

    m_Game.GiveExp(wren, 1'000'000);
    const pb::ResponseGetTopList after = ask(pb::TOP_LEVEL);
    // The rank less one is the index of the player's own row; this holds only once the player is
    // ranked.
    EXPECT_EQ(after.top_list(after.my_order() - 1).level_info().charname(), "Wren");
    EXPECT_EQ(after.top_list(after.my_order() - 1).level_info().charlevel(), wren.Level());

    // The residents' guilds, and two more, by what their members' powers add up to.
    Server::GuildRules& guildRules = m_Game.Get<Server::GuildRules>();
    guildRules.Found(wren, "Wards");
    guildRules.Found(*m_Game.FindCharacter(Server::Resident::kCorwin), "Embers");
    // Power by character name, taken from the list of single characters. A guild member missing
    // from that list would make the at() below throw, so all members have to be ranked there.
    std::map<std::string, int> power;
    const pb::ResponseGetTopList grades = ask(pb::TOP_GRADE);
    for (const pb::TopListInfo& entry : grades.top_list()) {
        power[entry.grade_info().charname()] = entry.grade_info().chargrade();
    }
    const pb::ResponseGetTopList guilds = ask(pb::TOP_GUILD_GRADE);
    EXPECT_EQ(guilds.top_type(), pb::TOP_GUILD_GRADE);
    // The two guilds founded above and three others.
    ASSERT_EQ(guilds.top_list_size(), 5);
    // Starts at the largest int so that the first row passes; after that no row may exceed the one
    // before it, while equal powers are allowed.
    int above = std::numeric_limits<int>::max();
    for (const pb::TopListInfo& entry : guilds.top_list()) {
        const pb::TopGuildGardeInfo& row = entry.guildgarde_info();
        int members = 0;
        for (const auto& member : guildRules.FindGuild(row.guildname())->members)
            members += power.at(member.who->Name());
        EXPECT_EQ(row.guildgrade(), members) << row.guildname();
        EXPECT_LE(row.guildgrade(), above) << row.guildname();
        above = row.guildgrade();
        if (row.guildname() == "Embers") EXPECT_EQ(row.master(), Server::Resident::kCorwin);
    }
    EXPECT_EQ(guilds.top_list(guilds.my_order() - 1).guildgarde_info().guildname(), "Wards");

    pb::RequestGetTopList unknown;
    // Protobuf's wire form of field 1 with the value 7. A type without a list still gets an
    // answer, with no rows and order 0.
    unknown.ParseFromString("\x08\x07");
    const auto none = m_Peer.Ask<pb::ResponseGetTopList>(pb::MSG_TOPLIST, pb::OP_TOPLIST_GET_LIST, unknown);
    EXPECT_EQ(none.top_list_size(), 0);
    EXPECT_EQ(none.my_order(), 0);
}

TEST_F(AchievementRulesTest, OnlyACompletedAwardIsTakenAndItOpensTheNextStage) {
    constexpr int kFirstLevels = 101, kMoreLevels = 102;
    Server::Character& wren = Enter(m_Peer, {.name = "Wren"});
    Server::AchievementRules& rules = m_Game.Get<Server::AchievementRules>();
    // Only sends the request; whether it was granted is read afterwards from the record and the
    // bag.
    const auto take = [&](int id) {
        pb::RequestTakeAchievementAward request;
        request.set_id(id);
        m_Peer.Send(pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_TAKE_AWARD, request);
    };

    // Counted beforehand, so the checks below measure what the award adds and do not depend on
    // what a new character carries.
    const int potions = m_Game.Get<Server::ItemRules>().Count(wren, Server::Item::kHealingPotion);
    take(kFirstLevels);
    take(kMoreLevels);
    EXPECT_EQ(rules.Record(wren, kFirstLevels)->state(), pb::AchievementData::UNCOMPLETE);
    // A later stage has no record at all until the stage before it has been taken, so callers must
    // expect null.
    EXPECT_EQ(rules.Record(wren, kMoreLevels), nullptr);

    m_Game.GiveExp(wren, 1'000'000);
    EXPECT_EQ(rules.Record(wren, kFirstLevels)->state(), pb::AchievementData::COMPLETED);
    EXPECT_EQ(rules.Record(wren, kFirstLevels)->num(), 5);  // Held at the target.
    take(kFirstLevels);
    EXPECT_EQ(rules.Record(wren, kFirstLevels)->state(), pb::AchievementData::CLOSED);
    // The award is five potions, and taking it closes the stage.
    EXPECT_EQ(m_Game.Get<Server::ItemRules>().Count(wren, Server::Item::kHealingPotion), potions + 5);
    ASSERT_NE(rules.Record(wren, kMoreLevels), nullptr);
    // The new stage starts from the level already reached, not from zero, and is capped at its
    // target: level 9 would give 9, level 20 would give 15.
    EXPECT_EQ(rules.Record(wren, kMoreLevels)->num(), std::min(wren.Level(), 15));
    // A closed stage pays nothing more, so the count stays where the first award left it.
    take(kFirstLevels);
    EXPECT_EQ(m_Game.Get<Server::ItemRules>().Count(wren, Server::Item::kHealingPotion), potions + 5);
}

}  // namespace
