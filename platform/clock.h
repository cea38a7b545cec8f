#pragma once

#include "platform/date_time.h"

namespace zuv {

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
