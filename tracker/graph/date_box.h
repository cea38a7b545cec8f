#pragma once

// The corner of the plot area that says when a plot was made.

#include "platform/graphics/draw.h"

namespace zuv::tracker {

inline constexpr Rect kDateTimeBox{475, 5, 565, 35};

/// Fills the box from the machine's clock.
void ShowDateTime();

}  // namespace zuv::tracker
