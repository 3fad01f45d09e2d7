#pragma once

#include <string>

#include "EngineTypes.h"
#include "Store/MissionGoals.h"

namespace pb {
class MissionData;
}

enum class MissionText {
    Main = 176,
    Side = 177,
    Available = 178,
    Accept = 179,
    Complete = 180,  ///< A button, and the toast that follows it.
    GivenUp = 181,
    InProgress = 182,
    Done = 183,
    Daily = 187,
    Close = 190,
    DailyHunt = 283,
    DailyGather = 284,
    DailyErrand = 285,
};

/// Of a mission that can be handed in.
inline constexpr Rgb3 kMissionDoneColor{128, 255, 128};

/// A mission row's `rarity`, 0 to 4.
using MissionRarity = int;
Rgb3 GetMissionRarityColor(MissionRarity rarity);
/// Empty for an unknown type.
std::string GetMissionMainType(const Store::MainMissionInfo& row);
/// What is to be done, and how far it has got. `record` is null for a mission that has not been accepted.
std::string GetMissionTargetDesc(const Store::MainMissionInfo& row, const pb::MissionData* record, int leadLevel);
