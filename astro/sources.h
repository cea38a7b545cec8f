#pragma once

#include "astro/coordinates.h"

namespace zuv {

/// What an antenna can be pointed at. The planner offers the first nine.
enum class Source {
    Moon = 1,
    Sun,
    Aquarius,
    Leo,
    Pictor,
    Cassiopeia,
    Sagittarius,
    Cygnus,
    M17,
    Typed,    ///< an azimuth and an elevation given by the user
    Locator,  ///< a grid square on the ground
    P1641,
    P1831,
    P1858,
    P1354,
    Orion,
    Taurus,
    Centaurus,
    Virgo,
    Perseus,
};

constexpr Equatorial AtDegrees(Real right_ascension, Real declination) {
    return {right_ascension * DR, declination * DR};
}

// The radio sources of the tables and the real-time displays, at their places for 1950.
inline constexpr Equatorial kAquarius = AtDegrees(337.5, 0);
inline constexpr Equatorial kLeo = AtDegrees(142.5, 40);
inline constexpr Equatorial kPictor = AtDegrees(82.5, -45);
inline constexpr Equatorial kCassiopeia = AtDegrees(350.25, 58.53);
inline constexpr Equatorial kSagittarius = AtDegrees(265.95, -29);
inline constexpr Equatorial kCygnus = AtDegrees(299.25, 40.6);
inline constexpr Equatorial kM17 = AtDegrees(274, -16);
inline constexpr Equatorial kTaurus = AtDegrees(82.8, 22);
inline constexpr Equatorial kVirgo = AtDegrees(187.05, 12.67);

}  // namespace zuv
