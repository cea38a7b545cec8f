/*
 * Carries a body's place from the ecliptic to the equator and on to one station's sky. The
 * elevation step fills an Aspect with the sines and cosines that later steps reuse. WithDirection
 * must run before the azimuth or the polarisation offset is taken, because both read sines that
 * are 0 until then. The chosen Formulae passes through to the arctangent.
 */
#include "astro/coordinates.h"

#include <algorithm>

namespace zuv {
namespace {

// The cosine and sine of the obliquity of the ecliptic.
constexpr Real C1 = 0.91746406;
constexpr Real S1 = 0.397818675;

Real ArcSine(Real SI, Formulae formulae) {
    // Rounding can carry a sine a hair beyond 1.
    return ARC_TAN_Routine(SI, Sqrt(std::max<Real>(1 - SI * SI, 0)), formulae);
}

// An angle of exactly 0 becomes 2π, and -π/2 becomes 3π/2.
Real AboveZero(Real angle) { return angle <= 0 ? angle + TP : angle; }

}  // namespace

Equatorial Ecliptic_to_Equatorial_Conversion(const Ecliptic& place, Formulae formulae) {
    const auto [EW, EN] = place;
    const Real sin_EW = Sin(EW);
    const Real sin_EN = Sin(EN);
    const Real cos_EN = Cos(EN);
    // The first pair is divided through by cos_EN, which keeps its signs only while the latitude
    // lies within a quarter turn of 0.
    return {AboveZero(ARC_TAN_Routine(sin_EW * C1 - sin_EN / cos_EN * S1, Cos(EW), formulae)),
            ArcSine(sin_EN * C1 + cos_EN * S1 * sin_EW, formulae)};
}

Observer::Observer(const Site& site) : site_(site), sin_N_(Sin(site.N)), cos_N_(Cos(site.N)) {}

Aspect Equatorial_Coordinates_to_Elevation_Conversion(const Equatorial& place,
                                                      const Observer& observer, Real GS,
                                                      Formulae formulae) {
    // Both terms are in turns: 6 hours less half a turn is -0.25, which FNC makes 0.75, or 3π/2.
    const Real GH = FNC(GS / 24 - place.RA / TP) * TP;
    const Real LH = GH + observer.At().E;
    Aspect aspect{.sin_DC = Sin(place.DC),
                  .cos_DC = Cos(place.DC),
                  .sin_N = observer.SinN(),
                  .cos_N = observer.CosN()};
    const Real SI = Cos(LH) * aspect.cos_DC * aspect.cos_N + aspect.sin_DC * aspect.sin_N;
    aspect.elevation = {GH, LH, ArcSine(SI, formulae)};
    return aspect;
}

Aspect WithDirection(Aspect aspect) {
    aspect.sin_LH = Sin(aspect.elevation.LH);
    aspect.sin_EL = Sin(aspect.elevation.EL);
    return aspect;
}

Real Equatorial_Coordinates_to_Azimuth_Conversion(const Aspect& aspect, Formulae formulae) {
    // Both arguments carry the factor cos N · cos EL, which cancels in the ratio, so nothing is
    // divided by a cosine near the zenith or a pole.
    return AboveZero(ARC_TAN_Routine(-aspect.sin_LH * aspect.cos_DC * aspect.cos_N,
                                     aspect.sin_DC - aspect.sin_N * aspect.sin_EL, formulae));
}

Real Polarisation_offset(const Aspect& aspect, Formulae formulae) {
    return ARC_TAN_Routine(aspect.sin_LH * aspect.cos_DC * aspect.cos_N,
                           aspect.sin_N - aspect.sin_DC * aspect.sin_EL, formulae);
}

}  // namespace zuv
