/*
 * Checks the four characters shown for the sky temperature behind the Moon, and the warnings that
 * replace them when the Sun is near. The table rises by a fixed step from row to row, so an
 * expected figure can be worked out by hand. AtHours and Towards build the sightings in radians
 * from hours and degrees.
 */
#include "astro/sky_temperature.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

/// Half-hourly rows from 1 h on, rising by 100 K a row at 144 MHz and by 10 K at 432 MHz.
SkyTable RisingTable() {
    SkyTable table;
    for (int i = 0; SkyRow & row : table) {
        row = {1 + i * Real(0.5), 300 + 100 * i, 30 + 10 * i};
        ++i;
    }
    return table;
}

Sighting AtHours(Real hours) { return {.RA = hours / 24 * TP}; }
Sighting Towards(Real azimuth, Real elevation) {
    // The right ascension stays just past the first row, so without a warning the 432 MHz figure
    // is 30.2, shown as 30.
    return {.AZ = azimuth * DR, .EL = elevation * DR, .RA = AtHours(1.01).RA};
}

TEST(SkyTemperature, RunsSmoothlyFromRowToRowAndOnBeyondTheEnds) {
    const struct {
        Real hours;
        Band band;
        std::string_view shown;
    } cases[] = {
        {1.158, Band::MHz144, " 331"}, {1.158, Band::MHz50, "2449"},
        {1.158, Band::MHz432, "  33"}, {1.158, Band::MHz24000, "  33"},
        {1.499, Band::MHz144, " 399"}, {1.501, Band::MHz144, " 400"},
        {0.251, Band::MHz144, " 150"}, {26.001, Band::MHz144, "5300"},
        {6.256, Band::MHz50, "9997"},  {12.811, Band::MHz50, " 20k"},
    };
    for (const auto& [hours, band, shown] : cases) {
        EXPECT_EQ(Sky_Noise_Routine1(RisingTable(), AtHours(hours), band), shown);
    }
}

TEST(SkyTemperature, ADamagedTableStillFillsExactlyFourCharacters) {
    SkyTable table{};
    // With the same hour in all the rows the step between neighbours is zero, which must not spoil
    // the result.
    table.fill({5, 100, 100});
    table.back().H1 = 900;
    EXPECT_EQ(Sky_Noise_Routine1(table, AtHours(12), Band::MHz144), " 100");
    // Values this large fit no form of the number, so stars fill the field.
    table.fill({5, Real::kLargest, -Real::kLargest});
    EXPECT_EQ(Sky_Noise_Routine1(table, AtHours(1), Band::MHz50), "****");
    EXPECT_EQ(Sky_Noise_Routine1(table, AtHours(1), Band::MHz432), "****");
}

// Both differences must be within BW for a warning, the limit included, and within about half a
// degree for an eclipse. Azimuths are compared round north, so 359.8 and 0.3 are 0.5 apart. The
// beam decides first: 0.5 degrees off with a BW of 0.4 gives the plain temperature and no eclipse.
TEST(SkyTemperature, WarnsOfTheSunInTheBeamAndOfAnEclipse) {
    const struct {
        Sighting moon;
        Sighting sun;
        Real BW;
        std::string_view shown;
    } cases[] = {
        {Towards(359.8, 20), Towards(0.3, 20), 5, " Ecl"},
        {Towards(2.3, 20), Towards(359.8, 20), 5, " Sun"},
        {Towards(359.8, 20), Towards(2.3, 20), 5, " Sun"},
        {Towards(100, 20), Towards(100.5, 20.5), 5, " Ecl"},
        {Towards(100, 20), Towards(100.5, 20.7), 5, " Sun"},
        // The differences are taken as they come out, and 20.6 - 20 is a little more than 0.6.
        {Towards(100, 20), Towards(100.6, 20.6), 5, " Sun"},
        {Towards(100, 20), Towards(105, 15), 5, " Sun"},
        {Towards(100, 20), Towards(105.01, 20), 5, "  30"},
        {Towards(100, 20), Towards(100, 25.01), 5, "  30"},
        // And 16.54 - 11.54 a little more than 5.
        {Towards(100, 11.54), Towards(100.3, 16.54), 5, "  30"},
        {Towards(100, 20), Towards(100.5, 20), 0.4, "  30"},
        {Towards(100, 20), Towards(100.3, 20.3), 0.4, " Ecl"},
    };
    for (const auto& [moon, sun, BW, shown] : cases) {
        EXPECT_EQ(Sky_Noise_Routine(RisingTable(), moon, sun, Band::MHz432, BW), shown)
            << AsDouble(FNA(sun.AZ)) << ", " << AsDouble(FNA(sun.EL));
    }
}

}  // namespace
}  // namespace zuv::test
