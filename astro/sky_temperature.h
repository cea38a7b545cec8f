#pragma once

// The temperature of the sky behind the Moon, from a table of right ascensions.

#include <array>
#include <string>
#include <string_view>

#include "astro/setup/settings.h"
#include "astro/sky.h"

namespace zuv {

struct SkyRow {
    Real H;   ///< right ascension in hours, ascending from row to row
    Real H1;  ///< kelvin at 144 MHz; the 50 MHz band is scaled from it
    Real H2;  ///< kelvin at 432 MHz, used for every band from there up

    bool operator==(const SkyRow&) const = default;
};

using SkyTable = std::array<SkyRow, 50>;

/// In kelvin, at right ascension MRA in radians.
Real SkyTemperature(const SkyTable& table, Real MRA, Band B);

/// The temperature behind the Moon as a table shows it, in four characters: " 331", or " 20k"
/// for thousands of kelvin.
std::string Sky_Noise_Routine1(const SkyTable& table, const Sighting& moon, Band B);

inline constexpr std::string_view kSunInBeam = " Sun";
inline constexpr std::string_view kEclipse = " Ecl";

/// The same, or one of the two warnings above when the Sun is within BW degrees of the Moon.
std::string Sky_Noise_Routine(const SkyTable& table, const Sighting& moon, const Sighting& sun,
                              Band B, Real BW);

}  // namespace zuv
