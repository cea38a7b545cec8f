#pragma once

#include <optional>

#include "tracker/control/drive.h"
#include "tracker/setup.h"
#include "tracker/targets.h"

namespace zuv::tracker {

/// The real-time display, until Esc; it sends nothing to the antenna. The Home key ends it too, and
/// switches on the demonstration mode for the rest of the run.
void Track(filedata& setup, TargetSelection& selection, std::optional<Station>& dx, Drive& drive);

}  // namespace zuv::tracker
