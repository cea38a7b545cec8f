#pragma once

// The digits of the large readouts. Nothing here draws, so the tracker's control works out its
// set-point by the same rounding that the readouts show.

#include <array>

#include "real/real.h"

namespace zuv {

/// An azimuth and the magnitude of an elevation in whole hundredths of a degree, and their digits.
struct Readout {
    Real AzReal;
    Real ElReal;
    std::array<int, 5> AI;  ///< hundreds of degrees down to hundredths
    std::array<int, 4> EI;  ///< tens of degrees down to hundredths
};

/// From hundredths of a degree. A negative azimuth shows as the same bearing within the circle,
/// and a value too large for its digits as all nines.
Readout AzElSearchConvertIndicator(Real AzIndReal, Real ElIndReal);

/// From degrees.
Readout AzElSearchConvert(Real AZ0, Real EL0);

}  // namespace zuv
