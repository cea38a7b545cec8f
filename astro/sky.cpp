/*
 * Chains the astronomical formulae into sightings: a moment gives a body's place, the place and a
 * site give its aspect, and the aspect gives the direction. The place does not depend on the site,
 * so one can serve several stations. Pairs of Moon sightings then yield the Doppler shift and the
 * polarisation offset.
 */
#include "astro/sky.h"

namespace zuv {
namespace {

constexpr Real kSpeedOfLight = 300'000'000;

}  // namespace

Equatorial SunAt(const Moment& moment, Formulae formulae) {
    return Ecliptic_to_Equatorial_Conversion(Sun_Position(moment.D, formulae), formulae);
}

Sighting Sight(const Equatorial& place, const Aspect& aspect, Formulae formulae) {
    const Elevation& elevation = aspect.elevation;
    return {Equatorial_Coordinates_to_Azimuth_Conversion(aspect, formulae), elevation.EL,
            elevation.GH, place.RA, place.DC};
}

Sighting Sight(const Equatorial& place, const Site& site, const Moment& moment, Formulae formulae) {
    return Sight(place, AspectAt(place, Observer(site), moment.GS, formulae), formulae);
}

MoonPlace MoonAt(const Moment& moment, Formulae formulae) {
    const auto [place, MM] = Moon_Position(moment.D);
    return {Ecliptic_to_Equatorial_Conversion(place, formulae), MM};
}

MoonSighting SightMoon(const MoonPlace& moon, const Aspect& aspect, Formulae formulae) {
    const Elevation& elevation = aspect.elevation;
    // Parallax starts from the uncorrected elevation and also gives RO, which the velocity below
    // needs; CE then takes the elevation's place in the sighting.
    const auto [RO, CE] = Moon_Distance_and_Parallax_correction(moon.MM, elevation.EL);
    return {{Equatorial_Coordinates_to_Azimuth_Conversion(aspect, formulae), CE, elevation.GH,
             moon.RA, moon.DC},
            RO,
            Moon_Radial_Velocity(moon.MM, RO, aspect),
            Polarisation_offset(aspect, formulae)};
}

MoonSighting SightMoon(const MoonPlace& moon, const Site& site, const Moment& moment,
                       Formulae formulae) {
    return SightMoon(moon, AspectAt(moon, Observer(site), moment.GS, formulae), formulae);
}

Real DopplerShift(const MoonSighting& from, const MoonSighting& to, Real BAND) {
    // At BAND -144e6, two stations that each see the Moon recede at 300 m/s give 600 * -144e6 /
    // 3e8 = -288 Hz.
    return (from.DV + to.DV) * BAND / kSpeedOfLight;
}

Real SpatialOffset(const MoonSighting& home, const MoonSighting& dx) {
    Real offset = FNA(home.PO - dx.PO);
    if (offset < 0) offset += 360;
    if (offset > 270) return offset - 360;
    // Polarisation repeats every 180 degrees: 260 becomes 80, 300 becomes -60, and 270 becomes 90.
    return offset > 90 ? offset - 180 : offset;
}

}  // namespace zuv
