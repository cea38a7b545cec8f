#pragma once

// Taking a station from the database, by its call or its record number.

#include "astro/setup/planner_setup.h"
#include "planner/database/station_database.h"
#include "planner/dx_station.h"

namespace zuv::planner {

// At each of these prompts F4 reads the set-up file again, and drops what has not been saved.

/// Show the list and ask until a station is found, or a key leaves the prompt.
void SelectDXforDX(StationDatabase& database, DxStation& dx, filedata& setup);
void SelectDXforHOME(StationDatabase& database, DxStation& dx, filedata& setup);

/// Asks for the DX station in a small box on the real-time display. PgUp and PgDn bring up the
/// list, so the caller draws its whole screen anew afterwards.
void SelectDXinBox(StationDatabase& database, DxStation& dx, filedata& setup);

}  // namespace zuv::planner
