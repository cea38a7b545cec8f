#pragma once

#include "console/menu.h"
#include "tracker/control/drive.h"

namespace zuv::tracker {

/// The tracker's bar, as yet without its items. It says when `drive` is in the demonstration mode.
MenuBar DefineBarMenu(const Drive& drive);

}  // namespace zuv::tracker
