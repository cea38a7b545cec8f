#pragma once

#include "tracker/box/link.h"
#include "tracker/control/drive.h"
#include "tracker/graph/state.h"
#include "tracker/targets.h"

namespace zuv::tracker {

/// Graph Track, until Esc or until the interface box falls silent. It leaves the motors stopped,
/// and on a display without graphics it does nothing else.
void GraphRoutines(filedata& setup, BoxLink& link, Drive& drive, TargetSelection& target,
                   GraphState& graph, Real SpeedFactor);

}  // namespace zuv::tracker
