#pragma once

#include <memory>

#include "platform/front_end.h"

namespace zuv {

/// The text page on the terminal at standard output; null when that is no terminal.
std::unique_ptr<FrontEnd> OpenTerminal();

}  // namespace zuv
