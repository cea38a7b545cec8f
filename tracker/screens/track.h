#pragma once

#include <optional>

#include "tracker/setup.h"
#include "tracker/targets.h"

namespace zuv::tracker {

/// The real-time display, until Esc; it sends nothing to the antenna. The Home key ends it too, and
/// switches on the demonstration mode, with its simulated pulses, for the rest of the run.
void Track(filedata& setup, TargetSelection& selection, std::optional<Station>& dx, bool& Demo,
           bool& InternalPulses);

}  // namespace zuv::tracker
