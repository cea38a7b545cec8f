#pragma once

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

WallTime ToWallTime(const DateTime& time);
DateTime ToDateTime(WallTime time);

/// The host knows both UTC and its local time; the machine's clock follows one of them.
enum class ClockZone { Local, Utc };

void KeepClockIn(ClockZone zone);

/// The machine's date and time of day.
DateTime Now();

/// These move the machine's clock, never the host's. An impossible date or time, or a year outside
/// 1980 to 2099, is refused and changes nothing.
void SetDate(int year, int month, int day);
void SetTime(int hour, int minute, int second, int hundredths);

/// How long it is until `Now` shows another second.
Duration UntilNextSecond();

/// A steady count of time, untouched by setting the clock.
Duration Uptime();

/// Waits; keys typed meanwhile stay in the queue.
void Delay(Duration length);

}  // namespace zuv
