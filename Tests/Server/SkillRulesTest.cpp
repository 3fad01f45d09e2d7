/*
 * Sends the client's own messages for reading skill books and casting Iron Will, and judges the
 * result by what comes back or changes: an echoed cast, a used-up book, the character's records.
 * Where a test is about casting rather than learning, it teaches the skill directly through the
 * rules. Cooldowns and buffs are followed by advancing the game's clock between casts.
 */
#include "ProtoCommon/ProtoFight.pb.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/LifeRules.h"
#include "Server/Rules/SkillRules.h"
#include "Tests/Server/ServerTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int kIronWill = 1003;

class SkillRulesTest : public ServerTest {
protected:
    /// Whether the cast was echoed.
    bool CastIronWill(const Server::Character& caster, int level = 1) {
        pb::MsgCharAttackChar cast;
        cast.mutable_attack_info()->set_skill_id(kIronWill);
        cast.mutable_attack_info()->set_skill_level(level);
        cast.add_target_list()->set_id(caster.id);
        // Drops earlier echoes first, so that a refused cast cannot pass for an accepted one.
        m_Peer.Forget();
        m_Peer.Send(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_CHAR, cast);
        return !m_Peer.Received<pb::MsgCharAttackChar>(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_CHAR).empty();
    }

    /// Whether the book was used up.
    bool Read(Server::Character& reader, int book) {
        Server::ItemRules& items = m_Game.Get<Server::ItemRules>();
        items.Give(reader, book);
        // Counted after the gift, because a refused book stays in the bag and raises the count for
        // later calls.
        const int owned = items.Count(reader, book);
        pb::RequestLearnSkill request;
        request.mutable_loc()->set_pkg(Server::kBag);
        // The request names a slot, not an item; with several copies in the bag, the last one
        // listed is asked for.
        for (const pb::ItemData& item : reader.records.bag_items()) {
            if (item.item_id() == book) request.mutable_loc()->set_slot(item.slot());
        }
        m_Peer.Send(pb::MSG_SKILL, pb::OP_LEARN_SKILL, request);
        return items.Count(reader, book) < owned;
    }
};

TEST_F(SkillRulesTest, OnlyTheNextBookOfOnesClassAndLevelTeaches) {
    Server::Character& warrior = Enter(m_Peer, {.name = "Wren", .level = 6});

    // 100102 is refused here and accepted below, once 100101 has taught the level before it.
    for (const int unsuitable : {200101, 100102, 100301, 27001}) EXPECT_FALSE(Read(warrior, unsuitable)) << unsuitable;
    EXPECT_TRUE(Read(warrior, 100101));
    EXPECT_FALSE(Read(warrior, 100101));
    EXPECT_TRUE(Read(warrior, 100102));
    // Nothing was forgotten since entering, so this counts the whole test: the refused reads
    // brought no such response.
    EXPECT_THAT(m_Peer.Received<pb::ResponseLearnSkill>(pb::MSG_SKILL, pb::OP_LEARN_SKILL), SizeIs(2));
    EXPECT_EQ(Server::SkillRules::LevelOf(warrior, 1001), 2);
}

TEST_F(SkillRulesTest, ACastNeedsTheSkillAndWaitsForItsCooldownEvenAcrossALogout) {
    Server::Character& warrior = Enter(m_Peer, {.name = "Wren", .level = 20});
    EXPECT_FALSE(CastIronWill(warrior));
    m_Game.Get<Server::SkillRules>().Teach(warrior, kIronWill, 1);
    // Knowing level 1 does not allow a cast at level 2, and the refusal starts no cooldown, as the
    // next cast shows.
    EXPECT_FALSE(CastIronWill(warrior, 2));
    EXPECT_TRUE(CastIronWill(warrior));

    m_Game.Advance(12);
    m_Peer.Disconnect();
    m_Peer.EnterWorld(warrior);
    const auto records = m_Peer.Last<pb::ResponseEnterGame>(pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME).bindata();
    // Milliseconds here, seconds in the buff below: 12 seconds after the cast, 18 of 30 are left
    // of the cooldown and 8 of 20 of the buff.
    EXPECT_EQ(records.skills(1).cd_time(), 18000);
    ASSERT_THAT(records.skill_buffs(), SizeIs(1));
    EXPECT_EQ(records.skill_buffs(0).remain_time(), 8);
    EXPECT_FALSE(CastIronWill(warrior));

    m_Game.Advance(18);
    EXPECT_THAT(warrior.records.skill_buffs(), IsEmpty());
    EXPECT_TRUE(CastIronWill(warrior));
}

TEST_F(SkillRulesTest, DeathEndsBuffsAndRevivalProtects) {
    Server::Character& warrior = Enter(m_Peer, {.name = "Wren", .level = 20});
    m_Game.Get<Server::SkillRules>().Teach(warrior, kIronWill, 1);
    ASSERT_TRUE(CastIronWill(warrior));

    m_Game.SetProperty(warrior, pb::ECurrentHP, 0);
    // Setting the health to 0 is followed by this call, which brings on the consequences of the
    // death.
    m_Game.Get<Server::LifeRules>().AfterWounded(warrior, 0);
    EXPECT_EQ(m_Peer.Last<pb::NotifyRemoveBuff>(pb::MSG_SKILL, pb::OP_REMOVE_BUFF).data().skill_id(), kIronWill);

    m_Peer.Send(pb::MSG_GAMEDATA, pb::OP_CHAR_REVIVE, pb::RequestCharRevive());
    EXPECT_EQ(m_Peer.Last<pb::NotifyAddBuff>(pb::MSG_SKILL, pb::OP_ADD_BUFF).data().buff_id(), 17);
}

}  // namespace
