/*
 * Turns the time between leaving and the next arrival into experience and money. Leaving stamps
 * the clock, arriving works out the reward, stores it in the character's `Absence` and announces
 * it, and taking pays it out and clears it.
 */
#include "Server/Rules/OfflineRewardRules.h"

#include <optional>

namespace Server {
namespace {

struct Absence {
    std::optional<std::int64_t> leftAt;
    std::optional<pb::OfflineRewardInfo> waiting;
};

}  // namespace

OfflineRewardRules::OfflineRewardRules(Game& game) : Feature(game) {
    Handle(pb::MSG_IDLE_FIGHT, pb::OP_OFFLINE_REWARD_TAKE, &OfflineRewardRules::OnTake);
}

void OfflineRewardRules::OnLeft(Character& character) {
    character.State<Absence>().leftAt = m_Game.GetClock().Time();
}

void OfflineRewardRules::OnArrived(Character& character) {
    Absence& absence = character.State<Absence>();
    if (!absence.leftAt) return;
    // Reading the stamp also clears it, so one departure is counted once.
    const std::int64_t away = m_Game.GetClock().Time() - *std::exchange(absence.leftAt, std::nullopt);
    if (away < kLeastSeconds) return;

    // What waits from an earlier absence adds to this one, within the limit.
    pb::OfflineRewardInfo& info = absence.waiting ? *absence.waiting : absence.waiting.emplace();
    // The reward is worked out afresh from the total time, and the setters below replace the
    // earlier figures. Two hours are 7200 seconds, so 240 monsters: at level 10 that is 9600
    // experience and 720 money.
    const int counted = static_cast<int>(std::min<std::int64_t>(away + info.offline_time(), kMostSeconds));
    const int monsters = counted / kSecondsAMonster;
    info.set_offline_time(static_cast<int>(std::min<std::int64_t>(away + info.offline_time(), INT32_MAX)));
    info.set_offline_time_max(kMostSeconds);
    info.set_monsters(monsters);
    info.set_exp(monsters * character.Level() * 4);
    info.set_money(monsters * 3);

    pb::NotifyOfflineReward notice;
    *notice.mutable_info() = info;
    m_Game.Send(character, pb::MSG_IDLE_FIGHT, pb::OP_OFFLINE_REWARD_INFO, notice);
}

pb::ResponseTakeOfflineReward OfflineRewardRules::OnTake(Character& character, const pb::RequestTakeOfflineReward&) {
    pb::ResponseTakeOfflineReward answer;
    Absence& absence = character.State<Absence>();
    // With nothing waiting the answer stays empty, as it does for a second take.
    if (!absence.waiting) return answer;
    *answer.mutable_info() = *std::exchange(absence.waiting, std::nullopt);
    m_Game.Give(character, pb::EMoney, answer.info().money());
    m_Game.GiveExp(character, answer.info().exp());
    return answer;
}

}  // namespace Server
