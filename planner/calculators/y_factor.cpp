#include "planner/calculators/y_factor.h"

#include "astro/angles.h"

namespace zuv::planner {
namespace {

// Rounder than the budget calculator's, as suits the sources' figures below.
constexpr Real kBoltzmann = 1.4e-23;  // J/K
constexpr Real kAmbient = 290;        // K

// The shares of an antenna's noise that come through its side lobes and through its main beam.
constexpr Real kSideLobeWeight = 0.13;
constexpr Real kMainBeamWeight = 0.82;

/// A point source in front of a sky that shows T2 - S * θ^n kelvin in a beam of θ degrees.
struct Brightness {
    Real S;
    Real T2;
    Real n;
    Real F;  ///< flux density, W/m²/Hz
};

struct HotSky {
    std::string_view name;
    Brightness at144;
    Brightness at432;
};

/// In the order of `HotSource`.
constexpr HotSky kHotSkies[] = {
    {"Sagittarius", {0.7785, 2995, 1.905, 3.6e-23}, {0.293, 245, 1.686, 2.3e-23}},
    {"Cygnus", {0.000272, 1002, 3.851, 1.08e-22}, {2.288, 79, 0.3, 4.6e-23}},
    {"Cassiopeia", {0.07337, 789, 2.09, 1.11e-22}, {2.963, 77, 0.56, 4.7e-23}},
    {"Omega M17", {0.7785, 2890, 1.905, 3.6e-23}, {0.293, 179, 1.686, 2.3e-23}},
    {"Taurus", {3.165, 646, 0.9, 1.5e-23}, {446.3, 499, 0.0185, 1.2e-23}},
};

/// At 144 MHz it shows C1 + C2 * θ^m kelvin in a beam of θ degrees.
struct QuietSky {
    std::string_view name;
    Real C1;
    Real C2;
    Real m;
};

/// In the order of `QuietSource`.
constexpr QuietSky kQuietSkies[] = {
    {"Leo", 246, 0.0882, 1.677},
    {"Aquarius", 311, 0.0882, 1.678},
    {"Resistor", kAmbient, 0, 0},
};

constexpr Real kQuietSkyAt432 = 60;  // K

// The mean temperature of the sky in the side lobes, K.
constexpr Real kBackgroundAt144 = 400;
constexpr Real kBackgroundAt432 = 40;

Real Power(Real base, Real exponent) { return Exp(exponent * Ln(base)); }

Real PowerRatio(Real decibels) { return Exp(Ln(10) * decibels / 10); }

Real HotTemperature(const Measurement& measurement, Real gain, Real beam_width) {
    const bool at144 = measurement.f == TestFrequency::MHz144;
    const HotSky& sky = kHotSkies[static_cast<int>(measurement.hot)];
    const auto& [S, T2, n, F] = at144 ? sky.at144 : sky.at432;
    const Real Tb = at144 ? kBackgroundAt144 : kBackgroundAt432;

    const Real wavelength = Real(300) / static_cast<int>(measurement.f);
    const Real aperture = wavelength * wavelength * gain / (4 * kPi);
    return F * aperture / (2 * kBoltzmann) + kSideLobeWeight * (Tb + kAmbient) +
           kMainBeamWeight * (T2 - S * Power(beam_width, n));
}

Real QuietTemperature(const Measurement& measurement, Real beam_width) {
    if (measurement.f == TestFrequency::MHz432) return kQuietSkyAt432;
    const QuietSky& sky = kQuietSkies[static_cast<int>(measurement.quiet)];
    return sky.C1 + sky.C2 * Power(beam_width, sky.m);
}

}  // namespace

std::string_view NameOf(HotSource source) { return kHotSkies[static_cast<int>(source)].name; }

std::string_view NameOf(QuietSource source) { return kQuietSkies[static_cast<int>(source)].name; }

Real ReceiverTemperature(const Measurement& measurement) {
    const Real gain = PowerRatio(measurement.G);
    const Real y = PowerRatio(measurement.Y);
    const Real beam_width = RD * Power(4 * kPi / gain, 0.5);
    const Real Th = HotTemperature(measurement, gain, beam_width);
    const Real Tc = QuietTemperature(measurement, beam_width);
    return (Th - y * Tc) / (y - 1);
}

Real NoiseFigure(Real Tr) {
    constexpr Real kTenOverLn10 = 4.343;
    return kTenOverLn10 * Ln(1 + Tr / kAmbient);
}

}  // namespace zuv::planner
