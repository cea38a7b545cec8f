#pragma once

#include "astro/setup/planner_setup.h"

namespace zuv::planner {

/// The Y-factor calculator. It starts from the set-up's band and the home station's antenna gain.
void YNoise(const filedata& setup);

}  // namespace zuv::planner
