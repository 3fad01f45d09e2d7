#pragma once

#include <cstdint>
#include <vector>

#include "Store/TableReader.h"

namespace Store {

using MainMissionKey = int;

struct MainMissionInfo {
    static constexpr const char* kFile = "main_mission_info_c.dat";

    struct RaceAward {
        int raceMask = 0;
        int exp = 0;
        int money = 0;
        String item1;  ///< "<item id>", "<item id>,<count>" or empty.
        String item2;

        STORE_FIELDS(raceMask, exp, money, item1, item2)
    };

    int id = 0;
    String name;
    int prevMission = 0;  ///< 0 for none.
    int type = 0;         ///< 2, 3 and 4 are the daily types.
    int levelReq = 0;
    int missionValue1 = 0;  ///< Unused.
    int rarity = 0;
    int targetType = 0;
    int target = 0;         ///< A monster or NPC id, a count or a level, as `targetType` says.
    int targetParam = 0;    ///< The count required.
    int missionValue2 = 0;  ///< Unused.
    String targetDesc;      ///< A format whose arguments depend on `targetType`.
    String descOffered;
    String descActive;
    String descDone;
    std::vector<RaceAward> raceAwards;  ///< The first that admits the character's race applies.

    STORE_FIELDS(id, name, prevMission, type, levelReq, missionValue1, rarity, targetType, target, targetParam,
                 missionValue2, targetDesc, descOffered, descActive, descDone, raceAwards)

    MainMissionKey Key() const { return id; }
};

using AchievementKey = int;

struct AchievementInfo {
    static constexpr const char* kFile = "achievement_info_c.dat";
    using Award = ItemCount;
    /// What is counted, 0 to 4; each kind has a page of its own.
    using AchievementMainType = int;

    int id = 0;
    int prevStage = 0;  ///< 0: the first stage of its chain.
    int listed = 0;
    String name;
    String desc;  ///< A format for `target`; on page 2 for the map's name and `target`.
    AchievementMainType page = 0;
    int achievementValue = 0;  ///< Unused.
    int mapId = 0;
    int target = 0;
    std::vector<Award> awards;

    STORE_FIELDS(id, prevStage, listed, name, desc, page, achievementValue, mapId, target, awards)

    AchievementKey Key() const { return id; }
};

using ActivityKey = int;

struct ActivityInfo {
    static constexpr const char* kFile = "activity_info_c.dat";
    using Award = ItemCount;

    int id = 0;
    String name;
    int kind = 0;            ///< 1: its button takes the award; 3: no button; otherwise the type to join with.
    int activityValue1 = 0;  ///< Unused.
    int levelReq = 0;
    int page = 0;
    String desc;
    String awardText;
    String extraText;
    int timesPerDay = 0;     ///< 0: unlimited.
    int activityValue2 = 0;  ///< Unused.
    int activityValue3 = 0;  ///< Unused.
    int64_t time1 = 0;       ///< Unused.
    int64_t time2 = 0;       ///< Unused.
    String weekdays;         ///< Digits, with 0 for Sunday.
    std::vector<Award> awards;

    STORE_FIELDS(id, name, kind, activityValue1, levelReq, page, desc, awardText, extraText, timesPerDay,
                 activityValue2, activityValue3, time1, time2, weekdays, awards)

    ActivityKey Key() const { return id; }
};

}  // namespace Store

using MainMissionReader = SharedTable<Store::MainMissionInfo>;
using AchievementReader = SharedTable<Store::AchievementInfo>;
using ActivityReader = SharedTable<Store::ActivityInfo>;
