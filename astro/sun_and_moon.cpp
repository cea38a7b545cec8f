/*
 * Works out where the Sun and the Moon stand from an elliptical orbit and a short series of sine
 * terms. The Moon's mean anomaly from `Moon_Position` feeds the distance, and that distance feeds
 * the radial velocity, so the calls follow that order. Nothing is kept between calls.
 */
#include "astro/sun_and_moon.h"

namespace zuv {
namespace {

constexpr Real kEarthEccentricity = 0.016718;
constexpr Real kSunPerigee = 4.932237686;

/// The largest term of the Moon's equation of the centre.
constexpr Real kEquationOfCentre = 0.10976;
// Near 6378 / 384401, the Earth's radius over the Moon's mean distance, in radians.
constexpr Real kMeanParallax = 0.0166;
constexpr Real kEarthRadius = 6378;     // km
constexpr Real kMoonDistance = 384401;  // km

/// Kepler's equation by Newton's method, which needs two steps for an orbit this round.
Real EccentricAnomaly(Real MS, Real tolerance) {
    constexpr int kMostSteps = 10;
    Real E = MS;
    for (int step = 0; step < kMostSteps; ++step) {
        const Real error = E - kEarthEccentricity * Sin(E) - MS;
        if (Abs(error) < tolerance) break;
        // The divisor is the derivative of the error; with this small eccentricity it stays
        // between 0.983 and 1.017, never near zero.
        E -= error / (1 - kEarthEccentricity * Cos(E));
    }
    return E;
}

}  // namespace

Ecliptic Sun_Position(Real D, Formulae formulae) {
    const bool tracker = formulae == Formulae::Tracker;
    const Real MS = TP * FNC(D / 365.2442 - 0.010452395);
    const Real E = EccentricAnomaly(MS, tracker ? 1e-6 : 1e-7);
    // The root is about 1.01686 too, so the two choices differ only in the digits beyond.
    const Real stretch =
        tracker ? 1.01686 : Sqrt((1 + kEarthEccentricity) / (1 - kEarthEccentricity));
    return {2 * ArcTan(stretch * TAN(E / 2)) + kSunPerigee, 0};
}

LunarPosition Moon_Position(Real D) {
    const Real L = FNB(D * 0.229971506 + 1.134193);      // mean longitude
    const Real M = FNB(D * 0.228027135 + 1.319238);      // mean anomaly
    const Real Ms = FNB(D * 0.01720196977 + 6.217512);   // the Sun's mean anomaly
    const Real G = 2 * FNB(D * 0.212768711 + 2.550677);  // twice the mean elongation
    const Real F = FNB(D * 0.230895723 + 4.7652214);     // argument of latitude
    const Real variation = Sin(G);
    const Real centre = Sin(M);
    const Real evection = Sin(M - G);

    Real EW = 0.01148 * variation + L + kEquationOfCentre * centre - 0.022235 * evection;
    EW = EW - 0.003246 * Sin(Ms) + 0.003735 * Sin(2 * M) - 0.0019897 * Sin(2 * F);
    EW = EW - 0.0010297 * Sin(2 * M - G) - 0.0009948 * Sin(M + Ms - G);
    const Real u = 0.011507 * variation + F + 0.10873924 * centre - 0.0222006 * evection;
    return {{EW, 0.0897797 * Sin(u) - 0.002548 * Sin(F - G)}, M};
}

Parallax Moon_Distance_and_Parallax_correction(Real MM, Real EL) {
    // Gives about 0.945 at perigee, where MM is 0, and 1.055 at apogee.
    const Real RO = 0.996986 / (1 + 0.0549 * Cos(MM + kEquationOfCentre * Sin(MM)));
    // Lowers the Moon by about 0.95 degrees on the horizon and by nothing overhead.
    return {RO, EL - Cos(EL) * kMeanParallax / RO};
}

Real Moon_Radial_Velocity(Real MM, Real RO, const Aspect& aspect) {
    const Real true_anomaly = MM + kEquationOfCentre * Sin(MM);
    const Real from_orbit =
        0.01255 * RO * RO * Sin(true_anomaly) * (1 + kEquationOfCentre * Cos(MM)) * 4449;
    // The law of cosines with the squared Earth radius left out, which matters little: overhead
    // the slant is 377,969 km instead of 378,023.
    const Real slant =
        Sqrt(kMoonDistance * kMoonDistance - 2 * kMoonDistance * kEarthRadius * aspect.sin_EL);
    const Real from_rotation =
        (kEarthRadius * kMoonDistance) * (aspect.cos_DC * aspect.cos_N * aspect.sin_LH) / slant;
    return from_rotation * 0.0753125 + from_orbit;
}

}  // namespace zuv
