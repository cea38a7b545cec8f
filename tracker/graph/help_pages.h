#pragma once

#include "astro/setup/settings.h"

namespace zuv::tracker {

/// Each page explains the function keys with one modifier.
enum class HelpPage { Plain, Shift, Ctrl, Alt };

/// Puts a page into the side column.
void GraphicHelpDesignations(HelpPage page, Mount mount);

}  // namespace zuv::tracker
