#pragma once

// The chains from a moment and a site to a direction, shared by the tables, the real-time displays
// and the tracker. Angles are in radians.

#include "astro/calendar.h"
#include "astro/sun_and_moon.h"

namespace zuv {

/// Where a body stands for one station.
struct Sighting {
    Real AZ;
    Real EL;  ///< for the Moon, corrected for parallax
    Real GH;
    Real RA;
    Real DC;
};

Equatorial SunAt(const Moment& moment, Formulae formulae);

/// For the Sun and the fixed sources.
Sighting Sight(const Equatorial& place, const Site& site, const Moment& moment, Formulae formulae);

/// The same from the place's aspect at the moment, with its direction.
Sighting Sight(const Equatorial& place, const Aspect& aspect, Formulae formulae);

struct MoonPlace : Equatorial {
    Real MM;  ///< mean anomaly
};

MoonPlace MoonAt(const Moment& moment, Formulae formulae);

struct MoonSighting {
    Sighting seen;
    Real RO;  ///< distance over the mean distance
    Real DV;  ///< radial velocity, metres a second, positive while it recedes
    Real PO;  ///< polarisation angle
};

MoonSighting SightMoon(const MoonPlace& moon, const Site& site, const Moment& moment,
                       Formulae formulae);
MoonSighting SightMoon(const MoonPlace& moon, const Aspect& aspect, Formulae formulae);

/// The shift in hertz of a signal that goes from one station by the Moon to another, or back to
/// the same. BAND is the frequency in hertz, negated.
Real DopplerShift(const MoonSighting& from, const MoonSighting& to, Real BAND);

/// The polarisation offset between two stations in degrees, folded into above -90 up to 90.
Real SpatialOffset(const MoonSighting& home, const MoonSighting& dx);

}  // namespace zuv
