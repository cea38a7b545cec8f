#pragma once

// The receiver scan: sweeps of the level as fast as the line allows, and the peak of each sweep.

#include <functional>
#include <string_view>

#include "tracker/graph/receiver.h"

namespace zuv::tracker {

/// Draws the two panels, the peaks above and the sweep below, with their scales.
void ScanScreen(std::string_view SourceName, Real SpeedFactor);

/// Sweeps until the upper panel is full, or a key is waiting at the end of a sweep. It calls
/// `track` first and then after every `ScanUpdateCount` sweeps, and ends when that returns false.
void Scan(Receiver& receiver, int ScanUpdateCount, const std::function<bool()>& track);

/// Asks in the lower panel for the number of sweeps between two tracking passes: 1 to 499.
int ScanInput();

}  // namespace zuv::tracker
