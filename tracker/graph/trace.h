#pragma once

// Reading Morse out of a plot of level against time.

#include <string_view>

#include "real/real.h"
#include "tracker/graph/state.h"

namespace zuv::tracker {

/// Holds the trace while it is processed: column and row of each point, as 16-bit integers.
inline constexpr std::string_view kTraceFile = "TestData.DAT";

/// Lifts the light green trace off the plot area and lets the user square it at a threshold and
/// listen to it, until Esc. The caller restores the side column.
void ProcessTrace(GraphState& graph, Real SpeedFactor);

}  // namespace zuv::tracker
