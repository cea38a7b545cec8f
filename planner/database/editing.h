#pragma once

// Adding, changing and deleting stations. Each shows the list, holds its dialogue on the prompt
// line and writes the file at once.

#include "astro/setup/planner_setup.h"
#include "planner/database/station_database.h"
#include "planner/dx_station.h"

namespace zuv::planner {

/// Typed in place of a record number to be changed, it opens the main base until the program ends.
inline constexpr int kAccessCode = ZUV_ACCESS_CODE;

/// A station given by its locator, with F3, also becomes the DX station.
void AddRecords(StationDatabase& database, DxStation& dx);

void ChangeRecords(StationDatabase& database, DxStation& dx, filedata& setup);
void DeleteRecords(StationDatabase& database, DxStation& dx, filedata& setup);

}  // namespace zuv::planner
