#pragma once

// Disks that a save meets, each mounted on the folder "disk" of the current directory. Only root
// may mount them; elsewhere the mount fails, as it does where the machine lacks what a disk needs.

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/scratch_directory.h"

namespace zuv::test {

/// The folder "disk.files" seen again through FUSE, where the calls that `Fail` picks fail,
/// mounted on "disk" for as long as the object lives.
class FailingDisk {
public:
    FailingDisk();

    bool Mounted() const { return mount_.Done(); }

    /// Which of the calls from now on fail, given as rules of failing_disk.py, one a line: a call,
    /// perhaps with the one file it is for, and a pattern with one character for each such call,
    /// perhaps with an error other than an input/output error. "." passes, "x" fails, "h" stores
    /// half of a write and then fails, "y" says yes and does nothing; the pattern repeats, unless
    /// it ends in "*", which repeats the character before it. "write x.x*" fails the first write,
    /// lets the second through and fails the rest; "getattr:ZUV2.DAT x ETIMEDOUT" fails the next
    /// look at ZUV2.DAT with a timeout.
    void Fail(std::string_view rules) const;

    /// As `Fail`, for the writes alone.
    void FailWrites(std::string_view pattern) const;

private:
    std::filesystem::path pattern_;
    Arranged mount_;
};

/// The command that mounts a sparse image of `megabytes` that `make` (such as "mkfs.xfs -q")
/// formats, on a loop device, for an `Arranged` that undoes it with "umount disk".
std::string MountLoopDisk(const std::string& make, int megabytes);

/// The command that mounts a tmpfs of a few pages, and perhaps of few files, given in `options`
/// such as ",nr_inodes=16".
std::string MountSmallDisk(const std::string& options = "");

/// Takes up the room that is left on the disk of the current directory, in a file "filler".
void TakeUpTheRoom();

}  // namespace zuv::test
