#pragma once

// What the files and the save share.

#include "platform/files.h"

namespace zuv {

/// Whether `error` says that the drive has gone: a medium taken out, a device unplugged, a share
/// that is no longer there, a network or FUSE disk whose server is no longer connected.
bool DriveIsGone(int error);

/// The result of a removal or a save that failed for the system's error number `error`.
IoResult WriteError(int error);

}  // namespace zuv
