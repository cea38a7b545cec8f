#pragma once

#include "filter/design.h"

namespace zuv::filter {

/// Asks for the five inputs on a cleared screen, until they make a design.
Design AskForDesign();

}  // namespace zuv::filter
