/*
 * Turns degrees, minutes and seconds into signed radians, north and east positive.
 */
#include "astro/station.h"

namespace zuv {
namespace {

Real Radians(Real degrees, Real minutes, Real seconds, bool negative) {
    const Real angle = (degrees + minutes / 60 + seconds / 3600) * DR;
    // The sign goes on last, so that 0 degrees 30 minutes south still gives -0.5 degrees.
    return negative ? -angle : angle;
}

}  // namespace

Site SiteOf(const Coordinates& position) {
    return {Radians(position.LAD, position.LAM, position.Lase, position.IsSouth()),
            Radians(position.LOD, position.LOM, position.Lose, position.IsWest())};
}

}  // namespace zuv
