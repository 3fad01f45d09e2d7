/*
 * Runs a countdown for each character towards its next online award. `OnlineClock` holds the
 * seconds left while the character is away and a due time while it is online; `OnEntering` turns
 * the first into the second and `OnLeft` turns it back, so time offline does not count. `OnTake`
 * hands over the award, moves on to the next row and pushes the new state.
 */
#include "Server/Rules/OnlineRewardRules.h"

#include <cmath>

#include "Server/Rules/ItemRules.h"
#include "Store/RewardTables.h"

namespace Server {
namespace {

constexpr double kSecondsAMinute = 60;
/// The client counts down on its own clock, which may run a little ahead.
constexpr double kLeeway = 1;

struct OnlineClock {
    int awardId = 0;   ///< 0 once all are taken.
    double left = 0;   ///< Seconds online still needed, while offline.
    double dueAt = 0;  ///< On the server's clock, while online.
};

}  // namespace

OnlineRewardRules::OnlineRewardRules(Game& game) : Feature(game) {
    Handle(pb::MSG_ONLINE_REWARDS, pb::OP_ONLINE_REWARDS_TAKE_AWARD, &OnlineRewardRules::OnTake);
}

void OnlineRewardRules::OnCreated(Character& character) {
    const auto& rows = m_Game.Table<Store::OnlineAwardInfo>().Rows();
    // With an empty table the id stays 0, which `StateOf` reports as everything taken.
    if (rows.empty()) return;
    OnlineClock& clock = character.State<OnlineClock>();
    clock.awardId = rows.front().id;
    clock.left = rows.front().time * kSecondsAMinute;
}

void OnlineRewardRules::OnEntering(Character& character) {
    OnlineClock& clock = character.State<OnlineClock>();
    clock.dueAt = m_Game.GetClock().Now() + clock.left;
    *character.records.mutable_onlinerewards_data() = StateOf(character);
}

void OnlineRewardRules::OnLeft(Character& character) {
    OnlineClock& clock = character.State<OnlineClock>();
    clock.left = std::max(clock.dueAt - m_Game.GetClock().Now(), 0.0);
}

pb::OnlineRewardsData OnlineRewardRules::StateOf(Character& character) {
    const OnlineClock& clock = character.State<OnlineClock>();
    pb::OnlineRewardsData state;
    state.set_id(clock.awardId);
    // Rounded up, so that 0.2 seconds still to wait shows as 1 and not as already due.
    state.set_time(static_cast<int>(std::ceil(std::max(clock.dueAt - m_Game.GetClock().Now(), 0.0))));
    state.set_flag(clock.awardId == 0);
    return state;
}

void OnlineRewardRules::OnTake(Character& character, const pb::RequestOnlineRewardsTakeAward& request) {
    OnlineClock& clock = character.State<OnlineClock>();
    const double now = m_Game.GetClock().Now();
    const auto& table = m_Game.Table<Store::OnlineAwardInfo>();
    const Store::OnlineAwardInfo* award = table.Item(clock.awardId);
    // The id must match too: a repeated request for an award just taken no longer fits the clock.
    if (!award || request.id() != clock.awardId || now + kLeeway < clock.dueAt) {
        // The clock moves only if `Give` succeeds; otherwise the same award stays due and can be
        // asked for again.
        m_Game.ShowMessage(character, "That award is not due to you yet.");
    } else if (m_Game.Get<ItemRules>().Give(character, award->itemId, award->count)) {
        const auto& rows = table.Rows();
        const auto next = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.id > award->id; });
        clock.awardId = next != rows.end() ? next->id : 0;
        // The table's times are totals, so only the difference is waited for: from a row at 5
        // minutes to one at 15, that is 600 seconds from now.
        if (next != rows.end()) clock.dueAt = now + (next->time - award->time) * kSecondsAMinute;
    }
    pb::NotifyOnlineRewardsUpdateInfo notice;
    *notice.mutable_data() = StateOf(character);
    m_Game.Send(character, pb::MSG_ONLINE_REWARDS, pb::OP_ONLINE_REWARDS_UPDATE_INFO, notice);
}

}  // namespace Server
