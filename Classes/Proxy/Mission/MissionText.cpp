/*
 * Supplies the display side of a mission row: its rarity colour, its type label and its goal line
 * with progress filled in.
 */
#include "Proxy/Mission/MissionText.h"

#include <array>

#include "ProtoCommon/ProtoGameData.pb.h"
#include "Store/Texts.h"
#include "Vek/Format.h"

Rgb3 GetMissionRarityColor(MissionRarity rarity) {
    constexpr std::array<Rgb3, 5> kColors{{{255, 255, 255}, {21, 137, 20}, {6, 74, 203}, {131, 0, 182}, {157, 98, 1}}};
    // A rarity outside the table falls back to index 0: both -1 and 7 give white.
    return kColors[rarity >= 0 && rarity < std::ssize(kColors) ? rarity : 0];
}

std::string GetMissionMainType(const Store::MainMissionInfo& row) {
    if (row.type == MISSION_MAIN) return TextOrEmpty(MissionText::Main);
    if (row.type == MISSION_SIDE) return TextOrEmpty(MissionText::Side);
    return IsDialyMissionType(row.type) ? TextOrEmpty(MissionText::Daily) : "";
}

std::string GetMissionTargetDesc(const Store::MainMissionInfo& row, const pb::MissionData* record, int leadLevel) {
    using UtilityHelper::format;
    switch (row.targetType) {
        case GOAL_COLLECT:
        // The row's text is itself the format string, taking progress first and the required
        // amount second. With no record the progress reads 0.
        case GOAL_COLLECT_RARE: return format(row.targetDesc, record ? record->item_num() : 0, row.targetParam);
        case GOAL_KILL:
        case GOAL_DAILIES: return format(row.targetDesc, record ? record->mon_num() : 0, row.targetParam);
        case GOAL_LEVEL: return format(row.targetDesc, leadLevel, row.target);
        case GOAL_UPGRADE:
        case GOAL_GROOVE: return format(row.targetDesc, row.target);
        default: return row.targetDesc;
    }
}
