#pragma once

// Files of the current directory. Names are found whatever their case, since people bring their
// files from DOS disks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

using Bytes = std::vector<std::uint8_t>;

enum class IoResult {
    Ok = 0,
    NotFound = 2,  ///< or not to be opened
    ReadFault = 100,
    WriteFault = 101,  ///< a full disk, mostly
    WriteProtected = 150,
    NotReady = 152,
};

struct FileContents {
    IoResult result = IoResult::Ok;
    Bytes bytes;
};

/// The spelling under which the directory holds `name`; `name` itself when it holds none.
std::string HostName(std::string_view name);

/// Reads a file from its start, up to `limit` bytes.
FileContents ReadFile(std::string_view name, std::size_t limit);

/// Reads the last complete record of a file; a file without one is a read fault.
FileContents ReadLastRecord(std::string_view name, std::size_t record_size);

/// The one way to save: writes beside the file, flushes and renames, so that a failure or a kill
/// at any moment leaves the old file or the new one. The file keeps its owner, group, mode, access
/// list, other extended attributes and the flags that `chattr` sets. One that cannot be replaced
/// so is written in place, as editors do: one with other names, one whose owner, attributes or
/// flags this process cannot give a new file, one in a folder that it may not write or whose names
/// it may not remove, one that the host refuses to rename over (a file that is a mount point of
/// its own) and one with no room beside it for a second copy. A disk that fails, or has gone, and
/// any other cause fail the save with the file untouched, since writing it in place would then
/// tear it. Room for the growth is made first and a failure puts the old bytes and length back,
/// so a failed save leaves the file as it was; only where renaming was impossible could a kill in
/// the middle of the write leave part of each.
/// Saves in place of one file, by several programs at once, take turns, so that each is whole; one
/// that waits for another for longer than a save takes gives up, as a drive that is not ready.
/// What killed saves of the same file left beside it goes with the next save; nothing else in the
/// folder is touched. A save that fails says why on standard error.
[[nodiscard]] IoResult ReplaceFile(std::string_view name, std::span<const std::uint8_t> bytes);

[[nodiscard]] IoResult RemoveFile(std::string_view name);

/// The ordinary files that match a mask such as "*.REC": their names in capitals, sorted.
std::vector<std::string> FindFiles(std::string_view mask);

}  // namespace zuv
