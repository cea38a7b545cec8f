#include "filter/design.h"

namespace zuv::filter {
namespace {

// The couplings and the external Q of four poles, for a fractional bandwidth of 1.
constexpr Real kOuterCoupling = 0.84;
constexpr Real kInnerCoupling = 0.542;
constexpr Real kExternalQ = 0.766;

constexpr Real kLineImpedance = 50;  // ohms

// The fractional bandwidths between which the formulas hold and the filter can be built.
constexpr Real kNarrowest = 0.01;
constexpr Real kWidest = 0.1;

Real SpacingFor(Real coupling, const Inputs& inputs) {
    return (inputs.RodDiameter / inputs.BoxDepth * 0.91 - Log10(coupling) - 0.048) *
           (inputs.BoxDepth / 1.37);
}

/// In electrical degrees above the grounded end.
std::optional<Real> TapAngleFor(Real ExternalQ, const Inputs& inputs) {
    const Real RodImpedance = 138 * Log10(1.25 * inputs.BoxDepth / inputs.RodDiameter);
    const Real sine = Sqrt(kLineImpedance * kPi / (4 * RodImpedance * ExternalQ));
    if (sine >= 1) return std::nullopt;
    return ArcTan(sine / Sqrt(1 - sine * sine)) / (kPi / 180);
}

}  // namespace

std::optional<Design> ComputeDesign(const Inputs& inputs) {
    Design design{inputs};
    design.FractionalBandwidth = 2 * inputs.Bandwidth / inputs.CentreFrequency;
    design.ShapeFactor = Abs(inputs.CentreFrequency - inputs.Frequency40) / inputs.Bandwidth;

    design.EndSpacing = 0.7 * inputs.BoxDepth;
    design.Spacing12 = SpacingFor(kOuterCoupling * design.FractionalBandwidth, inputs);
    design.Spacing23 = SpacingFor(kInnerCoupling * design.FractionalBandwidth, inputs);
    design.BoxWidth = design.EndSpacing + design.Spacing12 + design.Spacing23 + design.Spacing12 +
                      design.EndSpacing;

    // The box is a quarter wave long, and a rod 95% of that.
    const Real wavelength_in_metres = 300 / inputs.CentreFrequency;
    design.BoxLength = wavelength_in_metres * 1000 / 4;
    design.RodLength = wavelength_in_metres * 950 / 4;

    const std::optional<Real> TapAngle =
        TapAngleFor(kExternalQ / design.FractionalBandwidth, inputs);
    if (!TapAngle) return std::nullopt;
    design.TapHeight = design.BoxLength / 90 * *TapAngle;
    return design;
}

std::optional<Verdict> VerdictOn(const Design& design) {
    const Real width = design.FractionalBandwidth;
    if (width > kWidest) return Verdict::NotValid;
    if (width < kNarrowest) return Verdict::VeryCritical;
    if (width > kNarrowest && width < kWidest) return Verdict::Valid;
    return std::nullopt;
}

}  // namespace zuv::filter
