/*
 * Builds the shell commands that put test disks on the folder "disk", and fills a disk up to its
 * last byte. The mount functions only return text, and whoever takes it runs it. FailingDisk hands
 * its own command and the matching umount to its Arranged member, then steers the failures through
 * a pattern file whose path went into that command.
 */
#include "tests/support/disks.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/file_descriptor.h"

namespace zuv::test {

namespace {

constexpr off_t kPage = 4096;

// For any user but root the command becomes "false", which fails at once, so not even the folders
// are made.
std::string AsRoot(const std::string& command) { return geteuid() == 0 ? command : "false"; }

}  // namespace

// The path is absolute so that it holds wherever the script works. It must be set before the
// mount, whose command contains it, and the order of the members in the class ensures that.
FailingDisk::FailingDisk()
    : pattern_(std::filesystem::absolute("disk.pattern")),
      mount_(AsRoot("mkdir -p disk.files disk && /usr/bin/python3 " ZUV_TEST_SUPPORT_DIR
                    "/failing_disk.py disk.files disk " +
                    pattern_.string()),
             "umount disk") {}

void FailingDisk::Fail(std::string_view rules) const { Spill(pattern_, rules); }

void FailingDisk::FailWrites(std::string_view pattern) const {
    Fail("write " + std::string(pattern));
}

std::string MountLoopDisk(const std::string& make, int megabytes) {
    // The chmod comes after the mount because it must change the root of the new file system, not
    // the folder beneath it.
    return AsRoot("truncate -s " + std::to_string(megabytes) + "M disk.img && " + make +
                  " disk.img >/dev/null && mkdir -p disk && mount -o loop disk.img disk && "
                  "chmod 777 disk");
}

// The options go straight after the mode, so they must begin with a comma.
std::string MountSmallDisk(const std::string& options) {
    return AsRoot("mkdir -p disk && mount -t tmpfs -o size=256k,mode=0777" + options +
                  " zuv-test disk");
}

void TakeUpTheRoom() {
    // Appending matters: the reserved pieces lengthen the file, and writes from offset 0 would
    // land in that room and take up nothing new.
    const FileDescriptor filler(open("filler", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    // Most of it in a few large pieces, halved while the disk refuses them, and the rest a page
    // and then a byte at a time, until nothing more fits.
    struct statvfs disk {};
    off_t end = 0;
    if (fstatvfs(filler.Get(), &disk) == 0) {
        // A piece that fits is tried again at the same size, and one that is refused is halved:
        // 10000 bytes become 5000, then 2500, which is below a page and ends the loop.
        for (auto piece = static_cast<off_t>(disk.f_bavail * disk.f_frsize); piece >= kPage;) {
            if (posix_fallocate(filler.Get(), end, piece) == 0) {
                end += piece;
            } else {
                piece /= 2;
            }
        }
    }
    const std::vector<char> page(kPage, 'x');
    while (write(filler.Get(), page.data(), page.size()) > 0) {
    }
    while (write(filler.Get(), page.data(), 1) > 0) {
    }
    fsync(filler.Get());
}

}  // namespace zuv::test
