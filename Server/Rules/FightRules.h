#pragma once

#include "ProtoCommon/ProtoFight.pb.h"
#include "Server/Feature.h"
#include "Server/World/Instance.h"
#include "Store/SkillTables.h"

namespace Server {

class WorldRules;

/// Under the buff that keeps attackers off.
bool IsProtected(const Character& character);

/// Who may strike whom, and what a blow or a heal does. It takes a skill's cost; whether the skill is known and ready,
/// and the buffs that it leaves, are for the features that hear `CheckCast`, `OnCast` and `OnSkillLanded`.
class FightRules : public Feature {
public:
    explicit FightRules(Game& game);

    void Strike(const Instance& instance, const Monster& monster, const Store::SkillInfo& skill, Character& victim);

private:
    void OnAttackMonsters(Character& attacker, const pb::MsgCharAttackMonster& request);
    void OnAttackCharacters(Character& attacker, const pb::MsgCharAttackChar& request);

    /// Null unless the caster is in a state to cast it.
    const Store::SkillInfo* FindSkill(Character& caster, const pb::AttackInfo& attack);
    bool MayTarget(Character& caster, const Store::SkillInfo& skill, Character& target);
    bool Pay(Character& caster, const Store::SkillInfo& skill);
    pb::TargetInfo Roll(const Stats& attacker, const Store::SkillInfo& skill, const Stats& target, int hp);
    /// Takes in an outcome that the clients have been shown.
    void Apply(const pb::TargetInfo& outcome, Character& target, int attackerId);

    WorldRules& m_World;
};

}  // namespace Server
