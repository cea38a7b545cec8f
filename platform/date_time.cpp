/*
 * Converts between calendar fields and a count of microseconds since 1970.
 */
#include "platform/date_time.h"

namespace zuv {

namespace chrono = std::chrono;

WallTime ToWallTime(const DateTime& time) {
    return chrono::sys_days(chrono::year(time.year) / time.month / time.day) +
           TimeOfDay(time.hour, time.minute, time.second, time.hundredths);
}

DateTime ToDateTime(WallTime time) {
    // `floor` rounds down even before 1970, so the time of day left over is never negative.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    // Hundredths are cut, not rounded: 987,654 microseconds past the second give 98.
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds() / 10ms)};
}

}  // namespace zuv
