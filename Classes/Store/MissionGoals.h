#pragma once

#include "Store/MissionTables.h"

// What the fields of a mission's row mean, for the client and the server alike.

/// `MainMissionInfo::type`.
enum MissionType : int {
    MISSION_MAIN = 0,
    MISSION_SIDE = 1,
    MISSION_DAILY_HUNT = 2,
    MISSION_DAILY_GATHER = 3,
    MISSION_DAILY_ERRAND = 4,
};

/// `MainMissionInfo::targetType`. Where something is counted, `targetParam` is how many.
enum MissionGoal : int {
    GOAL_COLLECT = 1,       ///< Things found on the monster `target`.
    GOAL_COLLECT_RARE = 2,  ///< The same, found less often.
    GOAL_KILL = 3,          ///< The monster `target`.
    GOAL_TALK = 4,          ///< To the NPC `target`.
    GOAL_LEVEL = 5,         ///< The level `target`.
    GOAL_USE_ITEM = 6,      ///< One of the kind that the item type `target` belongs to.
    GOAL_UPGRADE = 7,       ///< A piece of equipment, to the level `target`.
    GOAL_GROOVE = 8,        ///< `target` grooves in one piece.
    GOAL_COMBINE_GEM = 9,
    GOAL_DAILIES = 13,  ///< Daily missions handed in.
};

constexpr bool IsDialyMissionType(int type) {
    return type >= MISSION_DAILY_HUNT && type <= MISSION_DAILY_ERRAND;
}

/// The first award for that race, or null. An unknown race counts as race 0.
const Store::MainMissionInfo::RaceAward* FindRaceAward(const Store::MainMissionInfo& mission, int race);

/// Reads "<id>" or "<id>,<count>", each number in the base that its prefix gives. Anything else is no item: id 0.
Store::ItemCount ParseAwardItem(const std::string& spec);
