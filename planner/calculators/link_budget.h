#pragma once

// The signal-to-noise ratio of a path by way of the Moon.

#include <optional>

#include "astro/setup/planner_setup.h"

namespace zuv::planner {

struct MoonPath {
    Real Path_Loss;  ///< dB, at perigee
    Real Ta;         ///< the sky's temperature, K
};

/// Nothing for a number that is no band.
std::optional<MoonPath> MoonPathOn(Band band);

/// Of the receiver, its feed and the sky together, in kelvin.
Real SystemTemperature(const Equipment& receiver, const MoonPath& path);

/// In dB; for an echo both ends are the same. Nothing unless the output, the bandwidth and the
/// system temperature are all above 0.
std::optional<Real> SignalToNoise(const Equipment& sender, const Equipment& receiver,
                                  const MoonPath& path);

/// In dBi, from the -3 dB beam widths in degrees, which are above 0.
Real GainOfBeam(Real e_plane, Real h_plane);

/// The width in degrees of the round beam that has this gain.
Real BeamWidthFor(Real Ant_Gain);

}  // namespace zuv::planner
