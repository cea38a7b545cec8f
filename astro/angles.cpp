/*
 * Recovers an angle from its sine and cosine by dividing the smaller magnitude by the larger, then
 * restores the quadrant from their signs.
 */
#include "astro/angles.h"

namespace zuv {

Real ARC_TAN_Routine(Real SI, Real CO, Formulae formulae) {
    if (formulae == Formulae::Tracker) {
        if (SI == 0) SI = 1e-14;
        if (CO == 0) CO = 1e-14;
    } else if (SI == 0 && CO == 0) {
        SI = 1e-5;
    }
    const Real a = Abs(SI);
    const Real c = Abs(CO);
    Real TH = a > c ? PT - ArcTan(c / a) : ArcTan(a / c);
    if (CO < 0) TH = kPi - TH;
    return SI < 0 ? -TH : TH;
}

}  // namespace zuv
