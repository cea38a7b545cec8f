#pragma once

// Plots kept as files in the current directory. Each command is a dialogue on the status line,
// which ends up reading "MANUAL TRACK"; the caller has stopped the drive.

#include "tracker/graph/state.h"

namespace zuv::tracker {

/// Stores the plot area, with its scale marks, under a name that the user types.
void SaveFile(const GraphState& graph);

/// These two list the plot files in place of the side column, and leave that column cleared.
/// Nothing of the plot or of `graph` changes unless a whole plot could be read.
void LoadFile(GraphState& graph);
void EraseFile();

}  // namespace zuv::tracker
