/*
 * Finds, reads and removes files by names whose case need not match the host's. Both readers go
 * through `ReadExtent`, which opens the file, hands its size to a callback and reads just the part
 * the callback picks. Failed system calls are sorted into `IoResult` values by their `errno`,
 * which must be looked at before another call can change it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/file_descriptor.h"
#include "platform/write_error.h"

namespace zuv {
namespace {

namespace fs = std::filesystem;

std::set<std::string> DirectoryNames() {
    std::set<std::string> names;
    std::error_code error;
    // An error turns the iterator into `end`, so an unreadable directory yields an empty or
    // partial set, not a failure.
    for (fs::directory_iterator entry(".", error), end; entry != end; entry.increment(error)) {
        names.insert(entry->path().filename());
    }
    return names;
}

struct Extent {
    std::size_t offset;
    std::size_t length;
};

/// Fills `bytes` from `offset` on; a file that ends before is a fault.
bool ReadAt(const FileDescriptor& file, Bytes& bytes, std::size_t offset) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count =
            pread(file.Get(), &bytes[done], bytes.size() - done, static_cast<off_t>(offset + done));
        if (count <= 0) {
            // End of file is no error to `pread`, which leaves `errno` alone, so one is set here.
            if (count == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

/// Reads the part of an ordinary file that `choose` picks, given the file's size.
FileContents ReadExtent(std::string_view name, const std::function<Extent(std::size_t)>& choose) {
    const std::string path = HostName(name);
    std::error_code error;
    // Devices, pipes and directories are turned away before `open`, which could block on a pipe. A
    // missing name passes on, so that `open` sets the `errno` judged below.
    if (fs::exists(path, error) && !fs::is_regular_file(path, error)) return {IoResult::NotFound};
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0) {
        return {DriveIsGone(errno) ? IoResult::NotReady : IoResult::NotFound};
    }
    const Extent extent = choose(static_cast<std::size_t>(status.st_size));
    Bytes bytes(extent.length);
    if (!ReadAt(file, bytes, extent.offset)) return {IoResult::ReadFault};
    return {IoResult::Ok, std::move(bytes)};
}

}  // namespace

bool DriveIsGone(int error) {
    switch (error) {
        case ENOMEDIUM:
        case ENODEV:
        case ENXIO:
        case ESTALE:
        case ENOTCONN: return true;
        default: return false;
    }
}

IoResult WriteError(int error) {
    if (error == EROFS || error == EACCES || error == EPERM) return IoResult::WriteProtected;
    return DriveIsGone(error) ? IoResult::NotReady : IoResult::WriteFault;
}

// An exact match wins over one that differs in case; among several of those, the first in sorted
// order is taken. With no match the name comes back unchanged.
std::string HostName(std::string_view name) {
    std::string wanted(name);
    const std::set<std::string> names = DirectoryNames();
    if (names.contains(wanted)) return wanted;
    const auto match = std::find_if(names.begin(), names.end(), [&](const std::string& held) {
        return strcasecmp(held.c_str(), wanted.c_str()) == 0;
    });
    return match == names.end() ? wanted : *match;
}

FileContents ReadFile(std::string_view name, std::size_t limit) {
    return ReadExtent(name, [limit](std::size_t size) { return Extent{0, std::min(size, limit)}; });
}

FileContents ReadLastRecord(std::string_view name, std::size_t record_size) {
    return ReadExtent(name, [record_size](std::size_t size) {
        // A trailing part record is ignored: 250 bytes in records of 100 give offset 100. A
        // 40-byte file still counts as one record, and so ends in `ReadFault`. `record_size` must
        // not be zero.
        const std::size_t records = std::max<std::size_t>(size / record_size, 1);
        return Extent{(records - 1) * record_size, record_size};
    });
}

IoResult RemoveFile(std::string_view name) {
    if (unlink(HostName(name).c_str()) == 0) return IoResult::Ok;
    return errno == ENOENT ? IoResult::NotFound : WriteError(errno);
}

std::vector<std::string> FindFiles(std::string_view mask) {
    const std::string pattern(mask);
    std::set<std::string> found;
    for (std::string name : DirectoryNames()) {
        std::error_code error;
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0 ||
            !fs::is_regular_file(name, error)) {
            continue;
        }
        // Upper case comes after the tests, which need the name as the directory holds it; names
        // that differ only in case then merge into one entry.
        for (char& letter : name) {
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
        found.insert(name);
    }
    return {found.begin(), found.end()};
}

}  // namespace zuv
