#pragma once

#include "ProtoCommon/ProtoAchievement.pb.h"
#include "Server/Feature.h"
#include "Store/MissionTables.h"

namespace Server {

/// Achievements, counted from play: the level reached, the monsters defeated everywhere and on one map, the money in
/// hand. A chain's next stage opens when the award of the one before is taken.
class AchievementRules : public Feature {
public:
    /// The table's `page`: what an achievement counts.
    enum Kind { kLevel, kKills, kKillsOnMap, kMoney };

    explicit AchievementRules(Game& game);

    /// Null when the character has no record of it yet.
    const pb::AchievementData* Record(Character& character, int id);

private:
    void OnArrived(Character& character) override;
    void OnLevelGained(Character& character) override;
    void OnPropertyChanged(Character& character, int property) override;
    void OnMonsterKilled(Character& killer, int monsterId) override;

    pb::ResponseGetAchievementList OnGetList(Character& character, const pb::RequestGetAchievementList& request);
    /// Answers, then sends the list again, which holds the next stage of the chain.
    void OnTakeAward(Character& character, const pb::RequestTakeAchievementAward& request);

    /// Brings every open record up to the counts, and the prompt with them.
    void Update(Character& character);
    int Count(Character& character, const Store::AchievementInfo& row);
    const Store::AchievementInfo* Row(int id) { return m_Game.Table<Store::AchievementInfo>().Item(id); }
};

}  // namespace Server
