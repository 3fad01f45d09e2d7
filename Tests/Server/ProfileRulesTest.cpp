/*
 * Checks two requests where a client could ask for more than it has earned: spending level-up
 * points and taking VIP awards. Both compare the character's stored data before and after, not
 * just the reply.
 */
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/VipRules.h"
#include "Tests/Server/ServerTest.h"

namespace {

using ProfileRulesTest = ServerTest;
using VipRulesTest = ServerTest;

TEST_F(ProfileRulesTest, PointsThatAddUpToMoreThanOneHasAreRefused) {
    Server::Character& wren = Enter(m_Peer, {.name = "Wren"});
    m_Game.SetProperty(wren, pb::ELevelupPoint, 3);
    const int strength = wren.Data().str();

    pb::RequestUseLvupPoint wrapsAround;
    // In 32 bits 2 + UINT32_MAX wraps round to 1, which is less than the 3 points available. The
    // request must be refused on the true sum, with strength and points left as they were.
    wrapsAround.set_inc_str(2);
    wrapsAround.set_inc_wiz(UINT32_MAX);
    EXPECT_NE(m_Peer.Ask<pb::ResponseUseLvupPoint>(pb::MSG_CHARDATA, pb::OP_USE_LVUP_POINT, wrapsAround).result(), 0u);
    EXPECT_EQ(wren.Data().str(), strength);
    EXPECT_EQ(wren.Data().levelup_point(), 3);
}

TEST_F(VipRulesTest, ChargesBringTheFirstGiftsOnceAndEachEarnedAwardOnce) {
    Server::Character& wren = Enter(m_Peer, {.name = "Wren"});
    // Returns the award id stored after the request, so a refused request yields the value from
    // before.
    const auto take = [&](int level) {
        pb::RequestTakeVipAward request;
        request.set_vip_award_id(level);
        m_Peer.Send(pb::MSG_CHARDATA, pb::OP_TAKE_VIP_AWARD, request);
        return wren.Data().vip_award_id();
    };
    const auto gold = wren.base.gold();
    EXPECT_EQ(take(1), 0);

    m_Peer.Send(pb::MSG_CHARDATA, pb::OP_RECHARGE, pb::RequestRecharge());
    m_Peer.Send(pb::MSG_CHARDATA, pb::OP_RECHARGE, pb::RequestRecharge());
    EXPECT_EQ(wren.base.gold(), gold + 2 * Server::VipRules::kGoldPerCharge);
    // Both charges pay gold, but the chest comes with the first one only.
    EXPECT_EQ(m_Game.Get<Server::ItemRules>().Count(wren, Server::Item::kLanternChest), 1);

    EXPECT_EQ(take(2), 0);
    EXPECT_EQ(take(1), 1);
    EXPECT_EQ(take(1), 1);
}

}  // namespace
