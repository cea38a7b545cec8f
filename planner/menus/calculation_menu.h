#pragma once

#include "astro/sources.h"
#include "console/menu.h"
#include "planner/database/station_database.h"
#include "planner/tables/tables.h"

namespace zuv::planner {

/// The Calculations pull-down. Its items work on the arguments for as long as it lives.
MenuType DefineCalculationMenu(filedata& setup, Source& source, DxStation& dx,
                               StationDatabase& database, TableMemory& tables);

}  // namespace zuv::planner
