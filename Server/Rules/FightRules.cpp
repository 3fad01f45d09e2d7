/*
 * Settles blows and heals between characters and monsters. A client's request passes through
 * FindSkill, the choice of targets, Pay and Roll; then the news goes out to the instance, and the
 * consequences follow. Strike gives a monster's blow the same Roll and Apply, without a cost or a
 * choice of target. Roll only works out an outcome and changes no HP itself.
 */
#include "Server/Rules/FightRules.h"

#include <algorithm>

#include "Server/Rules/LifeRules.h"
#include "Server/Rules/MonsterRules.h"
#include "Server/Rules/WorldRules.h"

namespace Server {
namespace {

// Buff ids. The first two act at once, by `value1` percent of the attack or of the target's maximum HP.
constexpr int kDamage = 1;
constexpr int kHealing = 2;
// Plays no part in Roll: MayTarget refuses a bearer as an enemy target, while a friend or the
// caster himself may still be chosen.
constexpr int kProtection = 17;

// Bits that are combined in a buff's `targetMask`: 5 admits the caster himself and his friends.
enum TargetMask { kSelf = 1, kMonster = 2, kFriend = 4, kEnemy = 8 };

/// The defence that halves a blow.
constexpr float kHalvingDefence = 60;
constexpr float kCriticalFactor = 1.8f;
constexpr int kSpreadPercent = 12;
/// Skills of a longer range meet the magic defence.
constexpr int kMeleeRange = 128;
/// In pixels: the server knows a walker's position only to a tile, and that late.
constexpr float kRangeSlack = 192;

// A range of 100 reaches 100 + 192 = 292 pixels with one target, and 200 + 192 = 392 with several.
bool IsInRange(const Character& caster, const Store::SkillInfo& skill, Point target) {
    // Further targets lie within the range of the first.
    return PositionOf(caster).DistanceTo(target) <= skill.range * (skill.maxTargets > 1 ? 2 : 1) + kRangeSlack;
}

template <class Target>
void AddTarget(std::vector<Target*>& targets, Target& target, const Store::SkillInfo& skill) {
    // A `maxTargets` of 0 still allows one target. A target that the request names twice is struck
    // once.
    const bool hasRoom = std::ssize(targets) < std::max(skill.maxTargets, 1);
    if (hasRoom && std::find(targets.begin(), targets.end(), &target) == targets.end()) targets.push_back(&target);
}

template <class News>
News AttackBy(int attackerId, const Store::SkillInfo& skill) {
    News news;
    news.mutable_attack_info()->set_id(attackerId);
    news.mutable_attack_info()->set_skill_id(skill.id);
    news.mutable_attack_info()->set_skill_level(skill.level);
    return news;
}

// Roll leaves the id unset, so it is filled in here.
template <class News>
void AddOutcome(News& news, int targetId, pb::TargetInfo outcome) {
    outcome.set_id(targetId);
    *news.add_target_list() = std::move(outcome);
}

}  // namespace

bool IsProtected(const Character& character) {
    const auto& buffs = character.records.skill_buffs();
    return std::any_of(buffs.begin(), buffs.end(), [](const auto& buff) { return buff.buff_id() == kProtection; });
}

FightRules::FightRules(Game& game) : Feature(game), m_World(game.Get<WorldRules>()) {
    Handle(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_MONSTER, &FightRules::OnAttackMonsters);
    Handle(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_CHAR, &FightRules::OnAttackCharacters);
}

void FightRules::OnAttackMonsters(Character& attacker, const pb::MsgCharAttackMonster& request) {
    const Store::SkillInfo* skill = FindSkill(attacker, request.attack_info());
    // FindSkill has ruled out an empty buff list. The first buff alone decides whom the skill may
    // hit.
    if (!skill || !(skill->buffs.front().targetMask & kMonster)) return;
    // A feature that hears of a kill may send the attacker away, and with it the instance.
    const auto active = m_World.ActiveInstances();
    Instance& instance = *m_World.InstanceOf(attacker);

    std::vector<Monster*> targets;
    for (const pb::TargetInfo& wanted : request.target_list()) {
        for (Monster& monster : instance.monsters) {
            if (monster.id != wanted.id() || !monster.IsAlive()) continue;
            if (IsInRange(attacker, *skill, monster.position)) AddTarget(targets, monster, *skill);
        }
    }
    // Paying comes last, so a cast that reaches nobody costs nothing.
    if (targets.empty() || !Pay(attacker, *skill)) return;

    auto news = AttackBy<pb::MsgCharAttackMonster>(attacker.id, *skill);
    for (Monster* monster : targets) {
        const pb::TargetInfo outcome = Roll(attacker.stats, *skill, monster->stats, monster->hp);
        monster->hp = outcome.curhp();
        AddOutcome(news, monster->id, outcome);
    }
    m_World.SendTo(instance, pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_MONSTER, news);
    m_Game.Raise(&Events::OnCast, attacker, *skill);
    // A second pass, so that the clients have been sent all the blows before anything follows from
    // a kill.
    for (Monster* monster : targets) m_Game.Get<MonsterRules>().AfterStruck(instance, *monster, attacker);
}

void FightRules::OnAttackCharacters(Character& attacker, const pb::MsgCharAttackChar& request) {
    const Store::SkillInfo* skill = FindSkill(attacker, request.attack_info());
    if (!skill) return;

    std::vector<Character*> targets;
    for (const pb::TargetInfo& wanted : request.target_list()) {
        Character* target = m_Game.FindCharacter(wanted.id());
        if (target && MayTarget(attacker, *skill, *target)) AddTarget(targets, *target, *skill);
    }
    if (targets.empty() || !Pay(attacker, *skill)) return;

    auto news = AttackBy<pb::MsgCharAttackChar>(attacker.id, *skill);
    for (Character* target : targets) {
        AddOutcome(news, target->id, Roll(attacker.stats, *skill, target->stats, target->Data().hp()));
    }
    m_World.SendTo(*m_World.InstanceOf(attacker), pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_CHAR, news);
    m_Game.Raise(&Events::OnCast, attacker, *skill);

    // HP changes only now, after the news, so a death is heard of after the blow that caused it.
    for (const pb::TargetInfo& outcome : news.target_list()) {
        Character& target = *m_Game.FindCharacter(outcome.id());
        Apply(outcome, target, attacker.id);
        // FindSkill and MayTarget let only the living through, so whoever is dead here fell after
        // the targets were chosen.
        if (IsDead(target)) {
            m_Game.Give(attacker, pb::EPKCount, 1);
            m_Game.Raise(&Events::OnCharacterKilled, attacker, target);
        } else if (!outcome.misss()) {
            m_Game.Raise(&Events::OnSkillLanded, attacker, *skill, target);
        }
    }
}

// The caller answers for the range and for the victim's state, which are not checked here. The
// skill needs at least one buff, since Roll reads the first.
void FightRules::Strike(const Instance& instance, const Monster& monster, const Store::SkillInfo& skill,
                        Character& victim) {
    auto news = AttackBy<pb::NotifyMonsterAttackChar>(monster.id, skill);
    AddOutcome(news, victim.id, Roll(monster.stats, skill, victim.stats, victim.Data().hp()));
    m_World.SendTo(instance, pb::MSG_FIGHT, pb::OP_MONSTER_ATTACK_CHAR, news);
    Apply(news.target_list(0), victim, monster.id);
}

const Store::SkillInfo* FightRules::FindSkill(Character& caster, const pb::AttackInfo& attack) {
    const Store::SkillInfo* skill = m_Game.Table<Store::SkillInfo>().Item({attack.skill_id(), attack.skill_level()});
    // `raceMask` has one bit for each race: race 2 needs the bit 1 << 2 = 4.
    if (!skill || skill->buffs.empty() || !(skill->raceMask & (1 << caster.base.race()))) return nullptr;
    return m_World.InstanceOf(caster) && !IsDead(caster) ? skill : nullptr;
}

bool FightRules::MayTarget(Character& caster, const Store::SkillInfo& skill, Character& target) {
    const int mask = skill.buffs.front().targetMask;
    // The caster passes no test of range or protection against himself.
    if (&target == &caster) return mask & kSelf;

    const Instance* instance = m_World.InstanceOf(caster);
    if (m_World.InstanceOf(target) != instance || IsDead(target)) return false;
    if (!IsInRange(caster, skill, PositionOf(target))) return false;

    const int pkMode = instance->map.Row().pkMode;
    // On a free-PK map countrymen fall through to the enemy test. Elsewhere they are friends, and
    // can be healed even where PK is forbidden.
    if (pkMode != Store::MapInfo::kFreePk && target.base.country() == caster.base.country()) return mask & kFriend;
    return (mask & kEnemy) && pkMode != Store::MapInfo::kNoPk && !IsProtected(target);
}

bool FightRules::Pay(Character& caster, const Store::SkillInfo& skill) {
    // HP must exceed the cost, so that a cast does not kill its caster: at a cost of 30, 30 HP are
    // refused and 31 will do. MP may fall to 0.
    bool allowed = caster.Data().hp() > skill.hpCost && caster.Data().mp() >= skill.mpCost;
    // The listeners are asked before anything is taken, and answer through `allowed`.
    m_Game.Raise(&Events::CheckCast, caster, skill, allowed);
    return allowed && m_Game.Take(caster, pb::ECurrentMP, skill.mpCost) &&
           m_Game.Take(caster, pb::ECurrentHP, skill.hpCost);
}

// Damage is signed: a heal is positive and a wound negative, while a miss or any other first buff
// leaves 0.
pb::TargetInfo FightRules::Roll(const Stats& attacker, const Store::SkillInfo& skill, const Stats& target, int hp) {
    pb::TargetInfo outcome;
    const Store::SkillInfo::BuffObj& effect = skill.buffs.front();
    if (effect.buffId == kHealing) {
        outcome.set_damage(target.maxHp * effect.value1 / 100);
    } else if (effect.buffId == kDamage && !m_Game.Chance(attacker.hitChance - target.dodgeChance)) {
        outcome.set_misss(true);
    } else if (effect.buffId == kDamage) {
        outcome.set_critical(m_Game.Chance(attacker.criticalChance - target.criticalDodgeChance));
        const int defence = skill.range > kMeleeRange ? target.magicDefence : target.physicalDefence;
        // With an attack of 200, `value1` 150 and a defence of 60, this gives 300, then 300 * 60 /
        // 120 = 150; without spread, a critical hit makes that 270. A defence of 180 would leave a
        // quarter of the 300, which is 75.
        float damage = attacker.attack * (effect.value1 / 100.0f);
        damage *= kHalvingDefence / (kHalvingDefence + defence);
        damage *= 1 + m_Game.Random(-kSpreadPercent, kSpreadPercent) / 100.0f;
        if (outcome.critical()) damage *= kCriticalFactor;
        // A blow that hits takes at least 1 HP, however strong the defence.
        outcome.set_damage(-std::max(static_cast<int>(std::lround(damage)), 1));
    }
    // Only the HP is clamped; `damage` keeps its full figure. A heal of 30 at 90 of 100 HP gives
    // 100, yet reports 30.
    outcome.set_curhp(std::clamp(hp + outcome.damage(), 0, target.maxHp));
    outcome.set_maxhp(target.maxHp);
    return outcome;
}

void FightRules::Apply(const pb::TargetInfo& outcome, Character& target, int attackerId) {
    if (outcome.damage() == 0) return;
    // No property update: the client has added the damage to its HP itself.
    target.Data().set_hp(outcome.curhp());
    // Raised by hand, as the HP was written straight into the data.
    m_Game.Raise(&Events::OnPropertyChanged, target, pb::ECurrentHP);
    if (outcome.damage() < 0) m_Game.Get<LifeRules>().AfterWounded(target, attackerId);
}

}  // namespace Server
