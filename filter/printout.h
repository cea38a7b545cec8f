#pragma once

#include "filter/design.h"

namespace zuv::filter {

/// Prints the dimensions; false when the printer refuses them.
[[nodiscard]] bool PrintDesign(const Design& design);

}  // namespace zuv::filter
