#pragma once

#include <cstdint>
#include <string>

#include "Engine/Base/Color.h"
#include "Vek/UtilityHelper.h"

// Numbers, durations and dates in the words of the texts table.
namespace UtilityHelper {

/// From 100,000 on, in ten-thousands.
std::string formatNumber(int64_t number);

/// In the largest unit, up to years, that the duration exceeds.
std::string stringTime(unsigned seconds);

/// A cool-down as a bare number, whose colour tells hours, minutes and seconds apart.
std::string stringSkillTimeValue(unsigned seconds, Engine::Rgb3& color);

enum TimeFormat : int { TIME_FULL = 1, TIME_HOUR_MINUTE = 2, TIME_MONTH_DAY = 3 };

/// In local time; 0 means now. Empty for a `type` that is no `TimeFormat`, or a time outside the calendar.
std::string formatTime(int type, int64_t unixSeconds);

/// Names, from Monday on, the weekdays whose digits (0 for Sunday) occur in `days`.
std::string convertToWeekend(Engine::StringArg days);

}  // namespace UtilityHelper
