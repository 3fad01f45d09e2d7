#pragma once

#include <vector>

#include "Store/TableReader.h"

namespace Store {

using MarriageKey = int;

struct MarriageInfo {
    static constexpr const char* kFile = "marriage_info_c.dat";
    using SendItem = ItemCount;

    int mode = 0;
    String name;
    int cost = 0;
    std::vector<SendItem> sendItems;

    STORE_FIELDS(mode, name, cost, sendItems)

    MarriageKey Key() const { return mode; }
};

using GuildLevelKey = int;

/// What a guild spends to reach a level.
struct GuildLevelInfo {
    static constexpr const char* kFile = "guild_level_info_c.dat";

    int level = 0;
    int req1 = 0;         ///< Ore.
    int req2 = 0;         ///< Crystal.
    int req3 = 0;         ///< Guild credits.
    int guildValue1 = 0;  ///< Unused.
    int guildValue2 = 0;  ///< Unused.
    String description;

    STORE_FIELDS(level, req1, req2, req3, guildValue1, guildValue2, description)

    GuildLevelKey Key() const { return level; }
};

using GuildSkillKey = int;

struct GuildSkillInfo {
    static constexpr const char* kFile = "guild_skill_info_c.dat";

    struct SkillInfo {
        int level = 0;
        int req1 = 0;        ///< Ore that the guild spends to develop the level.
        int req2 = 0;        ///< Crystal.
        int req3 = 0;        ///< Guild credits.
        int guildLevel = 0;  ///< Needed to develop it.
        int cost = 0;        ///< Contribution that a member pays to learn it.

        STORE_FIELDS(level, req1, req2, req3, guildLevel, cost)
    };

    int id = 0;
    String name;
    String description;
    std::vector<SkillInfo> levels;

    STORE_FIELDS(id, name, description, levels)

    GuildSkillKey Key() const { return id; }
};

using ExpressionKey = int;

/// An emoticon of the chat.
struct ExpressionInfo {
    static constexpr const char* kFile = "expression_info_c.dat";

    int id = 0;
    int page = 0;
    String image;  ///< "UI/express/<image>.png".
    String code;   ///< What picking it types.

    STORE_FIELDS(id, page, image, code)

    ExpressionKey Key() const { return id; }
};

}  // namespace Store

using MarriageReader = SharedTable<Store::MarriageInfo>;
using GuildLevelReader = SharedTable<Store::GuildLevelInfo>;
using GuildSkillReader = SharedTable<Store::GuildSkillInfo>;
using ExpressionReader = SharedTable<Store::ExpressionInfo>;
