/*
 * Turns numbers, durations, dates and weekdays into short texts, taking the unit words from the
 * texts table. `Counted` joins a count to its unit. Counts come from whole division, so the
 * remainder is dropped and nothing is rounded up.
 */
#include "Store/Wording.h"

#include <ctime>

#include "Store/Texts.h"

namespace UtilityHelper {
namespace {

// Row numbers in the texts table. `Days` and `Sunday` share row 93, so a change to that text shows
// in both uses.
enum class Word {
    Monday = 11,  // Tuesday to Saturday follow.
    Years = 92,
    Days = 93,
    Sunday = 93,
    Hours = 94,
    Minutes = 95,
    Seconds = 96,
    DayOfMonth = 187,
    Month = 188,
    Weekly = 274,
    TenThousands = 345,
};

constexpr unsigned kMinute = 60;
constexpr unsigned kHour = 60 * kMinute;
constexpr unsigned kDay = 24 * kHour;
constexpr unsigned kYear = 365 * kDay;

std::string Counted(int64_t count, Word unit) {
    return std::to_string(count) + TextOrEmpty(unit);
}

}  // namespace

std::string formatNumber(int64_t number) {
    constexpr int kLargestInFull = 99'999;
    // 99,999 stays in full, while 123,456 gives 12 and the unit. Negative numbers are written in
    // full, whatever their size.
    return number > kLargestInFull ? Counted(number / 10'000, Word::TenThousands) : std::to_string(number);
}

std::string stringTime(unsigned seconds) {
    // The comparisons are strict, so a duration of exactly one unit stays in the smaller one:
    // 3,600 gives 60 minutes, and 7,199 gives 1 hour.
    if (seconds > kYear) return Counted(seconds / kYear, Word::Years);
    if (seconds > kDay) return Counted(seconds / kDay, Word::Days);
    if (seconds > kHour) return Counted(seconds / kHour, Word::Hours);
    if (seconds > kMinute) return Counted(seconds / kMinute, Word::Minutes);
    return Counted(seconds, Word::Seconds);
}

// The same "2" comes back for 7,200 seconds and for 120; only `color` tells them apart.
std::string stringSkillTimeValue(unsigned seconds, Engine::Rgb3& color) {
    constexpr Engine::Rgb3 kHoursColor{251, 232, 64};
    constexpr Engine::Rgb3 kMinutesColor{64, 232, 64};
    if (seconds > kHour) {
        color = kHoursColor;
        return std::to_string(seconds / kHour);
    }
    if (seconds > kMinute) {
        color = kMinutesColor;
        return std::to_string(seconds / kMinute);
    }
    color = Engine::kWhite;
    return std::to_string(seconds);
}

std::string formatTime(int type, int64_t unixSeconds) {
    const std::time_t time = unixSeconds != 0 ? unixSeconds : getCurClientSecond();
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};

    const int64_t year = int64_t{local.tm_year} + 1900;
    const int month = local.tm_mon + 1;
    switch (type) {
        case TIME_FULL: return format("%dY%dM%dD %02d:%02d", year, month, local.tm_mday, local.tm_hour, local.tm_min);
        case TIME_HOUR_MINUTE: return format("%02d:%02d", local.tm_hour, local.tm_min);
        case TIME_MONTH_DAY: return Counted(month, Word::Month) + Counted(local.tm_mday, Word::DayOfMonth);
        default: return {};
    }
}

std::string convertToWeekend(Engine::StringArg days) {
    std::string names;
    // This string sets the order, with Sunday last, so "031" names Monday, Wednesday, Sunday. A
    // digit repeated in `days` is named once.
    for (const char digit : std::string_view("1234560")) {
        if (days.find(digit) == std::string_view::npos) continue;
        if (!names.empty()) names += ',';
        // Digit '3' gives row 11 + 2 = 13, so the rows from Monday to Saturday must stay
        // consecutive.
        names += digit == '0' ? TextOrEmpty(Word::Sunday) : TextOrEmpty(static_cast<int>(Word::Monday) + digit - '1');
    }
    return names.empty() ? names : TextOrEmpty(Word::Weekly) + names;
}

}  // namespace UtilityHelper
