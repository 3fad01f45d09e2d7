/*
 * Sorts a schedule into one of four kinds by which of its fields are set, and answers from that
 * whether the event is open and how long a span of hours lasts.
 */
#include "Proxy/Activity/ActivitySchedule.h"

#include <algorithm>
#include <ctime>

#include "Vek/Format.h"

namespace ActivitySchedule {

std::optional<LocalTime> LocalTimeOf(uint32_t now) {
    const std::time_t moment = now;
    std::tm local{};
    if (!localtime_r(&moment, &local)) return std::nullopt;
    // 19:30 becomes 19.5. As seconds are dropped, an end at 21 still holds at 21:00:59.
    const float hour = static_cast<float>(local.tm_hour) + static_cast<float>(local.tm_min) / 60.f;
    return LocalTime{local.tm_wday, hour};
}

Kind KindOf(const pb::ActivityTimeInfo& time) {
    // Dates win over hours: an event with both is Dated.
    if (time.begin_day() != 0) return Kind::Dated;
    if (time.begin_time() != 0 || time.end_time() != 0) return Kind::Hourly;
    if (time.end_day() == 0 && time.opened_weeks().empty()) return Kind::AlwaysOpen;
    return Kind::Weekly;
}

bool MatchesWeekday(const std::string& weeks, int weekday) {
    // The weekday is a single digit from 0 to 6, so "135" matches 1, 3 and 5.
    return weeks.empty() || weeks.find(UtilityHelper::format("%d", weekday)) != std::string::npos;
}

bool InDateRange(const pb::ActivityTimeInfo& time, uint32_t now) {
    return static_cast<uint32_t>(time.begin_day()) <= now && now <= static_cast<uint32_t>(time.end_day());
}

bool InHours(const pb::ActivityTimeInfo& time, double hour) {
    return time.begin_time() <= hour && hour <= time.end_time();
}

double HourOfDay(double hours) {
    // Also what a server sends that is no hour at all.
    return hours >= 0 ? std::min(hours, 24.0) : 0;
}

// From 19.5 to 21 is 1 hour and 30 minutes, or 5400. An `until` that has passed gives 0, since a
// negative number would become a huge unsigned one.
unsigned SecondsBetween(double hour, double until) {
    const auto hours = static_cast<float>(HourOfDay(until) - HourOfDay(hour));
    const int whole = static_cast<int>(hours);
    const int minutes = static_cast<int>((hours - static_cast<float>(whole)) * 60);
    return static_cast<unsigned>(std::max(3600 * whole + 60 * minutes, 0));
}

bool IsOpenNow(const pb::ActivityTimeInfo& time, uint32_t now) {
    const Kind kind = KindOf(time);
    if (kind == Kind::AlwaysOpen) return true;
    if (kind == Kind::Dated) return InDateRange(time, now);
    const std::optional<LocalTime> local = LocalTimeOf(now);
    if (!local || !MatchesWeekday(time.opened_weeks(), local->weekday)) return false;
    // A weekly event has already passed its weekday test above.
    return kind == Kind::Weekly || InHours(time, local->hour);
}

}  // namespace ActivitySchedule
