#include "astro/geodesic.h"

#include <algorithm>

namespace zuv {
namespace {

// The Earth's semi-axes in km, and the square of their ratio.
constexpr Real DiAA = 6378.16;
constexpr Real DiBB = 6356.77;
constexpr Real DiBA = (DiBB * DiBB) / (DiAA * DiAA);

/// The pass has an arctangent step of its own, which is the planner's in both programs.
Real Arctangent(Real SI, Real CO) { return ARC_TAN_Routine(SI, CO, Formulae::Planner); }

/// An exact zero would leave the great circle along the equator without an inclination.
Site OffTheAxes(const Coordinates& position) {
    constexpr Real kHair = 1e-11;
    Site site = SiteOf(position);
    if (site.N == 0) site.N = position.IsSouth() ? -kHair : kHair;
    if (site.E == 0) site.E = position.IsWest() ? -kHair : kHair;
    return site;
}

/// The angle in the same quadrant whose tangent is `factor` times that of `angle`.
Real Stretched(Real angle, Real factor) { return Arctangent(factor * Sin(angle), Cos(angle)); }

/// The sine for a cosine, or the reverse, even where rounding has carried it beyond 1.
Real Complement(Real x) { return Sqrt(Abs(1 - x * x)); }

/// The length in km of the arc that spans `DiCA` at the Earth's centre, from the geocentric
/// latitude `DiN1` up to `DiN2`.
Real ArcLength(Real DiN1, Real DiN2, Real DiCA) {
    // From the great circle's northward crossing of the equator to the lower place.
    const Real DiXI = Arctangent(Sin(DiN1) * Sin(DiCA), Sin(DiN2) - Cos(DiCA) * Sin(DiN1));
    const Real DiT1 = Sin(DiXI);
    const Real DiT2 = Sin(DiXI + DiCA);
    const Real sin_inclination = Abs(DiT1) > Abs(DiT2) ? Sin(DiN1) / DiT1 : Sin(DiN2) / DiT2;
    const Real DiAL = Arctangent(sin_inclination, (DiBB / DiAA) * Complement(sin_inclination));

    // The section's squared eccentricity, and the eccentric anomalies of the two places on it.
    const Real DiEP = Sin(DiAL) * Sin(DiAL) * (1 - DiBA);
    const Real DiF = 1 / Sqrt(1 - DiEP);
    const Real DiA1 = Stretched(DiXI, DiF);
    Real DiA2 = Stretched(DiXI + DiCA, DiF);
    // Between antipodes, or two places at a pole, rounding can carry the far end past π.
    if (DiA2 - DiA1 < DiCA - kPi) DiA2 += TP;
    return ((DiA2 - DiA1) * (1 - DiEP / 4) - (Sin(DiA2 + DiA2) - Sin(DiA1 + DiA1)) * DiEP / 8) *
           DiAA;
}

}  // namespace

Geodesic GeodesicBetween(const Coordinates& from, const Coordinates& to) {
    const auto [DiHN, DiHE] = OffTheAxes(from);
    const auto [DiN, DiE] = OffTheAxes(to);
    const Real DiN1 = Stretched(DiHN, DiBA);
    const Real DiN2 = Stretched(DiN, DiBA);

    const Real cos_CA = Cos(DiHE - DiE) * Cos(DiN1) * Cos(DiN2) + Sin(DiN1) * Sin(DiN2);
    const Real DiCA = Arctangent(Complement(cos_CA), cos_CA);
    const Real DiAZ =
        Arctangent(Sin(DiE - DiHE) * Cos(DiN2) * Cos(DiN1), Sin(DiN2) - Sin(DiN1) * Cos(DiCA));
    return {ArcLength(std::min(DiN1, DiN2), std::max(DiN1, DiN2), DiCA),
            DiAZ < 0 ? DiAZ + TP : DiAZ};
}

}  // namespace zuv
