/*
 * Computes growth from level and attributes alone, without changing the character.
 */
#include "Server/Growth.h"

namespace Server {

// Widened before multiplying, so the square is not limited to int. Level 10 needs 40 + 20 * 100 =
// 2040.
std::int64_t ExpToLeave(int level) {
    return 40 + 20 * std::int64_t{level} * level;
}

// Whole-number divisions round down: str and intgent of 5 add 20 / 3 = 6 attack.
Stats BaseStats(const Character& character) {
    const int level = character.Level();
    const pb::CharData& data = character.Data();
    // Each attribute raises what the character window says under it.
    return {
        .maxHp = 130 + 20 * level + 10 * data.con(),
        .maxMp = 40 + 10 * level + 5 * data.wiz() + 2 * data.intgent(),
        .attack = 8 + 2 * level + 2 * (data.str() + data.intgent()) / 3,
        .physicalDefence = level + data.con() / 2,
        .magicDefence = level + data.wiz() / 2,
        .moveSpeed = 300,
        .hitChance = 94 + 0.1f * data.dex(),
        .dodgeChance = 2 + 0.1f * data.dex(),
        .criticalChance = 5 + 0.1f * data.dex(),
        .criticalDodgeChance = 0.1f * data.str(),
    };
}

}  // namespace Server
