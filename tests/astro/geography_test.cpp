/*
 * Checks the conversions between locators and coordinates, the geodesic between two places and the
 * angle helpers beneath them. The expected figures are fixed texts or exact values, so a change in
 * rounding or in the choice of quadrant shows up here. Locators are tested in both directions,
 * from square to centre and back.
 */
#include "astro/geodesic.h"
#include "astro/locator.h"
#include "real/text.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

constexpr Coordinates kMunich{48, 8, 45, 'N', 11, 37, 30, 'E'};

TEST(Locator, IsCompletedAndChecked) {
    EXPECT_EQ(CompleteLocator("JN58TD"), "JN58TD");
    EXPECT_EQ(CompleteLocator("JN58\r"), "JN58LL");
    EXPECT_EQ(CompleteLocator("JN\r"), "JN55LL");
    // Only two, four or six characters make a locator, so J, JN5 and JN58T fail. In JS00AA and
    // JN58TY a letter lies beyond the last one allowed, R for the first pair and X for the third.
    for (const char* typed : {"\r", "J\r", "JN5\r", "JN58T\r", "JS00AA", "JN58TY", "JN\b58T"}) {
        EXPECT_EQ(CompleteLocator(typed), std::nullopt) << typed;
    }
    EXPECT_EQ(DisplayForm("JN58TD"), "JN58td");
}

// For JN58TD the longitude is J 0, plus 5 times 2 degrees, plus T 19 times 5 minutes, plus half a
// step of 2.5 minutes: 11 degrees 37 min 30 sec east. The latitude is N 40, plus 8, plus D 3 times
// 2.5 minutes, plus 1.25: 48 degrees 8 min 45 sec north.
TEST(Locator, NamesASquareAndItsCentre) {
    const std::pair<const char*, Coordinates> cases[] = {
        {"JN58TD", kMunich},
        {"JJ00AA", {0, 1, 15, 'N', 0, 2, 30, 'E'}},
        {"AA00AA", {89, 58, 45, 'S', 179, 57, 30, 'W'}},
        {"RR99XX", {89, 58, 45, 'N', 179, 57, 30, 'E'}},
        {"QF22LL", {37, 31, 15, 'S', 144, 57, 30, 'E'}},
    };
    for (const auto& [locator, centre] : cases) {
        EXPECT_EQ(CentreOf(locator), centre) << locator;
        EXPECT_EQ(LocatorOf(centre), locator);
    }
    EXPECT_EQ(LocatorOf({0, 0, 0, 'S', 0, 0, 0, 'W'}), "JJ00AA");
    // Numbers far out of range and unknown letters must still give a locator that passes the
    // check.
    EXPECT_TRUE(CompleteLocator(LocatorOf({32767, 0, 0, '?', -32768, 99, 99, '?'})));
}

TEST(Geodesic, GivesDistanceAndBearing) {
    const std::tuple<Coordinates, Coordinates, const char*> cases[] = {
        {{}, {0, 0, 0, 'N', 1, 0, 0, 'E'}, "111.3 90.0"},
        {{}, {1, 0, 0, 'N', 0, 0, 0, 'E'}, "110.6 0.0"},
        {{}, {0, 0, 0, 'N', 1, 0, 0, 'W'}, "111.3 270.0"},
        {kMunich, {40, 42, 51, 'N', 74, 0, 21, 'W'}, "6508.3 297.4"},
        {{60, 0, 0, 'N', 10, 0, 0, 'E'}, {60, 0, 0, 'N', 20, 0, 0, 'E'}, "557.5 85.7"},
        {{33, 52, 0, 'S', 151, 12, 0, 'E'}, {51, 30, 0, 'N', 0, 7, 0, 'W'}, "16988.4 319.0"},
    };
    for (const auto& [from, to, text] : cases) {
        // DiAZ is in radians, and dividing by DR gives degrees. One degree along the equator is
        // 111.3 km but 110.6 km along the meridian, which a sphere would not give.
        const auto [DiDX, DiAZ] = GeodesicBetween(from, to);
        EXPECT_EQ(Fixed(FND(DiDX), 1, 1) + " " + Fixed(FND(DiAZ / DR), 1, 1), text);
    }
}

// These are the two places where an iterative solution may divide by zero or fail to settle. The
// tolerance admits 20000 to 20040 km, which spans half the way round by the poles and by the
// equator.
TEST(Geodesic, HoldsForOnePlaceAndForAntipodes) {
    for (int latitude = 0; latitude < 90; ++latitude) {
        const Coordinates here{latitude, 7, 0, 'N', 30, 0, 0, 'E'};
        const Coordinates opposite{latitude, 7, 0, 'S', 150, 0, 0, 'W'};
        EXPECT_EQ(FND(GeodesicBetween(here, here).DiDX), 0) << latitude;
        EXPECT_NEAR(AsDouble(GeodesicBetween(here, opposite).DiDX), 20020, 20) << latitude;
    }
}

// The sine comes first and the cosine second, so (0, -1) is half a turn and (-1, 0) is a quarter
// turn backwards. With both zero the two sets of formulae differ, 90 degrees against 45.
TEST(Angles, KeepTheirQuadrant) {
    constexpr Formulae kPlanner = Formulae::Planner;
    constexpr Formulae kTracker = Formulae::Tracker;
    EXPECT_EQ(ARC_TAN_Routine(0, -1, kPlanner), kPi);
    EXPECT_EQ(ARC_TAN_Routine(-1, 0, kPlanner), -PT);
    EXPECT_EQ(FNA(ARC_TAN_Routine(0, 0, kPlanner)), 90);
    EXPECT_EQ(FNA(ARC_TAN_Routine(0, 0, kTracker)), 45);
    // So a body due north is at azimuth 360 for the planner, and at 0 for the tracker.
    EXPECT_EQ(ARC_TAN_Routine(0, 1, kPlanner), 0);
    EXPECT_GT(ARC_TAN_Routine(0, 1, kTracker), 0);
    // Negative values are wrapped into one turn: -0.25 of a turn becomes 0.75, and -90 degrees
    // becomes 270.
    EXPECT_EQ(FNC(-0.25), 0.75);
    EXPECT_EQ(FNA(FNB(-PT)), 270);
}

TEST(Coordinates, TakeLowerCaseLettersAsCapitals) {
    // As another program may have written them into a file.
    const Coordinates capitals{33, 52, 0, 'S', 151, 12, 0, 'W'};
    Coordinates lower_case = capitals;
    lower_case.LAS = 's';
    lower_case.LOS = 'w';
    const Site site = SiteOf(capitals);
    EXPECT_EQ(SiteOf(lower_case).N, site.N);
    EXPECT_EQ(SiteOf(lower_case).E, site.E);
    EXPECT_EQ(LocatorOf(lower_case), LocatorOf(capitals));
    EXPECT_EQ(GeodesicBetween(kMunich, lower_case).DiAZ, GeodesicBetween(kMunich, capitals).DiAZ);
}

}  // namespace
}  // namespace zuv::test
