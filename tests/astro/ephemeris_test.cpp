// The Sun and the Moon against positions from an independent ephemeris (PyEphem 4.1.4: apparent,
// at sea level, without refraction).

#include "astro/sky.h"
#include "astro/station.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

constexpr Coordinates kMunich{48, 8, 0, 'N', 11, 35, 0, 'E'};
constexpr Coordinates kBoston{42, 21, 0, 'N', 71, 4, 0, 'W'};
constexpr Coordinates kAdelaide{34, 56, 0, 'S', 138, 36, 0, 'E'};
constexpr Coordinates kSantiago{33, 27, 0, 'S', 70, 40, 0, 'W'};

struct Degrees {
    double azimuth;
    double elevation;
};

struct Observation {
    Coordinates place;
    DateTime utc;
    Degrees moon;
    Degrees sun;
};

// Two moments for each quarter of the globe, with azimuth clockwise from north: Munich's early
// June Sun at 67.70 stands east-north-east. Both bodies are more than 9 degrees up in every row.
constexpr Observation kObservations[] = {
    {kMunich, {1994, 6, 1, 4, 30}, {165.06, 37.23}, {67.70, 9.68}},
    {kMunich, {2026, 12, 28, 8, 30}, {266.89, 12.67}, {142.08, 9.58}},
    {kBoston, {1991, 2, 20, 15, 30}, {74.89, 13.75}, {153.97, 33.01}},
    {kBoston, {2024, 3, 1, 12, 30}, {229.92, 10.55}, {111.52, 11.86}},
    {kAdelaide, {1999, 12, 31, 0, 30}, {300.01, 42.00}, {77.93, 57.78}},
    {kAdelaide, {2021, 7, 15, 2, 30}, {70.03, 13.63}, {6.01, 33.33}},
    {kSantiago, {1996, 9, 19, 16, 30}, {100.29, 16.48}, {2.75, 55.33}},
    {kSantiago, {2029, 4, 20, 18, 30}, {51.00, 14.30}, {325.55, 37.88}},
};

/// The angle on the sky between the two directions, in degrees.
double Miss(const Sighting& seen, const Degrees& expected) {
    const double degree = AsDouble(DR);
    const double EL = AsDouble(seen.EL);
    const double elevation = expected.elevation * degree;
    // No wrap at north is needed, since only the cosine of this difference is used: 359 degrees
    // apart counts as 1.
    const double across = AsDouble(seen.AZ) - expected.azimuth * degree;
    // By the cosine rule on the sphere, an azimuth error counts for less the higher the body
    // stands: at 57.78 degrees up, one degree of azimuth is about 0.53 degrees of sky.
    return std::acos(std::sin(EL) * std::sin(elevation) +
                     std::cos(EL) * std::cos(elevation) * std::cos(across)) /
           degree;
}

TEST(Ephemeris, TheMoonAndTheSunStandWhereTheyAreSeenInEveryQuarterOfTheGlobe) {
    for (const auto& [place, utc, moon, sun] : kObservations) {
        // No two rows share a year, so it is enough to name the one that failed.
        SCOPED_TRACE(utc.year);
        const Site site = SiteOf(place);
        const Moment moment = MomentAt(utc);
        // Both sets of formulae must meet the same limits, and each is used for placing a body as
        // well as for sighting it.
        for (const Formulae formulae : {Formulae::Planner, Formulae::Tracker}) {
            const Sighting moon_seen =
                SightMoon(MoonAt(moment, formulae), site, moment, formulae).seen;
            EXPECT_LT(Miss(moon_seen, moon), 0.3);
            EXPECT_LT(Miss(Sight(SunAt(moment, formulae), site, moment, formulae), sun), 0.15);
        }
    }
}

}  // namespace
}  // namespace zuv::test
