#pragma once

// What the user is told when a set-up file or the sky table cannot be read or saved.

#include <string_view>

#include "platform/files.h"

namespace zuv {

/// End the program as a failure, after three seconds.
[[noreturn]] void FailMissingFile(std::string_view name);
[[noreturn]] void FailFaultyFile(std::string_view name);

/// The last complete record of a file without which the program cannot go on.
Bytes LoadRecord(std::string_view name, std::size_t record_size);

/// Replaces the file whole. A failure is said on the screen and leaves the old file as it was.
bool SaveRecord(std::string_view name, const Bytes& record);

}  // namespace zuv
