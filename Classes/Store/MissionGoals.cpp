/*
 * Picks a mission's award for a race and parses the item text that such an award holds.
 */
#include "Store/MissionGoals.h"

#include <algorithm>
#include <cstdlib>

const Store::MainMissionInfo::RaceAward* FindRaceAward(const Store::MainMissionInfo& mission, int race) {
    if (race < 0 || race >= Store::kRaceCount) race = 0;
    for (const auto& award : mission.raceAwards) {
        if (Store::MaskAdmitsRace(award.raceMask, race)) return &award;
    }
    return nullptr;
}

Store::ItemCount ParseAwardItem(const std::string& spec) {
    if (spec.empty() || std::ranges::count(spec, ',') > 1) return {};
    // `strtoul` stops at the comma, and base 0 reads "0x10,3" as item 16, count 3.
    const auto numberAt = [&](size_t offset) { return static_cast<int>(std::strtoul(&spec[offset], nullptr, 0)); };
    const size_t comma = spec.find(',');
    return {.itemId = numberAt(0), .count = comma == std::string::npos ? 1 : numberAt(comma + 1)};
}
