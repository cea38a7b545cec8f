#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "real/real.h"

namespace zuv {

inline constexpr int kMinutesInDay = 24 * 60;

enum class Season : std::int16_t { Winter = 0, Summer = 1 };

/// "Winter" or "Summer"; empty for a stored value that is neither.
std::string_view Local(Season season);

/// The other season.
Season Time_Change(Season season);

/// What it takes to get UTC and local time from the machine's clock.
struct TimeZone {
    ClockZone clock;  ///< which of the two the clock keeps
    Real GMT;         ///< hours east of Greenwich; of its fraction only a half counts
    Season season;
};

DateTime Local_to_UTC(const DateTime& clock, const TimeZone& zone);
DateTime UTC_to_Local(const DateTime& clock, const TimeZone& zone);

/// Whether a live display works its positions out anew in this second of the minute.
constexpr bool IsRecalculationSecond(int second) {
    return second == 1 || second == 15 || second == 31 || second == 45;
}

/// A time of day in a table.
struct HoursAndMinutes {
    char day_mark;  ///< '+' or '-' when it falls on the day after or before the UTC day
    std::string hhmm;
};

/// UTC hour TM, to the nearest minute, on a clock that is GMT hours and any summer hour ahead.
HoursAndMinutes Hours_Decimal_to_Hours_and_Minutes(Real TM, Real GMT = 0,
                                                   Season season = Season::Winter);

}  // namespace zuv
