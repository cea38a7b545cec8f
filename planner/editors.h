#pragma once

// The screens behind the General Setup menu's station, target and clock items.

#include <string>

#include "astro/setup/planner_setup.h"
#include "astro/sources.h"
#include "planner/dx_station.h"

namespace zuv::planner {

/// Edits the DX station while one is selected, and otherwise the home station. Y makes the edited
/// station the home station and saves the set-up.
void HomeChange(filedata& setup, DxStation& dx);

/// Lets one of the planner's nine targets be chosen; Esc keeps `source`.
void SourceChange(Source& source);

/// As the menu shows it, right-aligned in 11 columns: "       Moon".
std::string SourceName(Source source);

void TimeAdjust();

}  // namespace zuv::planner
