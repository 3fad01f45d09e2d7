/*
 * Holds three skill keys, and finds a skill's table row by its id and level together.
 */
#pragma once

#include "Scene/Unit/UnitKey.h"
#include "Store/SkillTables.h"

inline constexpr SkillMainKey kWarriorBaseSkill{1000, 1};
inline constexpr SkillMainKey kWizardBaseSkill{2000, 1};
inline constexpr SkillMainKey kArcherBaseSkill{3000, 1};

inline const Store::SkillInfo* FindSkillRow(const SkillMainKey& skill) {
    return SkillReader::Find({skill.id, skill.level});
}
