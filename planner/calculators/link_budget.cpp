/*
 * Works out how strong a signal returns from the Moon against the receiver's noise. Losses and
 * gains are added in decibels, while noise is added in kelvin and converted at the end.
 * `SignalToNoise` gets its noise from `SystemTemperature`, and its path from the caller, who takes
 * it from `MoonPathOn`.
 */
#include "planner/calculators/link_budget.h"

namespace zuv::planner {
namespace {

constexpr Real kBoltzmann = 1.38e-23;  // J/K
constexpr Real kAmbient = 290;         // K

/// A practical antenna's gain times its two beam widths in degrees.
constexpr Real kGainBeamProduct = 32027;

Real Decibels(Real ratio) { return 10 * Log10(ratio); }

Real PowerRatio(Real decibels) {
    constexpr Real kTenthOfLn10 = 0.2302585;
    // Raises 10 to a tenth of the decibels by way of e: 3 dB gives e^0.69, about 2.
    return Exp(decibels * kTenthOfLn10);
}

}  // namespace

std::optional<MoonPath> MoonPathOn(Band band) {
    switch (band) {
        case Band::MHz50: return MoonPath{242.0, 2200};
        case Band::MHz144: return MoonPath{251.5, 290};
        case Band::MHz432: return MoonPath{261.0, 50};
        case Band::MHz1296: return MoonPath{270.5, 50};
        case Band::MHz2304: return MoonPath{275.5, 50};
        case Band::MHz3300: return MoonPath{278.6, 50};
        case Band::MHz5600: return MoonPath{283.3, 50};
        case Band::MHz10000: return MoonPath{288.3, 50};
        case Band::MHz24000: return MoonPath{295.9, 50};
    }
    return std::nullopt;
}

Real SystemTemperature(const Equipment& receiver, const MoonPath& path) {
    const Real Tr = (PowerRatio(receiver.Rx_NF) - 1) * kAmbient;
    const Real Rx_F = PowerRatio(receiver.Rx_Feed);
    // A lossy feed counts twice: it multiplies the receiver's noise and adds its own. A 3 dB noise
    // figure, a 1 dB feed and a 50 K sky give about 363 + 75 + 50 = 488 K.
    return Rx_F * Tr + ((Rx_F - 1) * kAmbient + path.Ta);
}

std::optional<Real> SignalToNoise(const Equipment& sender, const Equipment& receiver,
                                  const MoonPath& path) {
    const Real Ts = SystemTemperature(receiver, path);
    const Real noise_watts = kBoltzmann * receiver.Rx_BW * Ts;
    // Keeps zero and negative numbers away from the logarithm below.
    const bool has_noise = Ts > 0 && Ts < Real::kLargest && noise_watts > 0;
    if (sender.Tx_Output <= 0 || !has_noise) return std::nullopt;

    const Real DBW = Decibels(sender.Tx_Output);
    const Real Pn = Decibels(noise_watts);
    return DBW - sender.Tx_Feed + sender.Ant_Gain - path.Path_Loss + receiver.Ant_Gain - Pn;
}

Real GainOfBeam(Real e_plane, Real h_plane) {
    return Decibels(kGainBeamProduct / (e_plane * h_plane));
}

// Undoes `GainOfBeam` for two equal widths, hence the square root.
Real BeamWidthFor(Real Ant_Gain) { return Sqrt(kGainBeamProduct / PowerRatio(Ant_Gain)); }

}  // namespace zuv::planner
