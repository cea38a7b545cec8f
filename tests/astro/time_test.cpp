/*
 * Checks day numbers, weekdays, sidereal time and the shift between local time and UTC. The
 * calendar is compared day by day with the conversions of the wall clock, and the rest with values
 * worked out beforehand.
 */
#include "astro/calendar.h"
#include "astro/local_time.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

TEST(Calendar, CountsEveryDayOfAHundredYears) {
    WallTime day = ToWallTime({1980, 3, 1});
    // Day 1 is 1 January 1980, so 1 March of that leap year is 31 + 29 + 1 = 61. The walk goes on
    // to the last day of 2099.
    for (int DN = 61; ToDateTime(day).year < 2100; ++DN, day += 24h) {
        const DateTime civil = ToDateTime(day);
        const Date date{civil.day, civil.month, civil.year};
        ASSERT_EQ(Date_to_Day_Number(date), DN);
        ASSERT_EQ(Day_Number_to_Date(DN), date) << DN;
    }
    EXPECT_EQ(Day_of_Week(61), "Saturday ");
    EXPECT_EQ(Day_of_Week(Date_to_Day_Number({1, 6, 1994})), "Wednesday");
    // A day past the end of its month runs on into the next: 31 February 1995 is three days after
    // the 28th.
    EXPECT_EQ(Date_to_Day_Number({31, 2, 1995}), Date_to_Day_Number({3, 3, 1995}));
}

TEST(Calendar, GivesSiderealTime) {
    // 18 h 41 min 50.5 s at noon on 1 January 2000.
    EXPECT_NEAR(AsDouble(MomentAt({2000, 1, 1, 12}).GS), 18.69737, 1e-4);
}

TEST(LocalTime, RollsTheDateInBothDirections) {
    const std::tuple<Real, Season, DateTime, DateTime> cases[] = {
        {1, Season::Winter, {1996, 3, 1, 0, 20}, {1996, 2, 29, 23, 20}},
        {-1, Season::Winter, {1995, 2, 28, 23, 40}, {1995, 3, 1, 0, 40}},
        {-3.5, Season::Winter, {2026, 12, 31, 21, 0}, {2027, 1, 1, 0, 30}},
        {5.5, Season::Summer, {2027, 1, 1, 0, 10}, {2026, 12, 31, 17, 40}},
        {5.75, Season::Winter, {2027, 5, 1, 5, 0}, {2027, 5, 1, 0, 0}},
    };
    for (const auto& [GMT, season, local, utc] : cases) {
        EXPECT_EQ(Local_to_UTC(local, {ClockZone::Local, GMT, season}), utc);
        // A time already on the wanted clock must come back unchanged, whatever the offset and the
        // season.
        EXPECT_EQ(UTC_to_Local(local, {ClockZone::Local, GMT, season}), local);
        EXPECT_EQ(UTC_to_Local(utc, {ClockZone::Utc, GMT, season}), local);
        EXPECT_EQ(Local_to_UTC(utc, {ClockZone::Utc, GMT, season}), utc);
    }
}

TEST(LocalTime, MarksAnotherDayInATable) {
    const std::tuple<Real, Real, Season, const char*> cases[] = {
        {23.995, 0, Season::Winter, " 0000"},   {23.5, 10, Season::Winter, "+0930"},
        {2.25, -5, Season::Winter, "-2115"},    {23.5, 0, Season::Summer, "+0030"},
        {10.25, -3.5, Season::Winter, " 0645"}, {10.25, 5.75, Season::Winter, " 1600"},
        {12, -0.5, Season::Summer, " 1230"},    {0.6, 10.4, Season::Winter, " 1100"},
        {16.7, 23.5, Season::Summer, "+1712"},
    };
    for (const auto& [TM, GMT, season, text] : cases) {
        const HoursAndMinutes time = Hours_Decimal_to_Hours_and_Minutes(TM, GMT, season);
        EXPECT_EQ(time.day_mark + time.hhmm, text);
    }
}

}  // namespace
}  // namespace zuv::test
