#pragma once

#include "astro/setup/planner_setup.h"
#include "astro/sources.h"
#include "planner/database/station_database.h"
#include "planner/dx_station.h"

namespace zuv::planner {

/// The real-time display, until Esc. Its keys choose another target or another DX station.
void Track(filedata& setup, Source& source, DxStation& dx, StationDatabase& database);

}  // namespace zuv::planner
