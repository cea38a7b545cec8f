#pragma once

// Positions along a rotator's travel, which grow steadily clockwise from one end to the other.
// A northern station's rotator turns through south, from 0 to 360 degrees; a southern station's
// turns through north, from -180 to 180.

#include "tracker/control/drive.h"

namespace zuv::tracker {

/// The elevation encoder has no hundreds. In degrees.
inline constexpr int kHighestEncoderElevation = 99;

/// No rotator runs on further than this past an end, so an encoder that says so is not believed.
inline constexpr int kEncoderOverrun = 10 * kOneDegree;

inline bool TurnsThroughNorth(const filedata& setup) { return setup.home.position.IsSouth(); }

Real AlongTravel(const filedata& setup, Real azimuth);

/// Where the antenna is, which may be a little beyond either end.
Real AntennaAlongTravel(const filedata& setup, const Drive& drive);

/// Notes whether the azimuth indicator has wrapped round since the previous call.
void FollowWinding(const filedata& setup, Drive& drive);

/// Whether the antenna is at or beyond the end stop that lies in `direction`.
bool IsAtEndStop(const filedata& setup, const Drive& drive, Direction direction);

}  // namespace zuv::tracker
