#pragma once

// From the ecliptic to a station's sky. Every angle is in radians.

#include "astro/angles.h"

namespace zuv {

/// A station's latitude and longitude; south and west are negative.
struct Site {
    Real N;
    Real E;
};

/// A site with the sine and cosine of its latitude, which every conversion for it takes: a table
/// works them out once for all its steps.
class Observer {
public:
    explicit Observer(const Site& site);

    const Site& At() const { return site_; }
    Real SinN() const { return sin_N_; }
    Real CosN() const { return cos_N_; }

private:
    Site site_;
    Real sin_N_;
    Real cos_N_;
};

/// Ecliptic longitude, of any number of turns, and latitude.
struct Ecliptic {
    Real EW;
    Real EN;
};

/// Right ascension, above 0 up to 2π, and declination.
struct Equatorial {
    Real RA;
    Real DC;
};

/// How high a body stands at a site, with the hour angles that lead there.
struct Elevation {
    Real GH;  ///< Greenwich hour angle, 0 to 2π
    Real LH;  ///< local hour angle, not reduced
    Real EL;  ///< as seen from the Earth's centre
};

Equatorial Ecliptic_to_Equatorial_Conversion(const Ecliptic& place, Formulae formulae);

/// A place at a site and a sidereal time: its elevation, and the sines and cosines that the
/// conversions after it take again, so that a chain of them works each out only once.
struct Aspect {
    Elevation elevation;
    Real sin_DC;
    Real cos_DC;
    Real sin_N;
    Real cos_N;
    Real sin_LH;  ///< of the elevation's local hour angle
    Real sin_EL;  ///< of the elevation
};

/// At Greenwich sidereal time GS, in hours: the elevation, with the terms that it shares. The two
/// sines of the elevation are left 0.
Aspect Equatorial_Coordinates_to_Elevation_Conversion(const Equatorial& place,
                                                      const Observer& observer, Real GS,
                                                      Formulae formulae);

/// Adds the two sines that only the azimuth and what follows it need.
Aspect WithDirection(Aspect aspect);

/// The whole aspect at once.
inline Aspect AspectAt(const Equatorial& place, const Observer& observer, Real GS,
                       Formulae formulae) {
    return WithDirection(
        Equatorial_Coordinates_to_Elevation_Conversion(place, observer, GS, formulae));
}

/// From north through east, above 0 up to 2π; from an aspect with its direction.
Real Equatorial_Coordinates_to_Azimuth_Conversion(const Aspect& aspect, Formulae formulae);

/// The angle, -π to π, by which a body's north is turned against the site's vertical; from an
/// aspect with its direction.
Real Polarisation_offset(const Aspect& aspect, Formulae formulae);

}  // namespace zuv
