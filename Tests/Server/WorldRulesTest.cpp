/*
 * Tests maps, fights, loot and dungeons against a running server, with one hero connected from the
 * start and a second client for tests that need company. Most fights are set up as a duel on the
 * meadow, and attacks go through the client's messages, each followed by a second of the server's
 * time. Where the fight itself does not matter, a monster's health is set to 0 and the rules are
 * told that it was struck. Outcomes are read from the messages received and from the server's own
 * objects.
 */
#include "ProtoCommon/ProtoFight.pb.h"
#include "Server/Rules/DungeonRules.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/MonsterRules.h"
#include "Server/Rules/SkillRules.h"
#include "Server/Rules/WorldRules.h"
#include "Tests/Server/ServerTest.h"

using namespace Server;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kMeadow = 1002, kMarsh = 1003, kTrail = 11001, kFrostPass = 11002;
constexpr int kSlime = 1001, kBoar = 1003, kGolem = 1006;
constexpr int kSlash = 1000, kHeavyBlow = 1001, kSpark = 2000;

class WorldRulesTest : public ServerTest {
protected:
    // Forgets last, so that what the change of map itself sends does not count in later checks.
    void Bring(Peer& peer, Character& character, int mapId) {
        m_World.Teleport(character, mapId);
        peer.StartGame();
        peer.Forget();
    }

    /// The hero alone with one monster, on the meadow.
    Monster& Duel(int kind) {
        Bring(m_Peer, m_Hero, kMeadow);
        // Removes the meadow's own monsters so that no other joins the fight; references to them
        // end here.
        Here().monsters.clear();
        return *m_Game.Get<MonsterRules>().Summon(Here(), kind, PositionOf(m_Hero) + Point{64, 0});
    }

    /// Whether the server echoed the attack.
    template <class Attack = pb::MsgCharAttackMonster>
    bool Attacks(int skillId, int targetId) {
        // The operation has to match the message type, so it is derived from the template
        // argument.
        const int op =
            std::is_same_v<Attack, pb::MsgCharAttackChar> ? pb::OP_CHAR_ATTACK_CHAR : pb::OP_CHAR_ATTACK_MONSTER;
        Attack request;
        request.mutable_attack_info()->set_skill_id(skillId);
        request.mutable_attack_info()->set_skill_level(1);
        request.add_target_list()->set_id(targetId);
        // Compares counts instead of forgetting, which keeps the other messages, such as a
        // monster's blows, for the test to look at.
        const std::size_t before = m_Peer.Received<Attack>(pb::MSG_FIGHT, op).size();
        m_Peer.Send(pb::MSG_FIGHT, op, request);
        // Each attack costs a second, so a row of attacks also gives the monster time to act.
        m_Server.Advance(1);
        return m_Peer.Received<Attack>(pb::MSG_FIGHT, op).size() > before;
    }

    void Vote(Peer& peer, bool agree) {
        pb::RequestDuplicateVoteResult vote;
        vote.set_agree(agree);
        peer.Send(pb::MSG_GAMEDATA, pb::OP_DUPLICATE_VOTE_RESULT, vote);
    }

    void SetUp() override {
        // The server has to listen before the hero's client can enter.
        ServerTest::SetUp();
        m_Peer.EnterWorld(m_Hero);
        m_Peer.Forget();
    }

    // Follows the hero: after a change of map it gives another instance.
    Instance& Here() { return *m_World.InstanceOf(m_Hero); }

    WorldRules& m_World = m_Game.Get<WorldRules>();
    Character& m_Hero = m_Server.AddCharacter("wren", {.name = "Wren"});
    Peer m_Other{m_Server};
};

TEST_F(WorldRulesTest, EveryMapCanBeWalkedFromItsStartToAllThatIsOnIt) {
    for (const Store::MapInfo& row : m_Game.Table<Store::MapInfo>().Rows()) {
        SCOPED_TRACE(row.id);
        const MapLayout& map = *m_World.Layout(row.id);
        // An empty route means that the goal cannot be reached.
        const auto reachable = [&](Point goal) { return !map.Route(map.Start(), goal).empty(); };
        EXPECT_FALSE(map.JumpAt(map.Start()));
        for (const auto& npc : map.Npcs()) EXPECT_TRUE(reachable(npc.position)) << "NPC " << npc.id;
        for (const auto& lair : map.Lairs()) {
            // The centre of a lair may be blocked, so the nearest walkable tile stands for it.
            EXPECT_TRUE(reachable(map.CenterOf(map.WalkableNear(map.TileAt(lair.area.Center()))))) << lair.monsterId;
        }
        for (const auto& jump : map.Jumps()) {
            const MapLayout& beyond = *m_World.Layout(jump.mapId);
            EXPECT_TRUE(reachable(jump.position));
            EXPECT_TRUE(beyond.IsWalkable(jump.destination));
            // The landing tile must not be a jump itself, or an arrival would already stand on the
            // next one.
            EXPECT_FALSE(beyond.JumpAt(beyond.CenterOf(jump.destination)));
        }
    }
}

TEST_F(WorldRulesTest, ANewCharacterBeatsASlimeWhichPaysAndComesBack) {
    Monster& slime = Duel(kSlime);
    const auto money = m_Hero.base.money();
    // At most six blows: the count is checked before each attack, so a seventh fails the test.
    for (int blows = 0; slime.IsAlive(); ++blows) ASSERT_TRUE(blows < 6 && Attacks(kSlash, slime.id));

    EXPECT_THAT(m_Peer.Received<pb::NotifyMonsterAttackChar>(pb::MSG_FIGHT, pb::OP_MONSTER_ATTACK_CHAR),
                Not(IsEmpty()));
    EXPECT_GT(m_Hero.Data().hp(), m_Hero.stats.maxHp * 3 / 4);
    // Equal rather than greater, since a new character starts without experience.
    EXPECT_EQ(m_Hero.base.exp(), static_cast<unsigned>(slime.exp));
    EXPECT_GT(m_Hero.base.money(), money);
    EXPECT_FALSE(Attacks(kSlash, slime.id));

    // Long enough both for the slime to return and for the hero to heal fully.
    m_Server.Advance(20);
    EXPECT_EQ(m_Peer.Last<pb::NotifyMonsterRevive>(pb::MSG_GAMEDATA, pb::OP_MONSTER_REVIVE).moninfo().curhp(),
              slime.stats.maxHp);
    EXPECT_EQ(m_Hero.Data().hp(), m_Hero.stats.maxHp);
}

TEST_F(WorldRulesTest, AMonsterThatOnlyFightsBackFollowsWhoeverStrikesItAndLetsAWalkerGo) {
    constexpr float kOutOfItsWay = 200;
    Monster& boar = Duel(kBoar);
    ASSERT_TRUE(Attacks(kSlash, boar.id));
    // Moves the hero by his data alone, without a walk for the boar to follow.
    m_Hero.base.set_x(m_Hero.base.x() - kOutOfItsWay);
    for (int blows = 0; blows < 4; ++blows) ASSERT_TRUE(Attacks(kSlash, boar.id));
    EXPECT_EQ(boar.foe, &m_Hero) << "it is struck from afar";

    // Without new blows the boar gives up its foe and regains full health.
    m_Server.Advance(5);
    EXPECT_EQ(boar.foe, nullptr);
    EXPECT_EQ(boar.hp, boar.stats.maxHp);
}

TEST_F(WorldRulesTest, RefusesAttacksThatNoHonestClientSends) {
    Monster& slime = Duel(kSlime);
    EXPECT_FALSE(Attacks(kSpark, slime.id)) << "another class's skill";
    EXPECT_FALSE(Attacks(4711, slime.id));
    // The slime is the only monster here, so the next id belongs to none.
    EXPECT_FALSE(Attacks(kSlash, slime.id + 1));
    // Taught first, so that the missing mana is what refuses the blow and not the missing skill.
    m_Game.Get<SkillRules>().Teach(m_Hero, kHeavyBlow, 1);
    m_Game.SetProperty(m_Hero, pb::ECurrentMP, 0);
    EXPECT_FALSE(Attacks(kHeavyBlow, slime.id));
    // Slash is a skill the hero has, so here the distance alone stands in the way.
    slime.position.x += 600;
    EXPECT_FALSE(Attacks(kSlash, slime.id));
    EXPECT_EQ(slime.hp, slime.stats.maxHp);
}

TEST_F(WorldRulesTest, TheMapDecidesWhoMayBeAttacked) {
    Character& other = Enter(m_Other, {.name = "Rook", .level = 30});
    const struct {
        int mapId;
        bool foreigner, allowed;
    } cases[] = {{kMeadow, true, false}, {kMarsh, false, false}, {kMarsh, true, true}, {kFrostPass, false, true}};
    for (const auto& [mapId, foreigner, allowed] : cases) {
        // The flag counts as 0 or 1, giving the hero's own country or the next number. The meadow
        // spares even foreigners, the marsh lets only them be attacked, and the frost pass allows
        // compatriots too.
        other.base.set_country(m_Hero.base.country() + foreigner);
        // Both enter in one call, so that they share an instance and the target is present.
        m_World.Enter({&m_Hero, &other}, {mapId});
        m_Peer.StartGame();
        m_Other.StartGame();
        EXPECT_EQ(Attacks<pb::MsgCharAttackChar>(kSlash, other.id), allowed) << mapId;
    }
}

TEST_F(WorldRulesTest, LootWaitsOnTheGroundForRoomInTheBag) {
    constexpr int kDrake = 1007;
    ItemRules& items = m_Game.Get<ItemRules>();
    Monster& drake = Duel(kDrake);
    while (items.HasRoom(m_Hero, ItemRules::ItemCounts{{Item::kSword, 1}})) items.Give(m_Hero, Item::kSword);
    drake.hp = 0;
    m_Game.Get<MonsterRules>().AfterStruck(Here(), drake, m_Hero);
    m_Server.Advance(3);
    // The drake's chest is not picked up while the swords fill the bag.
    EXPECT_EQ(items.Count(m_Hero, Item::kLanternChest), 0);

    m_Peer.StartGame();
    // Starting the game again tells the client of the loot already on the ground.
    EXPECT_GE(m_Peer.Last<pb::NotifyCreateDropItem>(pb::MSG_ITEM, pb::OP_CREATE_DROP_ITEM).item_list_size(), 2);
    ASSERT_TRUE(items.Take(m_Hero, Item::kSword, 6));
    // A second after room is made, the loot is taken without a request from the client.
    m_Server.Advance(1);
    EXPECT_EQ(items.Count(m_Hero, Item::kLanternChest), 1);
    EXPECT_THAT(Here().drops, IsEmpty());
}

TEST_F(WorldRulesTest, LootLiesWithRoomForItsNameBesideIt) {
    constexpr int kDrake = 1007;
    ItemRules& items = m_Game.Get<ItemRules>();
    Monster* drake = &Duel(kDrake);
    // Kept as a copy, since the pointer is set to a new drake in each round below.
    const Point lair = drake->position;
    while (items.HasRoom(m_Hero, ItemRules::ItemCounts{{Item::kSword, 1}})) items.Give(m_Hero, Item::kSword);
    // Every drake dies on the same spot, so the loot of four has to spread out around it.
    for (int kills = 0; kills < 4; ++kills) {
        drake = m_Game.Get<MonsterRules>().Summon(Here(), kDrake, lair);
        drake->hp = 0;
        m_Game.Get<MonsterRules>().AfterStruck(Here(), *drake, m_Hero);
    }
    // The first eight, while there is room for them near the lair.
    const auto& drops = Here().drops;
    ASSERT_GE(drops.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        for (size_t j = 0; j < i; ++j) {
            const pb::DropItemInfo &a = drops[i].info, &b = drops[j].info;
            // Two drops clash in the same row when at most two columns apart: 10 and 12 do, 10 and
            // 13 do not.
            EXPECT_FALSE(a.map_y() == b.map_y() && std::abs(a.map_x() - b.map_x()) <= 2)
                << a.map_x() << "," << a.map_y() << " beside " << b.map_x() << "," << b.map_y();
        }
    }
}

TEST_F(WorldRulesTest, AMonsterThatLosesItsFoeHealsAndWhoLeavesDeadWakesAtHome) {
    Monster& golem = Duel(kGolem);
    // Nearly dead, so that full health at the end can only come from healing.
    golem.hp = 1;
    m_Server.Advance(30);
    ASSERT_TRUE(IsDead(m_Hero));
    EXPECT_EQ(golem.hp, golem.stats.maxHp);
    // The death is announced once, although the server runs on for the rest of the 30 seconds.
    EXPECT_THAT(m_Peer.Received<pb::NotifyCharDead>(pb::MSG_GAMEDATA, pb::OP_CHAR_DEAD), SizeIs(1));

    m_Peer.Disconnect();
    // Entering from another client shows that the revival at home belongs to the character and not
    // to the connection.
    m_Other.EnterWorld(m_Hero);
    EXPECT_EQ(m_Hero.base.mapid(), kHomeMap);
    EXPECT_FALSE(IsDead(m_Hero));
}

TEST_F(WorldRulesTest, EachPartyHasALevelledMapToItselfAndAHigherLevelIsHarder) {
    Character& other = Enter(m_Other, {.name = "Rook"});
    m_World.Enter({&m_Hero}, {kTrail, 1});
    m_World.Enter({&other}, {kTrail, 5});
    m_Peer.StartGame();
    m_Other.StartGame();

    EXPECT_THAT(m_World.CharactersIn(Here()), testing::ElementsAre(&m_Hero));
    // The same monster of the same map, at level 5 against level 1.
    EXPECT_GT(m_World.InstanceOf(other)->monsters.at(0).hp, 2 * Here().monsters.at(0).hp);
}

TEST_F(WorldRulesTest, APartyEntersTheDungeonOnlyWhenAllAgreeAndItsMonstersStayDead) {
    Character& other = Enter(m_Other, {.name = "Rook"});
    // The refused round comes first and must leave nothing behind that blocks the second proposal.
    for (const bool agree : {false, true}) {
        m_Game.Get<DungeonRules>().Propose(m_Hero, {&m_Hero, &other});
        Vote(m_Peer, true);
        // One vote of two moves nobody yet.
        EXPECT_EQ(m_Hero.base.mapid(), kHomeMap);
        Vote(m_Other, agree);
        EXPECT_EQ(m_Hero.base.mapid(), agree ? kDungeonMap : kHomeMap);
    }
    m_Peer.StartGame();
    m_Other.StartGame();
    EXPECT_EQ(m_World.InstanceOf(other), &Here());

    for (Monster& monster : Here().monsters) {
        monster.hp = 0;
        m_Game.Get<MonsterRules>().AfterStruck(Here(), monster, m_Hero);
    }
    // Three times the wait after which the slime on the meadow was back.
    m_Server.Advance(60);
    EXPECT_EQ(m_Other.Last<pb::NotifyGeneralError>(pb::MSG_GENERAL, pb::OP_GENERAL_ERROR).content(),
              "The dungeon is cleared!");
    EXPECT_THAT(m_Other.Received<pb::NotifyMonsterRevive>(pb::MSG_GAMEDATA, pb::OP_MONSTER_REVIVE), IsEmpty());
}

}  // namespace
