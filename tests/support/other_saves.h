#pragma once

// What other processes leave beside a file that the programs save.

#include <sys/types.h>

#include <filesystem>

#include "platform/file_descriptor.h"

namespace zuv::test {

/// The process id of a child that has ended, which no process holds now.
pid_t GonePid();

/// The temporary of a save in progress elsewhere, whatever process number its name gives: the
/// file, and the lock that its writer holds on it for as long as the object lives.
class LiveSave {
public:
    explicit LiveSave(const std::filesystem::path& temporary);

private:
    FileDescriptor file_;
};

/// A save in place of `file` in progress elsewhere: the lock that its writer holds on the file
/// itself for as long as the object lives.
class SaveInPlace {
public:
    explicit SaveInPlace(const std::filesystem::path& file);

private:
    FileDescriptor file_;
};

}  // namespace zuv::test
