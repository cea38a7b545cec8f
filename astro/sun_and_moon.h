#pragma once

// The orbits of the Sun and the Moon. D is a day number with its fraction; angles are in radians.

#include "astro/coordinates.h"

namespace zuv {

Ecliptic Sun_Position(Real D, Formulae formulae);

struct LunarPosition {
    Ecliptic place;
    Real MM;  ///< mean anomaly
};

LunarPosition Moon_Position(Real D);

struct Parallax {
    Real RO;  ///< the Moon's distance over its mean distance
    Real CE;  ///< its elevation as seen from the Earth's surface
};

Parallax Moon_Distance_and_Parallax_correction(Real MM, Real EL);

/// In metres a second, positive while the distance from the site grows; from the aspect, with its
/// direction, in which the Moon's elevation was found.
Real Moon_Radial_Velocity(Real MM, Real RO, const Aspect& aspect);

}  // namespace zuv
