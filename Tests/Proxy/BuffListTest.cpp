/*
 * Checks how BuffList keeps running buffs and how BuffOpacity makes an icon blink near the end.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "Proxy/Skill/BuffList.h"

namespace {

pb::SkillBuffData Buff(int buffId, int skillId, int seconds = 0) {
    pb::SkillBuffData buff;
    buff.set_buff_id(buffId);
    buff.set_skill_id(skillId);
    buff.set_remain_time(seconds);
    return buff;
}

TEST(BuffList, ABuffIsToldApartByItsIdAndItsSkill) {
    BuffList buffs;
    buffs.Add(Buff(3, 1003, 10));
    buffs.Add(Buff(3, 2003, 2));
    // The second buff has 2 seconds left and stops at 0, but stays listed until it is removed.
    buffs.Advance(4);
    // The same pair again renews the time from 6 to 10 without adding an entry.
    buffs.Add(Buff(3, 1003, 10));
    buffs.Remove(Buff(4, 1003));

    ASSERT_EQ(buffs.All().size(), 2u);
    EXPECT_EQ(buffs.All()[0].remaining, 10);
    EXPECT_EQ(buffs.All()[1].remaining, 0);

    buffs.Remove(Buff(3, 1003));
    EXPECT_TRUE(buffs.Has(3));
    buffs.Remove(Buff(3, 2003));
    EXPECT_FALSE(buffs.Has(3));
}

TEST(BuffList, AnIconBlinksOnlyAtTheEndAndNeverPastOpaque) {
    constexpr float kDimmest = std::numbers::pi_v<float>;
    // At exactly 3 seconds the blinking has not begun.
    EXPECT_EQ(BuffOpacity({{}, 3}, kDimmest), 255);
    EXPECT_EQ(BuffOpacity({{}, 2.9f}, kDimmest), 0);
    EXPECT_EQ(BuffOpacity({{}, 2.9f}, 0), 255);
}

}  // namespace
