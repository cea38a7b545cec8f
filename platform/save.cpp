#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/causes.h"
#include "platform/file_descriptor.h"
#include "platform/files.h"
#include "platform/write_error.h"

// The save: a temporary beside the file with all that the file has, renamed over it, and the
// file written in place where that cannot be.

namespace zuv {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
/// What a temporary has until it is given the mode of the file it replaces: nobody else may read
/// the new contents in the meantime.
constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kKeptModeBits = S_ISUID | S_ISGID | S_ISVTX | ACCESSPERMS;
/// The inode flags that `chattr` sets and that a replacement must have too: those the owner may
/// set, such as no dump, no access time and synchronous, and data journalling, which needs a
/// privilege. A file that is immutable or append-only cannot be saved at all.
constexpr unsigned kCarriedFlags = (FS_FL_USER_MODIFIABLE & ~(FS_IMMUTABLE_FL | FS_APPEND_FL)) |
                                   FS_JOURNAL_DATA_FL | FS_NOCOMP_FL | FS_NOCOW_FL | FS_DAX_FL |
                                   FS_PROJINHERIT_FL;

/// How long a save in place waits for another one of the same file to end. The programs' own
/// saves take milliseconds, so one that lasts longer is stuck, and the screen must not hang on it.
constexpr std::chrono::seconds kLongestTurn{1};
constexpr std::chrono::milliseconds kTurnPoll{10};

/// How a step of a save ended: 0, or the system's error number.
using Outcome = int;
constexpr Outcome kDone = 0;
/// For a name that stands for something other than an ordinary file.
constexpr Outcome kNotAFile = -1;
/// For a file that has what a new file could not be given, so that it is written in place.
constexpr Outcome kCannotKeep = -2;
/// For a file that another save in place held for longer than a save takes.
constexpr Outcome kHeldElsewhere = -3;

/// How a save ended, and whether a save in place that failed could not put the file back as it
/// was, so that the operator must restore it.
struct Ending {
    Ending(Outcome outcome, bool damaged = false) : outcome(outcome), damaged(damaged) {}
    Outcome outcome;
    bool damaged;
};

/// A disk without room or files left for a second copy, which may still hold the new contents in
/// the place of the old.
bool IsLackOfRoom(Outcome outcome) { return outcome == ENOSPC || outcome == EDQUOT; }

/// Whether the folder or its filesystem refused a second file beside the file, what the file has,
/// or the rename over it, for a cause that leaves the file itself to be written: a file that is a
/// mount point of its own (busy, or on another device), a folder that this process may not write,
/// one on a disk without room or files left, one whose names are too long or all taken, and a
/// filesystem that refuses the call. Any other cause, such as a failing disk or one that has gone,
/// fails the save with the file untouched, since writing it in place could then tear it.
bool RefusesASecondFile(Outcome outcome) {
    switch (outcome) {
        case kCannotKeep:
        case EBUSY:
        case EXDEV:
        case EPERM:
        case EACCES:
        case EROFS:
        case ENOSPC:
        case EDQUOT:
        case EMLINK:
        case ENAMETOOLONG:
        case EEXIST:
        case ENOSYS:
        case EOPNOTSUPP:
        case EINVAL: return true;
        default: return false;
    }
}

/// Whether a call failed because the disk did, as opposed to a refusal by the host.
bool MediumFails(int error) { return error == EIO || DriveIsGone(error); }

/// What a failure to give the temporary something that the file has means: that the host refuses
/// it, for a cause that says so, so that the file is written in place; or, for any other cause,
/// such as a disk that fails, times out or has gone, or a lack of memory, the cause itself, which
/// fails the save. A filesystem also refuses an extended attribute for want of room for
/// attributes, or for its size.
Outcome Refusal(int error, bool attribute = false) {
    switch (error) {
        case EPERM:
        case EACCES:
        case EOPNOTSUPP:
        case ENOSYS:
        case EINVAL: return kCannotKeep;
        case ENOSPC:
        case EDQUOT:
        case E2BIG:
        case ERANGE: return attribute ? kCannotKeep : error;
        default: return error;
    }
}

/// All of an open file of about `size` bytes, however long it is by the time it is read.
bool ReadToEnd(const FileDescriptor& file, std::size_t size, Bytes& bytes) {
    bytes.resize(size + 1);
    for (std::size_t done = 0;;) {
        if (done == bytes.size()) bytes.resize(2 * bytes.size());
        const ssize_t count =
            pread(file.Get(), &bytes[done], bytes.size() - done, static_cast<off_t>(done));
        if (count < 0) return false;
        if (count == 0) {
            bytes.resize(done);
            return true;
        }
        done += static_cast<std::size_t>(count);
    }
}

/// Writes `bytes` from the file's start; false with the cause in errno when a write fails. A
/// write that failed may still have stored some of its bytes.
bool WriteAll(const FileDescriptor& file, std::span<const std::uint8_t> bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count =
            pwrite(file.Get(), &bytes[done], bytes.size() - done, static_cast<off_t>(done));
        if (count <= 0) {
            if (count == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(count);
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

enum class Lock { Taken, HeldElsewhere, Unavailable, Failed };

/// A writer holds a lock on its temporary from its creation until after the rename, and one that
/// writes in place holds it on the file itself; the host lets it go when the writer ends, however
/// it ends. The lock belongs to the open file, not to a process number, so it tells a save in
/// progress in another PID namespace or on another machine that shares the folder (NFS carries it)
/// from what a killed save left.
Lock TakeLock(const FileDescriptor& file) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(file.Get(), F_OFD_SETLK, &lock) == 0) return Lock::Taken;
    if (errno == EAGAIN || errno == EACCES) return Lock::HeldElsewhere;
    // A folder that keeps no locks says so; any other failure is the disk's, as one that has gone.
    const bool kept_none =
        errno == ENOLCK || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
    return kept_none ? Lock::Unavailable : Lock::Failed;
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
        if (file && TakeLock(file) == Lock::Taken && StillNamedBy(file, path)) {
            unlink(path.c_str());
        }
    }
}

/// A temporary beside `target` that this process has created and holds the lock on.
struct Temporary {
    FileDescriptor file;
    fs::path path;
};

Temporary CreateTemporary(const fs::path& target, mode_t mode) {
    constexpr int kMostSavesAtOnce = 100;
    const long first = getpid();
    for (long number = first; number < first + kMostSavesAtOnce; ++number) {
        Temporary temporary{FileDescriptor(), TemporaryFor(target, number)};
        temporary.file = FileDescriptor(
            open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!temporary.file) {
            if (errno == EEXIST) continue;
            return temporary;
        }
        // A folder that keeps no locks has no leftovers removed either, so the save goes on
        // unmarked. A cleaner that holds the lock, or has removed the file already, owns the name.
        const Lock lock = TakeLock(temporary.file);
        if (lock == Lock::Failed) {
            const int cause = errno;
            unlink(temporary.path.c_str());
            errno = cause;
            return {FileDescriptor(), {}};
        }
        if (lock != Lock::HeldElsewhere && StillNamedBy(temporary.file, temporary.path)) {
            return temporary;
        }
    }
    errno = EEXIST;
    return {FileDescriptor(), {}};
}

/// A file that belongs to someone this process cannot give a file to would pass to this process if
/// it were replaced, and its owner could no longer save it. The owner is read back, as the mode
/// is, since a folder shared through a filesystem that ignores a change of owner says yes to it.
Outcome KeepOwner(const FileDescriptor& file, const struct stat& old) {
    const auto kept = [&]() -> Outcome {
        struct stat made {};
        if (fstat(file.Get(), &made) != 0) return errno;
        return made.st_uid == old.st_uid && made.st_gid == old.st_gid ? kDone : kCannotKeep;
    };
    if (const Outcome now = kept(); now != kCannotKeep) return now;
    if (fchown(file.Get(), old.st_uid, old.st_gid) != 0) return Refusal(errno);
    return kept();
}

/// What `read` gives into a buffer of the size it asks for, given a null buffer first; it returns
/// a length or -1, as the calls for extended attributes do. Nothing when it fails.
std::optional<std::string> ReadGrowing(const std::function<ssize_t(char*, std::size_t)>& read) {
    for (;;) {
        const ssize_t wanted = read(nullptr, 0);
        if (wanted <= 0) return wanted == 0 ? std::optional<std::string>("") : std::nullopt;
        std::string buffer(static_cast<std::size_t>(wanted), '\0');
        const ssize_t length = read(buffer.data(), buffer.size());
        // Another process may have made it longer in between.
        if (length < 0 && errno == ERANGE) continue;
        if (length < 0) return std::nullopt;
        buffer.resize(static_cast<std::size_t>(length));
        return buffer;
    }
}

using Attributes = std::map<std::string, std::string>;

/// The access list and the default access list, which a filesystem may keep without naming them
/// in a file's list of attributes, as NTFS does, so that they are asked for by name as well.
constexpr const char* kAccessLists[] = {"system.posix_acl_access", "system.posix_acl_default"};

/// How the extended attributes of one file are read: `list` gives their names as
/// `listxattr` does, and `get` the value of one by name as `getxattr` does.
struct AttributeCalls {
    std::function<ssize_t(char*, std::size_t)> list;
    std::function<ssize_t(const char*, char*, std::size_t)> get;
};

AttributeCalls OfPath(const fs::path& path) {
    return {[&path](char* list, std::size_t size) { return listxattr(path.c_str(), list, size); },
            [&path](const char* name, char* value, std::size_t size) {
                return getxattr(path.c_str(), name, value, size);
            }};
}

AttributeCalls OfFile(const FileDescriptor& file) {
    return {[&file](char* list, std::size_t size) { return flistxattr(file.Get(), list, size); },
            [&file](const char* name, char* value, std::size_t size) {
                return fgetxattr(file.Get(), name, value, size);
            }};
}

/// Whether `error`, from asking for an attribute by name, says only that the file has none such.
bool IsNoSuchAttribute(int error) {
    return error == ENODATA || error == ENOTSUP || error == ENOSYS;
}

/// Gives the names of the extended attributes of a file; none where the filesystem keeps none.
/// A filesystem that refuses to list them may still keep the access lists, which are asked for by
/// name; one that has any then cannot be seen in full, and cannot be copied.
Outcome AttributeNames(const AttributeCalls& calls, std::set<std::string>& found) {
    const std::optional<std::string> names = ReadGrowing(calls.list);
    if (!names && errno != ENOTSUP && errno != ENOSYS) return Refusal(errno, true);
    for (std::size_t at = 0; names && at < names->size(); at = names->find('\0', at) + 1) {
        found.insert(names->c_str() + at);
    }
    for (const char* const name : kAccessLists) {
        if (found.contains(name)) continue;
        if (calls.get(name, nullptr, 0) >= 0) {
            found.insert(name);
        } else if (!IsNoSuchAttribute(errno)) {
            return Refusal(errno, true);
        }
    }
    return names || found.empty() ? kDone : kCannotKeep;
}

/// Gives every extended attribute of a file: the access list too, as system.posix_acl_access.
Outcome ReadAttributes(const AttributeCalls& calls, Attributes& attributes) {
    std::set<std::string> names;
    if (const Outcome listed = AttributeNames(calls, names); listed != kDone) return listed;
    for (const std::string& name : names) {
        const std::optional<std::string> value = ReadGrowing(
            [&](char* data, std::size_t size) { return calls.get(name.c_str(), data, size); });
        if (!value) return Refusal(errno, true);
        attributes[name] = *value;
    }
    return kDone;
}

/// Whether the temporary's attribute `name` now has `value`, or is gone where `value` is
/// nothing: a filesystem may say yes to an attribute and keep nothing. One call, into a buffer a
/// byte longer than the value, which a longer value would not fit.
Outcome Took(const FileDescriptor& file, const std::string& name, const std::string* value) {
    std::string now(value != nullptr ? value->size() + 1 : 0, '\0');
    const ssize_t length = fgetxattr(file.Get(), name.c_str(), now.data(), now.size());
    if (length < 0) {
        if (errno == ENODATA) return value == nullptr ? kDone : kCannotKeep;
        return errno == ERANGE ? kCannotKeep : Refusal(errno, true);
    }
    now.resize(static_cast<std::size_t>(length));
    return value != nullptr && now == *value ? kDone : kCannotKeep;
}

/// Gives the temporary exactly the extended attributes of the file at `path`, taking away those
/// that it was given at its creation, as from a default access list of the folder. Each change is
/// read back once they are all made.
Outcome KeepAttributes(const FileDescriptor& file, const fs::path& path) {
    Attributes wanted;
    if (const Outcome read = ReadAttributes(OfPath(path), wanted); read != kDone) return read;
    std::set<std::string> had;
    if (const Outcome listed = AttributeNames(OfFile(file), had); listed != kDone) return listed;
    std::vector<std::pair<const std::string*, const std::string*>> changed;
    for (const std::string& name : had) {
        if (wanted.contains(name)) continue;
        if (fremovexattr(file.Get(), name.c_str()) != 0) return Refusal(errno, true);
        changed.emplace_back(&name, nullptr);
    }
    for (const auto& attribute : wanted) {
        const std::string& name = attribute.first;
        const std::string& value = attribute.second;
        const std::optional<std::string> now = ReadGrowing([&](char* data, std::size_t size) {
            return fgetxattr(file.Get(), name.c_str(), data, size);
        });
        if (!now && !IsNoSuchAttribute(errno)) return Refusal(errno, true);
        if (now == value) continue;
        if (fsetxattr(file.Get(), name.c_str(), value.data(), value.size(), 0) != 0) {
            return Refusal(errno, true);
        }
        changed.emplace_back(&name, &value);
    }
    for (const auto& [name, value] : changed) {
        if (const Outcome took = Took(file, *name, value); took != kDone) return took;
    }
    return kDone;
}

/// The mode goes last, since a change of owner clears the set-user-id and set-group-id bits, and
/// setting an access list may clear the set-group-id bit. With an access list the group's bits of
/// the mode are its mask, so the mode leaves the list as it is. What counts is the mode that the
/// temporary ends with: a filesystem that keeps no modes refuses to set one, even the one that the
/// file has already. Where the host does not keep a bit for this process, the temporary cannot
/// stand for the file.
Outcome KeepMode(const FileDescriptor& file, const struct stat& old) {
    const Outcome set = fchmod(file.Get(), old.st_mode & kKeptModeBits) == 0 ? kDone : errno;
    if (set != kDone && Refusal(set) != kCannotKeep) return set;
    struct stat made {};
    if (fstat(file.Get(), &made) != 0) return errno;
    return (made.st_mode & kKeptModeBits) == (old.st_mode & kKeptModeBits) ? kDone : kCannotKeep;
}

/// The inode flags of an open file; none where its filesystem keeps none, nothing where they
/// cannot be read.
std::optional<unsigned> Flags(const FileDescriptor& file) {
    int flags = 0;
    if (ioctl(file.Get(), FS_IOC_GETFLAGS, &flags) == 0) return static_cast<unsigned>(flags);
    if (errno == ENOTTY || errno == ENOTSUP || errno == EINVAL || errno == ENOSYS) return 0U;
    return std::nullopt;
}

/// What a file that is replaced has beside its bytes and the attributes read from its name.
struct Replaced {
    fs::path path;
    struct stat status;
    unsigned flags;  ///< those of `kCarriedFlags`
};

/// Gives the temporary the carried flags of the file, and takes away those that it was given from
/// the folder; nothing to do where neither has any, which needs no call for a file on a
/// filesystem without flags or in a folder without them. They are set on the empty temporary, since
/// some of them only take effect on a file without contents.
Outcome KeepFlags(const FileDescriptor& file, unsigned wanted, unsigned folder_flags) {
    if (((wanted | folder_flags) & kCarriedFlags) == 0) return kDone;
    std::optional<unsigned> flags = Flags(file);
    if (!flags) return errno;
    if ((*flags & kCarriedFlags) == wanted) return kDone;
    int changed = static_cast<int>((*flags & ~kCarriedFlags) | wanted);
    if (ioctl(file.Get(), FS_IOC_SETFLAGS, &changed) != 0) return Refusal(errno);
    // A filesystem may pass over a flag that it does not keep.
    flags = Flags(file);
    if (!flags) return errno;
    return (*flags & kCarriedFlags) == wanted ? kDone : kCannotKeep;
}

/// Makes the temporary hold `bytes` and all that the file `old` has beside its bytes, in the order
/// that keeps each: the flags first, on the empty file; the owner, whose change would clear what
/// comes after it; the bytes, whose writing would clear a capability; the extended attributes; the
/// mode. The first step that fails ends it, and its cause is the outcome.
Outcome FillTemporary(const FileDescriptor& file, std::span<const std::uint8_t> bytes,
                      const Replaced* old, unsigned folder_flags) {
    if (old != nullptr) {
        if (const Outcome flags = KeepFlags(file, old->flags, folder_flags); flags != kDone) {
            return flags;
        }
        if (const Outcome owner = KeepOwner(file, old->status); owner != kDone) return owner;
    }
    if (!WriteAll(file, bytes)) return errno;
    if (old != nullptr) {
        if (const Outcome attributes = KeepAttributes(file, old->path); attributes != kDone) {
            return attributes;
        }
        if (const Outcome mode = KeepMode(file, old->status); mode != kDone) return mode;
    }
    return fsync(file.Get()) == 0 ? kDone : errno;
}

/// Makes room for the growth of a file of `length` bytes to `size` before any byte of it changes,
/// so that a full disk refuses the save while the old contents are whole. Only the growth: a full
/// disk refuses to reserve even the blocks that the file has already. A filesystem that cannot
/// reserve goes on without: should the write fail, the old bytes are put back.
bool Reserve(const FileDescriptor& file, std::size_t length, std::size_t size) {
    if (size <= length || fallocate(file.Get(), 0, static_cast<off_t>(length),
                                    static_cast<off_t>(size - length)) == 0) {
        return true;
    }
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

/// Gives the file `length` bytes. One that has them already is left alone, since FAT through FUSE
/// refuses to set a length, even the one the file has, except to cut it; one whose length cannot
/// be read is given it all the same.
bool SetLength(const FileDescriptor& file, std::size_t length) {
    struct stat now {};
    return (fstat(file.Get(), &now) == 0 && static_cast<std::size_t>(now.st_size) == length) ||
           ftruncate(file.Get(), static_cast<off_t>(length)) == 0;
}

/// Puts a file that a save in place failed to write back as it was, and tells whether that went
/// through. Once any write was tried, all of the `old` bytes go back, since a write that failed
/// may have stored part of what it was given; then the old length, whatever else fails, since a
/// reserved growth or the shorter new contents would otherwise be left after the old bytes.
bool PutBack(const FileDescriptor& file, const Bytes& old, bool written) {
    const bool bytes_back = !written || WriteAll(file, old);
    const bool length_back = SetLength(file, old.size());
    return fsync(file.Get()) == 0 && bytes_back && length_back;
}

/// Opens the file for a save in place and waits for its turn: saves in place of one file take
/// turns by the lock on the file itself. Another save may have replaced the file meanwhile, so the
/// file that the turn comes for must still be the one that `target` names. Where the folder keeps
/// no locks the save goes on without.
Outcome OpenInTurn(const fs::path& target, int creating, FileDescriptor& file) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestTurn;
    for (;;) {
        file = FileDescriptor(open(
            target.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | creating, kNewFileMode));
        if (!file) return errno;
        Lock lock = TakeLock(file);
        while (lock == Lock::HeldElsewhere && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kTurnPoll);
            lock = TakeLock(file);
        }
        if (lock == Lock::Failed) return errno;
        if (lock == Lock::HeldElsewhere) return kHeldElsewhere;
        if (StillNamedBy(file, target)) return kDone;
        if (std::chrono::steady_clock::now() >= deadline) return kHeldElsewhere;
    }
}

/// Whether the disk of an open file copies every block that is written to it, so that writing the
/// file where it stands needs room for all of the new contents beside the old, and a disk that
/// runs out halfway leaves no room to put the old bytes back either. Btrfs and bcachefs copy
/// unless the file is marked to be written in place; ZFS always copies.
Outcome Copies(const FileDescriptor& file, const struct statfs& disk, bool& copies) {
    constexpr decltype(statfs::f_type) kBcachefs = 0xca451a4e;
    constexpr decltype(statfs::f_type) kZfs = 0x2fc12fc1;
    copies = disk.f_type == kZfs;
    if (disk.f_type != BTRFS_SUPER_MAGIC && disk.f_type != kBcachefs) return kDone;
    const std::optional<unsigned> flags = Flags(file);
    if (!flags) return errno;
    copies = (*flags & FS_NOCOW_FL) == 0;
    return kDone;
}

/// Whether free blocks of the disk of an open file, flushed first so that they count what was
/// written lately, hold `size` new bytes with room to spare for the disk's own records of them:
/// the checksums and the extents, which a disk that copies what it writes copies as well.
Outcome FreeBlocksHold(const FileDescriptor& file, std::size_t size) {
    constexpr std::uintmax_t kRecordsPart = 16;
    constexpr std::uintmax_t kRecordsFloor = 1 << 20;
    struct statfs disk {};
    if (syncfs(file.Get()) != 0 || fstatfs(file.Get(), &disk) != 0) return errno;
    const auto block =
        static_cast<std::uintmax_t>(disk.f_frsize != 0 ? disk.f_frsize : disk.f_bsize);
    const std::uintmax_t wanted = size + size / kRecordsPart + kRecordsFloor;
    return disk.f_bavail >= (wanted + block - 1) / block ? kDone : ENOSPC;
}

/// Whether the disk has room to write `size` bytes over an open file of `length` bytes where it
/// stands. On most disks the growth alone needs room, which `Reserve` makes. A disk that copies
/// what it writes needs room for all of the new contents beside the old: a temporary that found
/// no room (`cause`) says already that there is none, and otherwise the room is reserved past the
/// file's end, where its contents do not see it, and given back for the write to use. Its free
/// blocks are no measure: a full btrfs still counts megabytes that it keeps for itself. Where the
/// disk cannot reserve, the free blocks are the best that there is. A disk that another program
/// fills between this and the write leaves the failure to the put-back, which says when it fails.
Outcome RoomToRewrite(const FileDescriptor& file, std::size_t length, std::size_t size,
                      Outcome cause) {
    struct statfs disk {};
    if (fstatfs(file.Get(), &disk) != 0) return errno;
    bool copies = false;
    if (const Outcome looked = Copies(file, disk, copies); looked != kDone || !copies) {
        return looked;
    }
    if (IsLackOfRoom(cause)) return cause;
    if (size == 0) return kDone;
    const auto block = static_cast<std::size_t>(disk.f_bsize > 0 ? disk.f_bsize : 1);
    const auto end = static_cast<off_t>((length + block - 1) / block * block);
    const Outcome held =
        fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, end, static_cast<off_t>(size)) == 0 ? kDone
                                                                                       : errno;
    if (held == EOPNOTSUPP || held == ENOSYS) return FreeBlocksHold(file, size);
    // A reserve that failed may still have taken part of the room.
    const Outcome given_back = fallocate(file.Get(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE,
                                         end, static_cast<off_t>(size)) == 0
                                   ? kDone
                                   : errno;
    return held != kDone ? held : given_back;
}

/// For a file that cannot be replaced, or a new one in a folder that lets a temporary be made but
/// not removed (`creating` is O_CREAT then); `cause` is why the file could not be replaced, if
/// that was tried. The old contents are kept in memory and room for the new ones is made first,
/// so that a failure leaves the file as it was, length included; only a kill in the middle can
/// leave part of each. A failure that cannot put the file back says that it is damaged.
Ending WriteInPlace(const fs::path& target, std::span<const std::uint8_t> bytes, int creating = 0,
                    Outcome cause = kDone) {
    FileDescriptor file;
    if (const Outcome turn = OpenInTurn(target, creating, file); turn != kDone) return turn;
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return kNotAFile;
    Bytes old;
    if (!ReadToEnd(file, static_cast<std::size_t>(status.st_size), old)) return errno;
    if (const Outcome room = RoomToRewrite(file, old.size(), bytes.size(), cause); room != kDone) {
        return room;
    }
    const bool reserved = Reserve(file, old.size(), bytes.size());
    if (reserved && WriteAll(file, bytes) && SetLength(file, bytes.size()) &&
        fsync(file.Get()) == 0) {
        return kDone;
    }
    const Outcome error = errno;
    return {error, !PutBack(file, old, reserved)};
}

/// What a file that is to be replaced has that the replacement must be given; nothing where the
/// file cannot be looked at closely enough, to be written in place then.
std::optional<Replaced> LookAt(const fs::path& target, const struct stat& status) {
    constexpr int kLooking = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileDescriptor file(open(target.c_str(), O_RDONLY | kLooking));
    // One that may be written but not read is looked at for writing, which changes nothing.
    if (!file && errno == EACCES) file = FileDescriptor(open(target.c_str(), O_WRONLY | kLooking));
    const std::optional<unsigned> flags = file ? Flags(file) : std::nullopt;
    if (!flags) return std::nullopt;
    return Replaced{target, status, *flags & kCarriedFlags};
}

/// Looks at what `target` names, as `look` (lstat or stat) does, and tells whether there is a
/// file there. Only a name that leads nowhere says that there is none: a look that fails for any
/// other cause fails the save, since a file that is there but cannot be seen would be replaced by
/// one that has nothing of what it had.
Outcome Look(int (*look)(const char*, struct stat*), const fs::path& target, struct stat& status,
             bool& exists) {
    exists = look(target.c_str(), &status) == 0;
    return exists || errno == ENOENT ? kDone : errno;
}

Ending Save(const std::string& host_name, std::span<const std::uint8_t> bytes) {
    fs::path target = fs::path(".") / host_name;
    struct stat status {};
    bool existed = false;
    if (const Outcome looked = Look(lstat, target, status, existed); looked != kDone) return looked;
    // Through a link it is the file behind the link that is replaced, in the folder it is in.
    if (existed && S_ISLNK(status.st_mode)) {
        std::error_code error;
        target = fs::weakly_canonical(target, error);
        if (error) return error.value();
        if (const Outcome looked = Look(stat, target, status, existed); looked != kDone) {
            return looked;
        }
    }
    if (existed && !S_ISREG(status.st_mode)) return kNotAFile;
    if (existed && (status.st_mode & kAnyWriteBit) == 0) return EACCES;
    if (existed && access(target.c_str(), W_OK) != 0) return errno;
    if (existed && status.st_nlink > 1) return WriteInPlace(target, bytes);

    // A folder that this process may not read is taken to have no flags.
    const FileDescriptor folder(
        open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder && errno != EACCES) return errno;
    const std::optional<unsigned> flags_of_folder = folder ? Flags(folder) : 0U;
    if (!flags_of_folder) return errno;
    const unsigned folder_flags = *flags_of_folder;
    // A temporary in a folder that lets names be made but not removed would stay for ever.
    if ((folder_flags & FS_APPEND_FL) != 0) return WriteInPlace(target, bytes, O_CREAT);
    const std::optional<Replaced> old =
        existed ? LookAt(target, status) : std::optional<Replaced>();
    if (existed && !old) {
        const Outcome cause = errno;
        return RefusesASecondFile(cause) ? WriteInPlace(target, bytes, 0, cause) : cause;
    }

    RemoveLeftovers(target);
    const Temporary temporary = CreateTemporary(target, existed ? kOwnerOnly : kNewFileMode);
    if (!temporary.file) {
        const Outcome cause = errno;
        return existed && RefusesASecondFile(cause) ? WriteInPlace(target, bytes, 0, cause) : cause;
    }
    Outcome outcome = FillTemporary(temporary.file, bytes, old ? &*old : nullptr, folder_flags);
    // Of the failures to write and flush the temporary, only a disk without room for a second copy
    // leaves the file to be written: any other says that the disk fails, which would tear it.
    bool refused = outcome == kCannotKeep || IsLackOfRoom(outcome);
    if (outcome == kDone && rename(temporary.path.c_str(), target.c_str()) != 0) {
        outcome = errno;
        refused = RefusesASecondFile(outcome);
    }
    if (outcome != kDone) unlink(temporary.path.c_str());
    if (outcome != kDone && existed && refused) return WriteInPlace(target, bytes, 0, outcome);
    // The new name lasts only once the folder is flushed; a folder that cannot be flushed at all
    // keeps it as well as it can.
    if (outcome == kDone && folder && fsync(folder.Get()) != 0 && MediumFails(errno)) return errno;
    return outcome;
}

/// Why a save failed, for standard error.
std::string Reason(const Ending& ending) {
    std::string cause = ending.outcome == kNotAFile        ? "not an ordinary file"
                        : ending.outcome == kHeldElsewhere ? "another program is saving it"
                                                           : std::strerror(ending.outcome);
    if (!ending.damaged) return cause;
    return "damaged: the save failed (" + cause +
           ") and the old contents could not be put back; restore it from a copy";
}

}  // namespace

IoResult ReplaceFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::string host_name = HostName(name);
    const Ending ending = Save(host_name, bytes);
    const Outcome outcome = ending.outcome;
    if (outcome == kDone) {
        ForgetSaveFailure(host_name);
        return IoResult::Ok;
    }
    TellSaveFailure(host_name, Reason(ending));
    if (outcome == kNotAFile) return IoResult::WriteFault;
    // A drive that is busy for a while is as good as not ready.
    return outcome == kHeldElsewhere ? IoResult::NotReady : WriteError(outcome);
}

}  // namespace zuv
