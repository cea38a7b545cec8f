#pragma once

#include "real/real.h"

namespace zuv {

inline constexpr Real TP = 2 * std::numbers::pi_v<long double>;
inline constexpr Real PT = std::numbers::pi_v<long double> / 2;
inline constexpr Real RD = 180 / std::numbers::pi_v<long double>;  ///< radians to degrees
inline constexpr Real DR = std::numbers::pi_v<long double> / 180;  ///< degrees to radians

/// The tracker has an arctangent and a solar orbit of its own. They differ from the planner's
/// only in the last places and where an angle comes out as exactly zero, so a call that took the
/// wrong ones would go unseen: every call names its program's.
enum class Formulae { Planner, Tracker };

inline Real TAN(Real x) { return Sin(x) / Cos(x); }

/// Radians as degrees, to 0.01.
inline Real FNA(Real x) { return Int(100 * RD * x + 0.5) / 100; }

/// The fraction of x above the whole number below it, 0 up to 1.
inline Real FNC(Real x) { return x - Floor(x); }

/// An angle reduced to 0 up to 2π.
inline Real FNB(Real x) { return TP * FNC(x / TP); }

/// x to 0.1.
inline Real FND(Real x) { return Int(10 * x + 0.5) / 10; }

/// The angle, -π to π, whose sine and cosine have the signs and the ratio of SI and CO.
Real ARC_TAN_Routine(Real SI, Real CO, Formulae formulae);

}  // namespace zuv
