#pragma once

#include "astro/station.h"
#include "planner/dx_station.h"

namespace zuv::planner {

/// The grid and distance calculator. It opens on the selected DX station and works on a copy of its
/// position; all that it changes is `DXSelected`, which it clears on closing.
void Distance(const Station& home, DxStation& dx);

}  // namespace zuv::planner
