/*
 * Checks the named properties of a character: how they are paid, sent to the client, capped and
 * announced. Changes go through the game's Give, Take, SetProperty and GiveExp, and many results
 * are read from what the peer last heard, so a change that was stored but not sent would fail as
 * well.
 */
#include "ProtoCommon/ProtoScene.pb.h"
#include "Server/Growth.h"
#include "Tests/Server/ServerTest.h"

namespace Server {
namespace {

using Properties = ServerTest;

TEST_F(Properties, APaymentIsMadeInFullOrNotAtAll) {
    Character& ann = Enter(m_Peer, {.name = "Ann"});
    m_Game.SetProperty(ann, pb::EMoney, 100);
    EXPECT_FALSE(m_Game.Take(ann, pb::EMoney, 101));
    EXPECT_FALSE(m_Game.Take(ann, pb::EMoney, -1));
    m_Game.Give(ann, pb::EMoney, -1);
    EXPECT_TRUE(m_Game.Take(ann, pb::EMoney, 40));
    // 100 - 40 = 60 also proves that the refused payments and the gift of -1 moved nothing.
    EXPECT_EQ(m_Peer.Property(pb::EMoney).v64(), 60u);

    // Each gift is the largest 64-bit value, so a plain sum would overflow. The balance must stay
    // positive and larger than 32 bits can hold.
    for (int i = 0; i < 3; ++i) m_Game.Give(ann, pb::EMoney, INT64_MAX);
    EXPECT_GT(m_Game.GetProperty(ann, pb::EMoney), INT32_MAX);
}

TEST_F(Properties, EachTravelsInTheFieldThatTheClientReads) {
    Character& ann = Enter(m_Peer, {.name = "Ann"});
    // Raised before each use, so the properties get 2 to 7 in the 64-bit field and 8 to 18 in the
    // 32-bit one. As no number repeats, a value left from an earlier step cannot pass for the
    // right one.
    unsigned value = 1;
    for (const auto wide : {pb::ECurExp, pb::EGold, pb::ECoin, pb::EMoney, pb::ESafeMoney, pb::ETotalGold}) {
        m_Game.SetProperty(ann, wide, ++value);
        EXPECT_EQ(m_Peer.Property(wide).v64(), value) << wide;
    }
    for (const auto narrow : {pb::ELevel, pb::ELevelupPoint, pb::EStr, pb::EDex, pb::EInt, pb::ECon, pb::EWiz,
                              pb::ECurrentHP, pb::ECurrentMP, pb::EPKCount, pb::EGuildCredits}) {
        m_Game.SetProperty(ann, narrow, ++value);
        EXPECT_EQ(m_Peer.Property(narrow).v32(), value) << narrow;
    }
    m_Game.SetProperty(ann, pb::EGuildName, "Wardens");
    EXPECT_EQ(m_Peer.Property(pb::EGuildName).vs(), "Wardens");
}

TEST_F(Properties, HpStaysWithinAMaximumThatFollowsTheAttributes) {
    Character& ann = Enter(m_Peer, {.name = "Ann"});
    const int before = ann.stats.maxHp;
    m_Game.Give(ann, pb::ECon, 10);
    // Far above the maximum, so HP stops at the new, higher limit.
    m_Game.Give(ann, pb::ECurrentHP, 100000);
    EXPECT_GT(ann.stats.maxHp, before);
    EXPECT_EQ(ann.Data().hp(), ann.stats.maxHp);

    // Losing the attribute lowers the maximum again, and HP, which was full, must come down with
    // it and be sent to the client.
    EXPECT_TRUE(m_Game.Take(ann, pb::ECon, 10));
    EXPECT_EQ(static_cast<int>(m_Peer.Property(pb::ECurrentHP).v32()), before);
}

TEST_F(Properties, EveryLevelIsAnnouncedToTheMap) {
    Peer onlooker(m_Server);
    Enter(onlooker, {.name = "Bob"});
    Character& ann = Enter(m_Peer, {.name = "Ann"});
    // Enough to leave levels 1 and 2 with 7 to spare, so one gift leads to level 3. Both levels
    // are announced separately, to the onlooker as well.
    m_Game.GiveExp(ann, ExpToLeave(1) + ExpToLeave(2) + 7);

    for (Peer* peer : {&m_Peer, &onlooker}) {
        const auto news = peer->Received<pb::NotifyCharLevel>(pb::MSG_GAMEDATA, pb::OP_CHAR_LEVELUP);
        ASSERT_EQ(news.size(), 2u);
        EXPECT_EQ(news[1].charid(), ann.id);
        EXPECT_EQ(news[1].charlevel(), 3);
    }
    EXPECT_EQ(m_Peer.Property(pb::ECurExp).v64(), 7u);
    EXPECT_EQ(static_cast<int>(m_Peer.Property(pb::ELevelupPoint).v32()), 2 * kPointsPerLevel);
    EXPECT_EQ(ann.Data().hp(), ann.stats.maxHp);

    // Added to the 7 already there, this would overflow a plain sum. Growth must stop at kMaxLevel
    // with the experience bar exactly full.
    m_Game.GiveExp(ann, INT64_MAX);
    EXPECT_EQ(ann.Level(), kMaxLevel);
    EXPECT_EQ(m_Peer.Property(pb::ECurExp).v64(), m_Peer.Property(pb::EMaxExp).v64());
}

}  // namespace
}  // namespace Server
