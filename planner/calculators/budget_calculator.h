#pragma once

#include "astro/setup/planner_setup.h"

namespace zuv::planner {

/// The link-budget calculator. It edits both stations' equipment, the band and the beam width in
/// place, and F2 saves the whole set-up.
void ZUV_Calc(filedata& setup);

}  // namespace zuv::planner
