#pragma once

// The rules by which the antenna is brought to a point and left to rest there.

#include "tracker/control/motors.h"

namespace zuv::tracker {

/// The hysteresis bands in hundredths of a degree: the grain of the sensing times each factor.
AzEl SelectAccuracy(const filedata& setup);

/// How many bands an analog axis has to be off before a motor starts, for the last bit of an A/D
/// reading flickers. Graph Track waits longer, since each start would also draw a stray sample.
inline constexpr Real kTrackingAnalogStartFactor = 1.5;
inline constexpr Real kGraphAnalogStartFactor = 2;

struct Aim {
    AzEl point;
    AzEl band;  ///< a motor stops within this of the point
    /// A motor starts beyond this many bands, but for an upward start, which needs only one.
    Real start_factor = 1;
};

/// The motor that would bring an axis nearer, if it is far enough off to start one.
std::optional<Direction> ElevationStart(const Drive& drive, const Aim& aim);
std::optional<Direction> AzimuthStart(const filedata& setup, const Drive& drive, const Aim& aim);

/// One decision for one axis: stop within the band, start or reverse beyond the start threshold.
void SteerElevation(const Drive& drive, Motors& motors, const Aim& aim);
void SteerAzimuth(const filedata& setup, const Drive& drive, Motors& motors, const Aim& aim);

/// Both axes are within their bands and no motor runs.
bool IsSettled(const filedata& setup, const Drive& drive, const Aim& aim);

/// A settled antenna is held still for the drive update period.
void BeginRest(Drive& drive);
bool IsResting(const filedata& setup, const Drive& drive);

/// The drive decisions of the text screen: follow the target while it is above the horizon.
void TrackingLock(const filedata& setup, Drive& drive, Motors& motors);

}  // namespace zuv::tracker
