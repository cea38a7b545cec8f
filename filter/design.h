#pragma once

// A four-pole interdigital band-pass filter: four quarter-wave rods side by side in a box, grounded
// alternately at its two long walls, with 50-ohm taps on the outer two. Frequencies are in MHz and
// lengths in millimetres.

#include <optional>

#include "real/real.h"

namespace zuv::filter {

struct Inputs {
    Real CentreFrequency;
    Real Bandwidth;    ///< at -3 dB
    Real Frequency40;  ///< where the response is 40 dB down, on either side of the centre
    Real RodDiameter;
    Real BoxDepth;  ///< inside
};

/// The filter is symmetrical, so each figure for rods 1 and 2 holds for rods 4 and 3 as well.
struct Design : Inputs {
    Real FractionalBandwidth;
    Real ShapeFactor;
    Real EndSpacing;  ///< from an end wall to the nearest rod
    Real Spacing12;   ///< between centres
    Real Spacing23;
    Real BoxWidth;  ///< inside, across the rods
    Real BoxLength;
    Real RodLength;
    Real TapHeight;  ///< above the rod's grounded end
};

/// For a bandwidth and a rod diameter above 0, and a box deeper than its rods are thick. Nothing
/// when the band is so wide that no point of a rod matches the line.
std::optional<Design> ComputeDesign(const Inputs& inputs);

enum class Verdict { NotValid, VeryCritical, Valid };

/// A design that lies exactly on the border between two verdicts gets neither.
std::optional<Verdict> VerdictOn(const Design& design);

}  // namespace zuv::filter
