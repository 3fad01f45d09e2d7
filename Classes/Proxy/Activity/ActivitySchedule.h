#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ProtoCommon/ProtoActivity.pb.h"

/// When an event opens, by the server's clock read in the device's time zone. Hours never cross midnight.
namespace ActivitySchedule {

struct LocalTime {
    int weekday = 0;  ///< 0 for Sunday.
    double hour = 0;  ///< Of the day, with its minutes; seconds are left out.
};

enum class Kind { AlwaysOpen, Dated, Hourly, Weekly };

/// Empty when the C library cannot place the moment.
std::optional<LocalTime> LocalTimeOf(uint32_t now);

Kind KindOf(const pb::ActivityTimeInfo& time);
/// An empty list of days is every day.
bool MatchesWeekday(const std::string& weeks, int weekday);
/// Both ends included.
bool InDateRange(const pb::ActivityTimeInfo& time, uint32_t now);
bool InHours(const pb::ActivityTimeInfo& time, double hour);
/// Between 0 and 24.
double HourOfDay(double hours);
/// From `hour` to `until`, both hours of the day, in whole minutes.
unsigned SecondsBetween(double hour, double until);
/// Whether the event can be taken part in now: dated ones look only at their dates, weekly ones at the weekday.
bool IsOpenNow(const pb::ActivityTimeInfo& time, uint32_t now);

}  // namespace ActivitySchedule
