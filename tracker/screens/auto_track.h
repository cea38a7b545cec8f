#pragma once

#include <optional>

#include "tracker/box/link.h"
#include "tracker/control/drive.h"
#include "tracker/targets.h"

namespace zuv::tracker {

/// The automatic tracking screen, until Esc. It leaves the motors stopped.
void AutoTrack(filedata& setup, BoxLink& link, Drive& drive, TargetSelection& target,
               std::optional<Station>& dx);

}  // namespace zuv::tracker
