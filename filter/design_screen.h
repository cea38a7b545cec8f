#pragma once

#include "filter/design.h"

namespace zuv::filter {

/// Draws the plan of the filter with its dimensions, on all rows but the last.
void ShowDesign(const Design& design);

}  // namespace zuv::filter
