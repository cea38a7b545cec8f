/*
 * Keeps a settable clock as the host's time plus an offset held in `TheMachine()`; setting the
 * date or time only adds to that offset. Delays run on the uptime count instead, so moving the
 * clock leaves them alone.
 */
#include "platform/clock.h"

#include "platform/machine.h"

namespace zuv {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2099;

bool InRange(int value, int least, int most) { return value >= least && value <= most; }

chrono::year_month_day CivilDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

WallTime Reading() {
    Machine& machine = TheMachine();
    return machine.front_end->HostTime(machine.clock_zone) + machine.clock_offset;
}

}  // namespace

void KeepClockIn(ClockZone zone) { TheMachine().clock_zone = zone; }

DateTime Now() { return ToDateTime(Reading()); }

void SetDate(int year, int month, int day) {
    // The range checks come first because chrono's month and day hold only small values; `ok()`
    // then refuses dates such as 31 April.
    if (!InRange(year, kFirstYear, kLastYear) || !InRange(month, 1, 12) || !InRange(day, 1, 31) ||
        !CivilDate(year, month, day).ok()) {
        return;
    }
    // Whole days are added, so the time of day stays: from 10 March 15:00, setting 12 March adds
    // 48 hours.
    TheMachine().clock_offset +=
        chrono::sys_days(CivilDate(year, month, day)) - chrono::floor<chrono::days>(Reading());
}

void SetTime(int hour, int minute, int second, int hundredths) {
    if (!InRange(hour, 0, 23) || !InRange(minute, 0, 59) || !InRange(second, 0, 59) ||
        !InRange(hundredths, 0, 99)) {
        return;
    }
    const WallTime now = Reading();
    TheMachine().clock_offset +=
        chrono::floor<chrono::days>(now) + TimeOfDay(hour, minute, second, hundredths) - now;
}

// On an exact second this is a full second, never zero.
Duration UntilNextSecond() {
    const WallTime now = Reading();
    return chrono::floor<chrono::seconds>(now) + 1s - now;
}

Duration Uptime() { return TheMachine().front_end->Uptime(); }

void Delay(Duration length) {
    const Duration deadline = Uptime() + length;
    do {
        AttendUntil(deadline, Awaiting::Time);
    } while (Uptime() < deadline);
}

}  // namespace zuv
