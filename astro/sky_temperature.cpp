#include "astro/sky_temperature.h"

#include <algorithm>

#include "real/text.h"

namespace zuv {
namespace {

/// How much hotter the sky is at 50 MHz than at 144 MHz.
constexpr Real kSixMetreFactor = 7.4;

/// Degrees between the centres of the Sun and the Moon within which their discs overlap.
constexpr Real kEclipseLimit = 0.6;

/// The Sun's distance from the Moon in azimuth, across north if need be, and in elevation, each
/// taken between the degrees to 0.01 that a table shows.
struct Separation {
    Real in_azimuth;
    Real in_elevation;
};

Separation SeparationOf(const Sighting& moon, const Sighting& sun) {
    Real a = FNA(moon.AZ);
    Real s = FNA(sun.AZ);
    if (a > 300 && s < 50) s = s + 360;
    if (s > 300 && a < 50) a = a + 360;
    return {Abs(a - s), Abs(FNA(moon.EL) - FNA(sun.EL))};
}

}  // namespace

Real SkyTemperature(const SkyTable& table, Real MRA, Band B) {
    const Real hours = MRA / TP * 24;
    // Beyond either end of the table, the two rows at that end are extended.
    const auto* above = std::find_if(table.begin() + 1, table.end() - 1,
                                     [hours](const SkyRow& row) { return row.H > hours; });
    const SkyRow& below = *(above - 1);
    const auto kelvin = B <= Band::MHz144 ? &SkyRow::H1 : &SkyRow::H2;

    const Real spacing = above->H - below.H;
    const Real slope = spacing > 0 ? (above->*kelvin - below.*kelvin) / spacing : 0;
    const Real KT = Int(slope * (hours - below.H) + below.*kelvin);
    return B == Band::MHz50 ? KT * kSixMetreFactor : KT;
}

std::string Sky_Noise_Routine1(const SkyTable& table, const Sighting& moon, Band B) {
    constexpr int kWidth = 4;
    const Real KT = SkyTemperature(table, moon.RA, B);
    const std::string kelvin = Fixed(KT, kWidth, 0);
    // At 50 MHz the centre of the galaxy is hotter than four digits can say.
    return kelvin.size() <= kWidth ? kelvin : Fitted(Fixed(KT / 1000, kWidth - 1, 0) + 'k', kWidth);
}

std::string Sky_Noise_Routine(const SkyTable& table, const Sighting& moon, const Sighting& sun,
                              Band B, Real BW) {
    const auto [in_azimuth, in_elevation] = SeparationOf(moon, sun);
    if (in_azimuth > BW || in_elevation > BW) return Sky_Noise_Routine1(table, moon, B);
    const bool eclipse = in_azimuth <= kEclipseLimit && in_elevation <= kEclipseLimit;
    return std::string(eclipse ? kEclipse : kSunInBeam);
}

}  // namespace zuv
