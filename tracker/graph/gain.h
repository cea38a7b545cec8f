#pragma once

#include "tracker/graph/state.h"

namespace zuv::tracker {

/// Reads the half-power widths of one or two patterns off the screen, marks them, and shows the
/// gain that they imply. It does so once for a plot, and only when a pattern is there.
void Calculate_Antennae_Gain(GraphState& graph);

}  // namespace zuv::tracker
