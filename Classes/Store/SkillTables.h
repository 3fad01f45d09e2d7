#pragma once

#include <compare>
#include <vector>

#include "Store/TableReader.h"

namespace Store {

struct SkillKey {
    int id = 0;
    int level = 0;

    auto operator<=>(const SkillKey&) const = default;
};

/// One level of a skill. Levels run from 1 without gaps.
struct SkillInfo {
    static constexpr const char* kFile = "skill_info_c.dat";
    static constexpr int kPassive = 1;  ///< `kind`: never cast.

    struct BuffObj {
        int targetMask = 0;  ///< The first buff's mask decides which units the skill can target.
        int buffId = 0;
        int duration = 0;
        int valueCount = 0;  ///< How many of the values the description shows.
        int value1 = 0;
        int value2 = 0;
        int value3 = 0;
        int value4 = 0;
        String description;  ///< A format for the duration, if above 0, and the values. Empty: as at a lower level.

        STORE_FIELDS(targetMask, buffId, duration, valueCount, value1, value2, value3, value4, description)
    };

    int id = 0;
    int level = 0;
    String name;
    int kind = 0;
    int levelReq = 0;
    int raceMask = 0;
    int inSkillList = 0;  ///< Read from the row of level 1.
    int bookItem = 0;
    int range = 0;  ///< In map pixels.
    int hpCost = 0;
    int mpCost = 0;
    int skillValue = 0;  ///< Unused.
    int casterAnim = 0;
    int maxTargets = 0;
    int cooldownMs = 0;
    String icon;  ///< "UI/skill/<icon>.png".
    int healing = 0;
    std::vector<BuffObj> buffs;

    STORE_FIELDS(id, level, name, kind, levelReq, raceMask, inSkillList, bookItem, range, hpCost, mpCost, skillValue,
                 casterAnim, maxTargets, cooldownMs, icon, healing, buffs)

    SkillKey Key() const { return {id, level}; }
};

using SkillBookKey = int;

struct SkillBookInfo {
    static constexpr const char* kFile = "skill_book_info_c.dat";

    int bookId = 0;  ///< An item id.
    int skillId = 0;
    int skillLevel = 0;

    STORE_FIELDS(bookId, skillId, skillLevel)

    SkillBookKey Key() const { return bookId; }
};

using BuffKey = int;

struct BuffInfo {
    static constexpr const char* kFile = "buff_info_c.dat";

    int id = 0;
    String buffName;   ///< Unused.
    String icon;       ///< "UI/buff/<icon>.png".
    String buffText1;  ///< Unused.
    String buffText2;  ///< Unused.

    STORE_FIELDS(id, buffName, icon, buffText1, buffText2)

    BuffKey Key() const { return id; }
};

}  // namespace Store

using SkillReader = SharedTable<Store::SkillInfo>;
using SkillBookReader = SharedTable<Store::SkillBookInfo>;
using BuffReader = SharedTable<Store::BuffInfo>;
