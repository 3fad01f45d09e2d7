#pragma once

#include <functional>
#include <vector>

#include "ProtoCommon/ProtoGameData.pb.h"
#include "Store/MissionTables.h"

/// The record of an achievement, or null when the server has sent none.
using AchievementRecords = std::function<const pb::AchievementData*(int id)>;

/// The rows of one page of the achievement table, in the order they are listed: those whose award waits, then those
/// under way, then the chains that are done. Rows with the same name are the stages of one chain, and a chain shows
/// one stage: the first that is not closed, or the last closed one when all are. A stage after the first
/// (`prevStage` set) is not listed before the server has sent its record. Rows without a name or an award are left
/// out.
std::vector<const Store::AchievementInfo*> ListAchievements(const std::vector<Store::AchievementInfo>& table, int page,
                                                            const AchievementRecords& recordOf);
