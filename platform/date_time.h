#pragma once

// Dates and times of day as values, apart from any clock that shows them.

#include <chrono>

namespace zuv {

using Duration = std::chrono::microseconds;
using namespace std::chrono_literals;

/// A reading of a wall clock, in whatever zone that clock keeps.
using WallTime = std::chrono::sys_time<Duration>;

struct DateTime {
    int year = 1980;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;

    bool operator==(const DateTime&) const = default;
};

/// The time since midnight.
constexpr Duration TimeOfDay(int hour, int minute, int second, int hundredths) {
    return hour * 1h + minute * 1min + second * 1s + hundredths * 10ms;
}

WallTime ToWallTime(const DateTime& time);
DateTime ToDateTime(WallTime time);

/// The host knows both UTC and its local time; the machine's clock follows one of them.
enum class ClockZone { Local, Utc };

}  // namespace zuv
