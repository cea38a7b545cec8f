#pragma once

// What the files and the save share.

#include "platform/files.h"

namespace zuv {

/// The result of a removal or a save that failed for the system's error number `error`.
IoResult WriteError(int error);

}  // namespace zuv
