#pragma once

// The tracker's station, DX locator and clock editors.

#include <optional>

#include "tracker/setup.h"

namespace zuv::tracker {

/// Edits the home station; Y saves the set-up.
void HomeChange(filedata& setup);

/// The automatic tracking screen's entry of a DX locator, which becomes the station's call. Esc
/// leaves `dx` as it was.
void DxLocatorChange(std::optional<Station>& dx);

void TimeAdjust();

}  // namespace zuv::tracker
