#pragma once

#include "tracker/targets.h"

namespace zuv::tracker {

/// Offers the bodies in the side column until the user chooses one or leaves. It leaves the column
/// and the target's name below the plot cleared.
void SourcePanel(TargetSelection& selection);

}  // namespace zuv::tracker
