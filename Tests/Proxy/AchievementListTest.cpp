/*
 * Checks which achievements ListAchievements picks from a table and in what order. Each case
 * builds rows with Stage and gives states by id; Listed turns those into records, hands the list a
 * lookup over them and reduces the rows it returns to ids for comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Proxy/Achievement/AchievementList.h"

namespace {

using State = pb::AchievementData::State;
constexpr State kUnder = pb::AchievementData::UNCOMPLETE;
constexpr State kReady = pb::AchievementData::COMPLETED;
constexpr State kClosed = pb::AchievementData::CLOSED;
constexpr State kUnknown = static_cast<State>(7);

// The defaults make a row that can be listed: it is switched on, named and has an award. A test
// then spoils one of these at a time.
Store::AchievementInfo Stage(int id, const char* name, int prevStage = 0, int page = 0) {
    Store::AchievementInfo row;
    row.id = id;
    row.prevStage = prevStage;
    row.listed = 1;
    row.name = name;
    row.page = page;
    row.target = 10;
    row.awards = {{27001, 1}};
    return row;
}

/// The ids listed, with the records given by id.
std::vector<int> Listed(const std::vector<Store::AchievementInfo>& table, const std::map<int, State>& states,
                        int page = 0) {
    std::map<int, pb::AchievementData> records;
    for (const auto& [id, state] : states) {
        records[id].set_id(id);
        records[id].set_state(state);
    }
    // An id without a record gives null, which stands for an achievement the server has sent
    // nothing about.
    const auto recordOf = [&](int id) -> const pb::AchievementData* {
        const auto found = records.find(id);
        return found != records.end() ? &found->second : nullptr;
    };
    std::vector<int> ids;
    for (const Store::AchievementInfo* row : ListAchievements(table, page, recordOf)) ids.push_back(row->id);
    return ids;
}

// Stages 1, 2 and 3 are linked through prevStage, where 0 marks a first stage; 4 stands alone.
const std::vector<Store::AchievementInfo> kChainAndSingle = {Stage(1, "Chain"), Stage(2, "Chain", 1),
                                                             Stage(3, "Chain", 2), Stage(4, "Single")};

TEST(AchievementList, EachChainShowsOneStageInTheOrderReadyRunningFinished) {
    // With only stage 1 claimed, stage 2 has no record, so stage 1 still stands for the chain. It
    // is finished and therefore comes after the running 4, giving {4, 1}.
    const struct {
        const char* what;
        std::map<int, State> states;
        std::vector<int> listed;
    } cases[] = {
        {"nothing sent: only first stages", {}, {1, 4}},
        {"the stage after a claimed one waits first", {{1, kClosed}, {2, kReady}, {3, kUnder}}, {2, 4}},
        {"later stages without records stay hidden", {{1, kUnder}}, {1, 4}},
        {"a chain that is all claimed comes last", {{1, kClosed}, {2, kClosed}, {3, kClosed}}, {4, 3}},
        {"an unsent later stage is not shown as finished", {{1, kClosed}}, {4, 1}},
        {"the last chain of the table finishes too", {{4, kClosed}, {1, kReady}}, {1, 4}},
        {"a single stage that waits goes before all", {{4, kReady}}, {4, 1}},
        {"a stage in a state of no meaning hides its chain", {{1, kClosed}, {2, kUnknown}, {3, kUnder}}, {4}},
    };
    for (const auto& [what, states, listed] : cases) {
        EXPECT_EQ(Listed(kChainAndSingle, states), listed) << what;
    }
}

TEST(AchievementList, RowsOfOtherPagesOrUnlistedOrWithoutNameOrAwardAreLeftOut) {
    std::vector<Store::AchievementInfo> table = {Stage(1, "Shown"), Stage(2, "Elsewhere", 0, 1), Stage(3, "Off"),
                                                 Stage(4, ""), Stage(5, "Empty-handed")};
    // Ids start at 1 and indexes at 0, so this is row 3, and table[4] below is row 5.
    table[2].listed = 0;
    table[4].awards.clear();
    // The spoiled rows are all ready, the state that would otherwise put them first.
    EXPECT_EQ(Listed(table, {{3, kReady}, {4, kReady}, {5, kReady}}), std::vector<int>{1});
    EXPECT_EQ(Listed(table, {}, 1), std::vector<int>{2});
}

}  // namespace
