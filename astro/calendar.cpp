/*
 * Converts dates to running day numbers and back, and turns a UTC instant into the day number and
 * sidereal time that the astronomy takes. A SiderealYear holds the two constants of one year, so a
 * caller that steps through a year makes it once and passes it to MomentAt. The overload for a
 * DateTime makes one on each call.
 */
#include "astro/calendar.h"

#include <algorithm>

#include "astro/angles.h"

namespace zuv {
namespace {

/// The days that the years from 1980 to `year` contribute, but for a constant.
Real DaysOfYears(Real year) {
    return Int((year - 1980) * 365.25) - Int(year / 100) + Int(year / 400);
}

// Steps down for negatives, where Int would cut towards zero: -0.2 gives -1, and -1 stays -1.
Real WholeBelow(Real x) { return x > 0 ? Int(x) : Rounded(x - 0.49); }

}  // namespace

Real Date_to_Day_Number(const Date& date) {
    // Years begin in March here, so that the leap day comes last.
    const bool early = date.MN <= 2.5;
    const Real year = early ? date.YR - 1 : date.YR;
    const Real month = early ? date.MN + 12 : date.MN;
    // For 1 March 1980 the sum is -15 - 16 + 1 + 90 + 1 = 61.
    return DaysOfYears(year) - 16 + date.DY + 30 * month + Int(0.6 * month - 0.3);
}

Date Day_Number_to_Date(Real DN) {
    const Real z = Int(DN - 39410);
    const Real centuries = WholeBelow((z + 32044.75) / 36524.25);
    Real b = centuries + z - WholeBelow(centuries / 4) + 1486;
    Real YR = (b - 122.1) / 365.25;
    YR = YR > 0 ? Int(YR) : Int(YR - 1);
    b -= Floor(365.25 * YR);
    const Real MN = Int(b / 30.6001);
    const Real DY = b - Int(30.6001 * MN);
    // Months run from 4 for March to 15 for February here, so January and February fall into the
    // next year. Day 61 arrives with b = 123, hence MN = 4 and 1 March.
    return MN - 1 >= 12.5 ? Date{DY, MN - 13, YR + 2085} : Date{DY, MN - 1, YR + 2084};
}

std::string_view Day_of_Week(Real DN) {
    static constexpr std::string_view kNames[] = {
        "Monday   ", "Tuesday  ", "Wednesday", "Thursday ", "Friday   ", "Saturday ", "Sunday   "};
    // Remainder 0 is a Monday; day 61 leaves 5, a Saturday.
    return kNames[std::clamp(Trunc(DN - 7 * Floor(DN / 7)), 0, 6)];
}

SiderealYear Initialise_Sidereal_Time(Real YR) {
    // 381 is the constant part of 1 January in Date_to_Day_Number, -16 + 1 + 390 + 7, less one
    // day. For 1981 this gives 366.
    const Real DE = DaysOfYears(YR - 1) + 381;
    const Real t = (DE + 29218.5) / 36525;  // Julian centuries since 1900 January 0.5
    return {DE, ((t * 2.581e-5 + 2400.051262) * t + 6.6460656) - (YR - 1900) * 24};
}

Real GMT_to_GST(const SiderealYear& year, Real DN, Real GM) {
    return 24 * FNC((GM * 1.002738 + ((DN - year.DE) * 0.0657098 + year.SE)) / 24);
}

Moment MomentAt(const SiderealYear& year, Real DN, Real GM) {
    return {GM / 24 + DN, GMT_to_GST(year, DN, GM)};
}

Moment MomentAt(const DateTime& utc) {
    return MomentAt(Initialise_Sidereal_Time(utc.year),
                    Date_to_Day_Number({utc.day, utc.month, utc.year}),
                    utc.hour + Real(utc.minute) / 60 + Real(utc.second) / 3600);
}

}  // namespace zuv
