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

namespace zuv {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kKeptModeBits = S_ISUID | S_ISGID | S_ISVTX | ACCESSPERMS;

std::set<std::string> DirectoryNames() {
    std::set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(".", error), end; entry != end; entry.increment(error)) {
        names.insert(entry->path().filename());
    }
    return names;
}

bool DriveIsGone() { return errno == ENOMEDIUM || errno == ENODEV || errno == ESTALE; }

IoResult WriteError() {
    if (errno == EROFS || errno == EACCES || errno == EPERM) return IoResult::WriteProtected;
    return DriveIsGone() ? IoResult::NotReady : IoResult::WriteFault;
}

struct Extent {
    std::size_t offset;
    std::size_t length;
};

/// Reads the part of an ordinary file that `choose` picks, given the file's size.
FileContents ReadExtent(std::string_view name, const std::function<Extent(std::size_t)>& choose) {
    const std::string path = HostName(name);
    std::error_code error;
    if (fs::exists(path, error) && !fs::is_regular_file(path, error)) return {IoResult::NotFound};
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0) {
        return {DriveIsGone() ? IoResult::NotReady : IoResult::NotFound};
    }
    const Extent extent = choose(static_cast<std::size_t>(status.st_size));
    Bytes bytes(extent.length);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = pread(file.Get(), &bytes[done], bytes.size() - done,
                                    static_cast<off_t>(extent.offset + done));
        if (count <= 0) return {IoResult::ReadFault};
        done += static_cast<std::size_t>(count);
    }
    return {IoResult::Ok, std::move(bytes)};
}

bool WriteAll(const FileDescriptor& file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count < 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

/// The temporaries of a save of `target` are ".NAME.<number>.tmp" beside it; the number is the
/// writer's process id, or the next one free when a save elsewhere holds that name.
fs::path TemporaryFor(const fs::path& target, long number) {
    return target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(number) + ".tmp");
}

/// Whether `name` is that of a temporary of a save of the file `target_name`.
bool IsTemporaryOf(std::string_view name, std::string_view target_name) {
    const std::string start = "." + std::string(target_name) + ".";
    constexpr std::string_view kEnd = ".tmp";
    if (!name.starts_with(start) || !name.ends_with(kEnd)) return false;
    const std::string_view number =
        name.substr(start.size(), name.size() - start.size() - kEnd.size());
    return !number.empty() && std::ranges::all_of(number, [](unsigned char digit) {
        return std::isdigit(digit) != 0;
    });
}

enum class Mark { Taken, HeldElsewhere, Unavailable };

/// A writer holds a lock on its temporary from its creation until after the rename, and the host
/// lets it go when the writer ends, however it ends. The lock belongs to the open file, not to a
/// process number, so it tells a save in progress in another PID namespace or on another machine
/// that shares the folder (NFS carries it) from what a killed save left.
Mark TakeMark(const FileDescriptor& file) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(file.Get(), F_OFD_SETLK, &lock) == 0) return Mark::Taken;
    return errno == EAGAIN || errno == EACCES ? Mark::HeldElsewhere : Mark::Unavailable;
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether `path` still names the open file, which a cleaner may have removed between its creation
/// and its lock.
bool StillNamedBy(const FileDescriptor& file, const fs::path& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(file.Get(), &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
           IsSameFile(opened, named);
}

/// A killed save leaves its temporary behind. Those of saves of `target` whose lock can be taken
/// are removed while it is held; one that this process may not write, or whose lock the folder
/// cannot keep, stays, since nothing tells whether its writer is gone.
void RemoveLeftovers(const fs::path& target) {
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (!IsTemporaryOf(path.filename().string(), target.filename().string()) ||
            !entry->is_regular_file(error) || entry->is_symlink(error)) {
            continue;
        }
        const FileDescriptor file(
            open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        // After the lock, the name must still be that file's: another cleaner may have removed it
        // and a new save taken the name.
        if (file && TakeMark(file) == Mark::Taken && StillNamedBy(file, path)) {
            unlink(path.c_str());
        }
    }
}

/// A temporary beside `target` that this process has created and holds the lock on.
struct Temporary {
    FileDescriptor file;
    fs::path path;
};

Temporary CreateTemporary(const fs::path& target) {
    constexpr int kMostSavesAtOnce = 100;
    const long first = getpid();
    for (long number = first; number < first + kMostSavesAtOnce; ++number) {
        Temporary temporary{FileDescriptor(), TemporaryFor(target, number)};
        temporary.file = FileDescriptor(
            open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
        if (!temporary.file) {
            if (errno == EEXIST) continue;
            return temporary;
        }
        // A folder that keeps no locks has no leftovers removed either, so the save goes on
        // unmarked. A cleaner that holds the lock, or has removed the file already, owns the name.
        const Mark mark = TakeMark(temporary.file);
        if (mark != Mark::HeldElsewhere && StillNamedBy(temporary.file, temporary.path)) {
            return temporary;
        }
    }
    errno = EEXIST;
    return {FileDescriptor(), {}};
}

/// Gives the temporary the owner, group and mode of the file it replaces. Owner and group go first,
/// since a change of owner clears the set-user-id and set-group-id bits.
bool KeepOwnerAndMode(const FileDescriptor& file, const struct stat& old) {
    struct stat made {};
    if (fstat(file.Get(), &made) != 0) return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        fchown(file.Get(), old.st_uid, old.st_gid) != 0) {
        return false;
    }
    fchmod(file.Get(), old.st_mode & kKeptModeBits);
    return true;
}

/// A file that belongs to someone this process cannot give a file to would pass to this process if
/// it were replaced, and its owner could no longer save it; so it is written where it stands, as
/// editors do. Only here could a kill in the middle of the write leave part of each.
IoResult WriteInPlace(const fs::path& target, std::span<const std::uint8_t> bytes) {
    const FileDescriptor file(open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file || !WriteAll(file, bytes) ||
        ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0 || fsync(file.Get()) != 0) {
        return WriteError();
    }
    return IoResult::Ok;
}

void FlushDirectory(const fs::path& path) {
    const FileDescriptor directory(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory) fsync(directory.Get());
}

}  // namespace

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
        const std::size_t records = std::max<std::size_t>(size / record_size, 1);
        return Extent{(records - 1) * record_size, record_size};
    });
}

IoResult ReplaceFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    // Through a link it is the file behind the link that is replaced.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::path(".") / HostName(name), error);
    if (error) return IoResult::WriteFault;

    struct stat old {};
    const bool existed = stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return IoResult::WriteFault;
    if (existed && ((old.st_mode & kAnyWriteBit) == 0 || access(target.c_str(), W_OK) != 0)) {
        return IoResult::WriteProtected;
    }

    RemoveLeftovers(target);
    const Temporary temporary = CreateTemporary(target);
    if (!temporary.file) return WriteError();
    if (existed && !KeepOwnerAndMode(temporary.file, old)) {
        unlink(temporary.path.c_str());
        return WriteInPlace(target, bytes);
    }
    if (!WriteAll(temporary.file, bytes) || fsync(temporary.file.Get()) != 0 ||
        rename(temporary.path.c_str(), target.c_str()) != 0) {
        const IoResult result = WriteError();
        unlink(temporary.path.c_str());
        return result;
    }
    FlushDirectory(target.parent_path());
    return IoResult::Ok;
}

IoResult RemoveFile(std::string_view name) {
    if (unlink(HostName(name).c_str()) == 0) return IoResult::Ok;
    return errno == ENOENT ? IoResult::NotFound : WriteError();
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
        for (char& letter : name) {
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
        found.insert(name);
    }
    return {found.begin(), found.end()};
}

}  // namespace zuv
