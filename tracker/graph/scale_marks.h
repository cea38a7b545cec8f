#pragma once

// Three pixels in the frame of the plot area, which carry a plot's scales into its file.

#include "tracker/graph/state.h"

namespace zuv::tracker {

void SetScaleCode(const GraphState& graph);

/// Takes the spans from the marks on the screen, and draws the axes for the kind of plot and the
/// scale that `graph` names.
void ReadScaleCode(GraphState& graph);

}  // namespace zuv::tracker
