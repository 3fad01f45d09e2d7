/*
 * Gathers the table headers and keeps one list of their row types, from which code for all tables
 * is generated. `ForEachTable` expands that list into one call per type, in list order, so `visit`
 * must accept every row type, as a generic lambda does.
 */
#pragma once

// For code that handles every table alike. Anything else includes the topic that it needs.

#include "Store/AnimationTables.h"
#include "Store/EffectTables.h"
#include "Store/ItemTables.h"
#include "Store/MapTables.h"
#include "Store/MissionTables.h"
#include "Store/MonsterTables.h"
#include "Store/RaceTables.h"
#include "Store/RewardTables.h"
#include "Store/SkillTables.h"
#include "Store/SocialTables.h"
#include "Store/Texts.h"
#include "Store/UpgradeTables.h"

// A table missing here is skipped by whatever expands the list. The names are unqualified, so
// expand it inside `Store`: elsewhere `MonsterInfo` could mean the unit record of that name in the
// global namespace.
#define STORE_FOR_EACH_TABLE(X)     \
    X(Texts_CN_Info)                \
    X(MapInfo)                      \
    X(MapLevel)                     \
    X(ItemInfo)                     \
    X(ItemClassifyInfo)             \
    X(EquipInfo)                    \
    X(EquipUpgradeInfo)             \
    X(EquipGrooveInfo)              \
    X(GemCompositeInfo)             \
    X(GemAttributeInfo)             \
    X(RaceCommonInfo)               \
    X(CountryInfo)                  \
    X(PrefixNameInfo)               \
    X(RandomManNameInfo)            \
    X(RandomWomenNameInfo)          \
    X(SkillInfo)                    \
    X(SkillBookInfo)                \
    X(BuffInfo)                     \
    X(SkillEffectGroupInfo)         \
    X(EffectInfo)                   \
    X(CharAnimationTemplateInfo)    \
    X(CharAnimationFrameInfo)       \
    X(MonsterAnimationTemplateInfo) \
    X(MonsterAnimationFrameInfo)    \
    X(MonsterInfo)                  \
    X(MonsterView)                  \
    X(NpcInfo)                      \
    X(MainMissionInfo)              \
    X(AchievementInfo)              \
    X(ActivityInfo)                 \
    X(DailySignInfo)                \
    X(OnlineAwardInfo)              \
    X(VipInfo)                      \
    X(VipPreviligeInfo)             \
    X(FirstChargeAwardInfo)         \
    X(MarriageInfo)                 \
    X(GuildLevelInfo)               \
    X(GuildSkillInfo)               \
    X(ExpressionInfo)

namespace Store {

/// Calls `visit` with an empty row of each table.
void ForEachTable(auto&& visit) {
// The semicolon belongs here because the list puts nothing between its entries. `Row{}` is a
// temporary, so `visit` can't take it by non-const lvalue reference.
#define STORE_VISIT(Row) visit(Row{});
    STORE_FOR_EACH_TABLE(STORE_VISIT)
#undef STORE_VISIT
}

}  // namespace Store
