#pragma once

#include <memory>

#include "platform/front_end.h"

namespace zuv {

/// The text and graphics pages in a window; null where there is no graphical display.
std::unique_ptr<FrontEnd> OpenDesktopWindow(const char* title);

}  // namespace zuv
