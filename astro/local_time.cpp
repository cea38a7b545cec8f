/*
 * Converts between the machine's clock, UTC and local time. The machine keeps one of the two, so
 * one conversion returns the clock unchanged and the other shifts it by the zone and any summer
 * hour.
 */
#include "astro/local_time.h"

#include <algorithm>

#include "real/text.h"

namespace zuv {
namespace {

/// The entry field has no lower limit and a file may hold anything; a hundred hours keep every
/// such offset within the calendar's reach.
Real Bounded(Real GMT) { return std::clamp<Real>(GMT, -100, 100); }

int SummerMinutes(Season season) { return season == Season::Summer ? 60 : 0; }

std::chrono::minutes AheadOfUtc(const TimeZone& zone) {
    const Real GMT = Bounded(zone.GMT);
    // An offset of 5.5 gives 330 minutes and -3.5 gives -210, but 5.75 is cut to 5 hours, 300
    // minutes.
    const Real hours = Abs(Frac(GMT)) == 0.5 ? GMT : Int(GMT);
    return std::chrono::minutes(Trunc(hours * 60) + SummerMinutes(zone.season));
}

}  // namespace

std::string_view Local(Season season) {
    return season == Season::Winter ? "Winter" : season == Season::Summer ? "Summer" : "";
}

Season Time_Change(Season season) {
    return season == Season::Winter ? Season::Summer : Season::Winter;
}

DateTime Local_to_UTC(const DateTime& clock, const TimeZone& zone) {
    return zone.clock == ClockZone::Utc ? clock : ToDateTime(ToWallTime(clock) - AheadOfUtc(zone));
}

DateTime UTC_to_Local(const DateTime& clock, const TimeZone& zone) {
    return zone.clock == ClockZone::Utc ? ToDateTime(ToWallTime(clock) + AheadOfUtc(zone)) : clock;
}

HoursAndMinutes Hours_Decimal_to_Hours_and_Minutes(Real TM, Real GMT, Season season) {
    const int utc = Round(TM * 60) % kMinutesInDay;
    const int local = utc + Round(Bounded(GMT) * 60) + SummerMinutes(season);
    // The remainder of a negative number is negative, hence the added day. UTC 0:00 at GMT -1
    // gives -60, which becomes 1380, shown as 2300 with the mark '-'.
    const int of_day = (local % kMinutesInDay + kMinutesInDay) % kMinutesInDay;
    const char day_mark = local == of_day ? ' ' : local < 0 ? '-' : '+';
    return {day_mark, ZeroPadded(of_day / 60 * 100 + of_day % 60, 4)};
}

}  // namespace zuv
