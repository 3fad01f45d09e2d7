/*
 * Turns a row of the monster table into a monster with its fighting values, and a monster into the
 * message that describes it to the client. Breed takes the level from the row, lets NatureOf pick
 * a skill and a toughness by the row's id, and scales HP, attack and experience by the strength.
 * Describe reads such a monster later, once its unit id, HP and position are filled in, since
 * Breed leaves those at their defaults.
 */
#include "Server/World/Monster.h"

namespace Server {
namespace {

/// The client walks every monster at this speed, whatever it is told.
constexpr int kSpeed = 100;
constexpr int kFirstAggressiveLevel = 12;

struct Nature {
    int skillId;
    int toughness;  ///< Multiplies HP and experience.
};

Nature NatureOf(int kind) {
    constexpr int kWraith = 1005, kGolem = 1006, kDrake = 1007;
    constexpr int kMaul = 9001, kGhostFire = 9002, kGroundSlam = 9003, kCinderBreath = 9004;
    switch (kind) {
        case kWraith: return {kGhostFire, 1};
        case kGolem: return {kGroundSlam, 2};
        case kDrake: return {kCinderBreath, 5};
        default: return {kMaul, 1};
    }
}

}  // namespace

Monster Breed(const Store::MonsterInfo& row, float strength) {
    const int level = row.level;
    const Nature nature = NatureOf(row.id);
    // The cast drops the fraction, so 21 at a strength of 1.5 gives 31.
    const auto scaled = [strength](int value) { return static_cast<int>(value * strength); };
    const bool aggressive = level >= kFirstAggressiveLevel;

    Monster monster;
    monster.kind = row.id;
    // With integer division, an ordinary monster of level 12 at strength 1 has 36 + 144 + 48 = 228
    // HP, and one of toughness 2 has 456. Attack leaps where monsters turn aggressive, from 5 + 16
    // = 21 at level 11 to 6 + 24 = 30 at level 12.
    monster.stats = {.maxHp = scaled(nature.toughness * (36 + 12 * level + level * level / 3)),
                     // Those that only fight back are the first that newcomers meet, before they can heal.
                     .attack = scaled(aggressive ? 6 + 2 * level : 5 + 3 * level / 2),
                     .physicalDefence = level / 2,
                     .magicDefence = level / 2,
                     .moveSpeed = kSpeed,
                     .hitChance = 92,
                     .criticalChance = 4};
    monster.skillId = nature.skillId;
    monster.exp = scaled(nature.toughness * (11 + 8 * level + level * level));
    monster.aggressive = aggressive;
    return monster;
}

pb::MapMonsterInfo Describe(const Monster& monster) {
    pb::MapMonsterInfo info;
    info.set_id(monster.id);
    info.set_monid(monster.kind);
    info.set_curhp(monster.hp);
    info.set_maxhp(monster.stats.maxHp);
    info.set_x(static_cast<int>(monster.position.x));
    info.set_y(static_cast<int>(monster.position.y));
    info.set_move_speed(monster.stats.moveSpeed);
    info.set_state(pb::OBJ_STATE_NORMAL);
    return info;
}

}  // namespace Server
