#pragma once

#include "tracker/setup.h"
#include "tracker/targets.h"

namespace zuv::tracker {

/// Lists the targets with their live positions until the user chooses one or leaves. The list
/// stays on the screen, with the cursor hidden; the caller works out its target anew afterwards.
void SourceChange(TargetSelection& selection, const filedata& setup);

}  // namespace zuv::tracker
