/*
 * Runs the timed events: which of them are on, how often a character has done them today, and what
 * they award. OnTake and OnJoin both go through Attempt, which makes the checks, gives the award
 * and raises the count. The counts lie in the character's state and are reached through CountsOf,
 * which empties them when the day changes. An event needs both a table row and an entry in
 * m_Schedules before it can be done.
 */
#include "Server/Rules/ActivityRules.h"

#include <ctime>
#include <string>

#include "Server/Rules/ItemRules.h"
#include "Store/MissionTables.h"

namespace Server {
namespace {

constexpr std::int64_t kSecondsADay = 24 * 60 * 60;
constexpr int kTakesAward = 1;
constexpr int kNoButton = 3;

struct Participation {
    // Matches no real day, so the first CountsOf stores the current one.
    std::int64_t day = -1;
    std::map<int, int> counts;  ///< By event.
};

// With the defaults alone, IsOpen finds no limit and the event is on at any time.
pb::ActivityTimeInfo Schedule(int id, double from = 0, double to = 0, std::string weeks = {}) {
    pb::ActivityTimeInfo schedule;
    schedule.set_id(id);
    schedule.set_begin_time(from);
    schedule.set_end_time(to);
    schedule.set_opened_weeks(std::move(weeks));
    return schedule;
}

}  // namespace

ActivityRules::ActivityRules(Game& game) : Feature(game) {
    Handle(pb::MSG_ACTIVITY, pb::OP_ACTIVITY_GET_LIST, &ActivityRules::OnList);
    Handle(pb::MSG_ACTIVITY, pb::OP_ACTIVITY_TAKE_AWARD, &ActivityRules::OnTake);
    Handle(pb::MSG_ACTIVITY, pb::OP_ACTIVITY_JOINT, &ActivityRules::OnJoin);

    SetSchedule(Schedule(1));
    SetSchedule(Schedule(2, 19, 21));
    // The digits are weekdays with Sunday as 0, so this one is on all Saturday.
    SetSchedule(Schedule(3, 0, 0, "6"));
    SetSchedule(Schedule(4));
    SetSchedule(Schedule(5));
    // Mondays, Wednesdays and Fridays from 22:00 to 23:30.
    SetSchedule(Schedule(6, 22, 23.5, "135"));
}

void ActivityRules::SetSchedule(const pb::ActivityTimeInfo& schedule) {
    m_Schedules[schedule.id()] = schedule;
}

bool ActivityRules::IsOpen(const pb::ActivityTimeInfo& schedule) {
    const auto now = static_cast<std::uint32_t>(m_Game.GetClock().Time());
    // A first day makes it one period in clock seconds, both ends included, and the hours and
    // weekdays are then ignored.
    if (schedule.begin_day() != 0) {
        return static_cast<std::uint32_t>(schedule.begin_day()) <= now &&
               now <= static_cast<std::uint32_t>(schedule.end_day());
    }
    const bool hourly = schedule.begin_time() != 0 || schedule.end_time() != 0;
    if (!hourly && schedule.end_day() == 0 && schedule.opened_weeks().empty()) return true;
    const std::time_t moment = now;
    std::tm local{};
    if (!localtime_r(&moment, &local)) return false;
    const std::string& weeks = schedule.opened_weeks();
    if (!weeks.empty() && weeks.find(std::to_string(local.tm_wday)) == std::string::npos) return false;
    // 21:30 becomes 21.5. Seconds are dropped, so an event that ends at 23.5 stays open through
    // 23:30:59. The begin must not lie after the end, or no hour fits.
    const double hour = local.tm_hour + local.tm_min / 60.0;
    return !hourly || (schedule.begin_time() <= hour && hour <= schedule.end_time());
}

std::map<int, int>& ActivityRules::CountsOf(Character& character) {
    Participation& participation = character.State<Participation>();
    // Whole days since the clock's zero: 172,799 seconds give day 1 and 172,800 give day 2.
    const std::int64_t today = m_Game.GetClock().Time() / kSecondsADay;
    if (participation.day != today) participation = {today, {}};
    return participation.counts;
}

void ActivityRules::OnArrived(Character& character) {
    UpdatePrompt(character);
}

void ActivityRules::UpdatePrompt(Character& character) {
    int waiting = 0;
    for (const Store::ActivityInfo& row : m_Game.Table<Store::ActivityInfo>().Rows()) {
        const auto schedule = m_Schedules.find(row.id);
        if (row.kind != kTakesAward || schedule == m_Schedules.end() || row.levelReq > character.Level()) continue;
        // Zero times a day means no limit. Otherwise the lookup adds a zero count for the event,
        // which OnList then sends as well.
        const bool left = row.timesPerDay == 0 || CountsOf(character)[row.id] < row.timesPerDay;
        if (left && IsOpen(schedule->second)) ++waiting;
    }
    m_Game.SetPrompt(character, pb::PromptActivity, waiting);
}

pb::ResponseGetActivityList ActivityRules::OnList(Character& character, const pb::RequestGetActivityList&) {
    pb::ResponseGetActivityList answer;
    for (const auto& [id, schedule] : m_Schedules) *answer.add_timeinfos() = schedule;
    for (const auto& [id, count] : CountsOf(character)) {
        pb::ActivityData& data = *answer.add_activitys();
        data.set_id(id);
        data.set_num(count);
    }
    return answer;
}

// Checks in a fixed order and tries Give last, because that step changes what the character owns.
// The count rises only when Give succeeds, so a failed one costs no attempt. takesAward must fit
// the row's kind: an award cannot be claimed through OnJoin, nor an event joined through OnTake.
int* ActivityRules::Attempt(Character& character, int id, bool takesAward) {
    const Store::ActivityInfo* row = m_Game.Table<Store::ActivityInfo>().Item(id);
    const auto schedule = m_Schedules.find(id);
    if (!row || schedule == m_Schedules.end() || row->kind == kNoButton || (row->kind == kTakesAward) != takesAward) {
        m_Game.ShowMessage(character, "There is no such event.");
        return nullptr;
    }
    int& count = CountsOf(character)[id];
    if (row->levelReq > character.Level()) {
        m_Game.ShowMessage(character, "You are not experienced enough for that yet.");
    } else if (row->timesPerDay != 0 && count >= row->timesPerDay) {
        m_Game.ShowMessage(character, "You have done that as often as you may today.");
    } else if (!IsOpen(schedule->second)) {
        m_Game.ShowMessage(character, "That event is not on now.");
    } else if (m_Game.Get<ItemRules>().Give(character, row->awards)) {
        ++count;
        return &count;
    }
    return nullptr;
}

std::optional<pb::ResponseTakeActivityAward> ActivityRules::OnTake(Character& character,
                                                                   const pb::RequestTakeActivityAward& request) {
    const int* count = Attempt(character, request.id(), true);
    if (!count) return std::nullopt;
    // May add counts for other events, which leaves the entry behind count in place, since a
    // std::map does not move its entries.
    UpdatePrompt(character);
    pb::ResponseTakeActivityAward answer;
    answer.mutable_activity_data()->set_id(request.id());
    answer.mutable_activity_data()->set_num(*count);
    return answer;
}

void ActivityRules::OnJoin(Character& character, const pb::RequestJoinActivity& request) {
    if (!Attempt(character, request.id(), false)) return;
    const Store::ActivityInfo* row = m_Game.Table<Store::ActivityInfo>().Item(request.id());
    m_Game.ShowMessage(character, "You have joined the " + std::string(row->name) + ".");
}

}  // namespace Server
