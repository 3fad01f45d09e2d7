#pragma once

#include <vector>

#include "Store/TableReader.h"

namespace Store {

using SkillEffectGroupKey = int;

/// What is seen and heard when a skill of any level is cast.
struct SkillEffectGroupInfo {
    static constexpr const char* kFile = "skill_effect_group_info_c.dat";

    struct EffectObj {
        int phaseMask = 0;  ///< 2: on each target; 4: a projectile to each target; 8: the damage figures.
        float delay = 0;    ///< In seconds, added to the travel time.
        float speed = 0;    ///< In map pixels a second; 0: no travel time.
        int effectId = 0;
        float soundDelay = 0;  ///< In seconds.
        String sound;          ///< "soundeffect/<sound>.mp3"; empty for none.

        STORE_FIELDS(phaseMask, delay, speed, effectId, soundDelay, sound)
    };

    int skillId = 0;
    int groupValue = 0;  ///< Unused.
    std::vector<EffectObj> effects;

    STORE_FIELDS(skillId, groupValue, effects)

    SkillEffectGroupKey Key() const { return skillId; }
};

using EffectKey = int;

/// A frame animation.
struct EffectInfo {
    static constexpr const char* kFile = "effect_info_c.dat";

    int id = 0;
    int type = 0;  ///< The number of directions: 0 names frames "<prefix>%d.png", 4 and 16 "<prefix>%02d%04d.png".
    String plist;  ///< "<plist>.plist".
    String prefix;
    int frameCount = 0;
    float frameDelay = 0;  ///< In seconds.
    int offsetX = 0;
    int offsetY = 0;

    STORE_FIELDS(id, type, plist, prefix, frameCount, frameDelay, offsetX, offsetY)

    EffectKey Key() const { return id; }
};

}  // namespace Store

using SkillEffectGroupReader = SharedTable<Store::SkillEffectGroupInfo>;
using EffectReader = SharedTable<Store::EffectInfo>;
