#pragma once

#include "Vek/Directions.h"

enum AnimType : int {
    ANIM_NONE = 0,
    ANIM_IDLE = 2,
    ANIM_RUN = 3,
    ANIM_ATTACK_WARRIOR = 4,
    ANIM_ATTACK_ARCHER = 5,
    ANIM_ATTACK_MONSTER = 6,
    /// Every character has this one; it is also played for an unknown skill.
    ANIM_ATTACK_COMMON = 7,
};

constexpr bool IsAttackAnimation(AnimType type) {
    return type >= ANIM_ATTACK_WARRIOR && type <= ANIM_ATTACK_COMMON;
}
