/*
 * Checks how items enter, leave and move between the bag and the worn slots, partly by calling
 * ItemRules directly and partly through the client's equip request. Owner gives each test a bag of
 * known size with nothing in it, so the expected slots can be worked out by counting. Equip reads
 * no reply, so its effect is judged from where the items are afterwards.
 */
#include "ProtoCommon/ProtoItem.pb.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Tests/Server/ServerTest.h"

namespace {

using namespace Server;
using namespace Server::Item;

class ItemRulesTest : public ServerTest {
protected:
    /// In the world, with an empty bag of that size.
    Character& Owner(int bagSize) {
        Character& owner = Enter(m_Peer, {.name = "Wren"});
        owner.records.clear_bag_items();
        owner.Data().set_bagsize(bagSize);
        return owner;
    }
    // Works both ways: a bag location puts the piece on, a worn location takes it off.
    void Equip(int pkg, int slot) {
        pb::RequestEquipItem request;
        *request.mutable_src_loc() = Loc(pkg, slot);
        m_Peer.Send(pb::MSG_ITEM, pb::OP_EQUIP_ITEM, request);
    }

    ItemRules& m_Items = m_Game.Get<ItemRules>();
};

TEST_F(ItemRulesTest, GivingAndTakingSpanStacksAndAreAllOrNothing) {
    Character& owner = Owner(3);
    EXPECT_TRUE(m_Items.Give(owner, kHealingPotion, 90));
    EXPECT_TRUE(m_Items.Give(owner, kHealingPotion, 20));
    // A slot holds 99 potions. Of the 110 given, 99 fill slot 0 and 11 go to slot 1, which leaves
    // one of the three slots free.
    EXPECT_EQ(m_Items.Find(owner, Loc(kBag, 1))->overlay(), 11);

    // The serialised records are compared as a whole, so even a half-finished change by one of the
    // refused calls would show. The sword and boots need two slots and one is free, so neither may
    // be given.
    const std::string before = owner.records.SerializeAsString();
    EXPECT_FALSE(m_Items.Give(owner, {{kSword, 1}, {kBoots, 1}}));
    EXPECT_FALSE(m_Items.Give(owner, kHealingPotion, INT_MAX));
    EXPECT_FALSE(m_Items.Give(owner, kHealingPotion, -1));
    EXPECT_FALSE(m_Items.Take(owner, kHealingPotion, 111));
    EXPECT_FALSE(m_Items.TakeAt(owner, Loc(kBag, 1), 12));
    EXPECT_FALSE(m_Items.Move(owner, Loc(kBag, 1), -5, kSafe));
    EXPECT_EQ(owner.records.SerializeAsString(), before);

    // Takes the 99 in slot 0 and one from slot 1, which leaves slot 0 empty and 10 potions in slot
    // 1.
    EXPECT_TRUE(m_Items.Take(owner, kHealingPotion, 100));
    EXPECT_EQ(m_Items.Find(owner, Loc(kBag, 0)), nullptr);
    EXPECT_EQ(m_Items.Count(owner, kHealingPotion), 10);
}

TEST_F(ItemRulesTest, AFullBagSwapsPiecesButTakesNoneOff) {
    Character& owner = Owner(1);
    for (const int refused : {kStaff, kSword + 4, kRoses}) {
        m_Items.Give(owner, refused);
        Equip(kBag, 0);
        // Taking the item out again proves it was still in the bag, so it was not put on. It also
        // empties the single slot for the next round.
        EXPECT_TRUE(m_Items.Take(owner, refused)) << refused;
    }
    m_Items.Give(owner, kSword);
    Equip(kBag, 0);
    m_Game.SetProperty(owner, pb::ELevel, 5);
    m_Items.Give(owner, kSword + 1);
    Equip(kBag, 0);
    // After the swap the first sword fills the only bag slot, so the second has nowhere to go and
    // stays on. The swap itself needed no spare slot.
    Equip(kWorn, 2);
    EXPECT_EQ(m_Items.Find(owner, Loc(kWorn, 2))->item_id(), kSword + 1);
    EXPECT_EQ(m_Items.Count(owner, kSword), 1);
}

TEST_F(ItemRulesTest, APieceStopsCountingWhenItExpires) {
    Character& owner = Owner(1);
    const int bare = owner.stats.maxHp;
    m_Items.Give(owner, kFestivalRobeForAWeek);
    Equip(kBag, 0);
    EXPECT_EQ(owner.stats.maxHp, bare + 30);
    // Eight days in seconds, one day past the robe's week. Advancing the game clock is enough to
    // drop the 30 HP, with no request from the client.
    m_Game.Advance(8 * 24 * 3600);
    EXPECT_EQ(owner.stats.maxHp, bare);
}

}  // namespace
