/*
 * Adds, times and ends buffs, keeping the list in the character's records and the exact end times
 * in a separate state. Skill hits and revivals go through Add, while death and the tick go through
 * Remove. Both change the records first and then call Announce, which tells the players and
 * refreshes the stats.
 */
#include "Server/Rules/BuffRules.h"

#include <algorithm>
#include <cmath>

#include "Server/Rules/WorldRules.h"
#include "Store/SkillTables.h"

namespace Server {
namespace {

enum BuffId { kIronWill = 3, kInnerFlame = 4, kHawksEye = 5, kProtection = 17 };

constexpr int kCharacterObject = 1;
constexpr int kProtectionSeconds = 10;

using BuffKey = std::pair<int, int>;

struct BuffTimes {
    std::map<BuffKey, double> endsAt;
};

// The identity of a buff. The same buff id from two different skills counts as two buffs.
BuffKey KeyOf(const pb::SkillBuffData& buff) {
    return {buff.buff_id(), buff.skill_id()};
}

// Whole-number arithmetic drops the fraction: 55 raised by 10 percent becomes 60.
void Raise(int& value, int percent) {
    value += value * percent / 100;
}

}  // namespace

template <class Notice>
void BuffRules::Announce(Character& character, int op, const pb::SkillBuffData& buff) {
    // One notice serves both the character and the others in its instance, who are told separately
    // so that the character does not get it twice.
    Notice notice;
    notice.set_obj_type(kCharacterObject);
    notice.set_obj_id(character.id);
    *notice.mutable_data() = buff;
    m_Game.Send(character, pb::MSG_SKILL, op, notice);

    WorldRules& world = m_Game.Get<WorldRules>();
    if (const Instance* instance = world.InstanceOf(character)) {
        world.SendTo(*instance, pb::MSG_SKILL, op, notice, /*except=*/&character);
    }
    // Comes after the change to the records, so the new stats reflect it.
    m_Game.RefreshStats(character);
}

void BuffRules::Add(Character& character, const pb::SkillBuffData& buff) {
    auto& buffs = *character.records.mutable_skill_buffs();
    const auto same =
        std::find_if(buffs.begin(), buffs.end(), [&](const auto& had) { return KeyOf(had) == KeyOf(buff); });
    (same != buffs.end() ? *same : *buffs.Add()) = buff;
    // Adding again restarts the time instead of extending it. A buff of 10 seconds added at 100
    // ends at 110; added again at 105, it ends at 115.
    character.State<BuffTimes>().endsAt[KeyOf(buff)] = m_Game.GetClock().Now() + buff.remain_time();
    Announce<pb::NotifyAddBuff>(character, pb::OP_ADD_BUFF, buff);
}

void BuffRules::Remove(Character& character, int index) {
    // A copy, because the deletion destroys the entry that the notice still has to carry.
    const pb::SkillBuffData buff = character.records.skill_buffs(index);
    character.records.mutable_skill_buffs()->DeleteSubrange(index, 1);
    Announce<pb::NotifyRemoveBuff>(character, pb::OP_REMOVE_BUFF, buff);
}

void BuffRules::OnSkillLanded(Character& caster, const Store::SkillInfo& skill, Character& target) {
    for (const Store::SkillInfo::BuffObj& effect : skill.buffs) {
        // An effect without a duration is not a lasting one and leaves no buff.
        if (effect.duration <= 0) continue;
        pb::SkillBuffData buff;
        buff.set_attacker_id(caster.id);
        buff.set_buff_id(effect.buffId);
        buff.set_skill_id(skill.id);
        buff.set_skill_level(skill.level);
        buff.set_remain_time(effect.duration);
        buff.set_param1(effect.value1);
        Add(target, buff);
    }
}

// Removes one at a time from the front, so each buff gets its own notice.
void BuffRules::OnDied(Character& character) {
    while (character.records.skill_buffs_size() > 0) Remove(character, 0);
}

// No skill id is set, so a second revival renews the same buff instead of adding another.
void BuffRules::OnRevived(Character& character) {
    pb::SkillBuffData protection;
    protection.set_buff_id(kProtection);
    protection.set_remain_time(kProtectionSeconds);
    Add(character, protection);
}

// Keeps `remain_time` current, for whoever enters the game or comes into view.
void BuffRules::OnTick(double) {
    for (Character* character : m_Game.Characters()) {
        // Runs backwards because Remove shifts the later entries down, and those have been visited
        // already.
        for (int i = character->records.skill_buffs_size() - 1; i >= 0; --i) {
            pb::SkillBuffData& buff = *character->records.mutable_skill_buffs(i);
            const double left = character->State<BuffTimes>().endsAt[KeyOf(buff)] - m_Game.GetClock().Now();
            if (left > 0) {
                // Rounded up, so a buff with 0.2 seconds left shows 1 and not 0 while it still
                // works.
                buff.set_remain_time(static_cast<int>(std::ceil(left)));
            } else {
                Remove(*character, i);
            }
        }
    }
}

// Buffs apply one after another, so they compound: two attack buffs of 10 percent turn 100 into
// 121. Other buff ids, such as the protection, change no stats here.
void BuffRules::AddStats(Character& character, Stats& stats) {
    for (const pb::SkillBuffData& buff : character.records.skill_buffs()) {
        if (buff.buff_id() == kIronWill) {
            Raise(stats.physicalDefence, buff.param1());
            Raise(stats.magicDefence, buff.param1());
        } else if (buff.buff_id() == kInnerFlame || buff.buff_id() == kHawksEye) {
            Raise(stats.attack, buff.param1());
        }
    }
}

}  // namespace Server
