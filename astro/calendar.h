#pragma once

// Day numbers, which count 1 January 1980 as day 1, and sidereal time.

#include <string_view>

#include "platform/date_time.h"
#include "real/real.h"

namespace zuv {

/// Day, month and full year. A day beyond its month runs on into the next.
struct Date {
    Real DY;
    Real MN;
    Real YR;

    bool operator==(const Date&) const = default;
};

Real Date_to_Day_Number(const Date& date);
Date Day_Number_to_Date(Real DN);

/// The weekday's name, padded to 9 characters.
std::string_view Day_of_Week(Real DN);

struct SiderealYear {
    Real DE;  ///< day number of the last day of the year before
    Real SE;  ///< sidereal time at the start of that day, hours
};

SiderealYear Initialise_Sidereal_Time(Real YR);

/// Greenwich sidereal time in hours, 0 to 24, at UTC hour GM of day DN.
Real GMT_to_GST(const SiderealYear& year, Real DN, Real GM);

/// An instant as the astronomy needs it.
struct Moment {
    Real D;   ///< day number, with the time as its fraction
    Real GS;  ///< Greenwich sidereal time, hours
};

Moment MomentAt(const SiderealYear& year, Real DN, Real GM);

/// To the whole second.
Moment MomentAt(const DateTime& utc);

}  // namespace zuv
