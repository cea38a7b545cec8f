#pragma once

#include "astro/station.h"

namespace zuv {

struct Geodesic {
    Real DiDX;  ///< km, along the ellipse in which the plane of both places cuts the Earth
    Real DiAZ;  ///< radians from north through east, 0 up to 2π; without meaning for one place
};

Geodesic GeodesicBetween(const Coordinates& from, const Coordinates& to);

}  // namespace zuv
