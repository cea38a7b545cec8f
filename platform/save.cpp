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

/// Writes `bytes` from the file's start, and tells how many of them it wrote: all, unless a write
/// failed.
std::size_t WriteAll(const FileDescriptor& file, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            pwrite(file.Get(), &bytes[done], bytes.size() - done, static_cast<off_t>(done));
        if (count < 0) break;
        done += static_cast<std::size_t>(count);
    }
    return done;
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

enum class Lock { Taken, HeldElsewhere, Unavailable };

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
    return errno == EAGAIN || errno == EACCES ? Lock::HeldElsewhere : Lock::Unavailable;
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
bool KeepOwner(const FileDescriptor& file, const struct stat& old) {
    const auto kept = [&] {
        struct stat made {};
        return fstat(file.Get(), &made) == 0 && made.st_uid == old.st_uid &&
               made.st_gid == old.st_gid;
    };
    return kept() || (fchown(file.Get(), old.st_uid, old.st_gid) == 0 && kept());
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

/// The names of the extended attributes of a file, from `list` and from `size`, which gives the
/// size of one by name; none where the filesystem keeps none.
std::optional<std::set<std::string>> AttributeNames(
    const std::function<ssize_t(char*, std::size_t)>& list,
    const std::function<ssize_t(const char*)>& size) {
    const std::optional<std::string> names = ReadGrowing(list);
    if (!names) {
        if (errno == ENOTSUP) return std::set<std::string>{};
        return std::nullopt;
    }
    std::set<std::string> found;
    for (std::size_t at = 0; at < names->size(); at = names->find('\0', at) + 1) {
        found.insert(names->c_str() + at);
    }
    for (const char* const name : kAccessLists) {
        if (found.contains(name)) continue;
        if (size(name) >= 0) {
            found.insert(name);
        } else if (errno != ENODATA && errno != ENOTSUP) {
            return std::nullopt;
        }
    }
    return found;
}

/// Every extended attribute of the file at `path`: the access list too, as
/// system.posix_acl_access. Nothing when one of them cannot be read.
std::optional<Attributes> ReadAttributes(const fs::path& path) {
    const std::optional<std::set<std::string>> names = AttributeNames(
        [&](char* list, std::size_t size) { return listxattr(path.c_str(), list, size); },
        [&](const char* name) { return getxattr(path.c_str(), name, nullptr, 0); });
    if (!names) return std::nullopt;
    Attributes attributes;
    for (const std::string& name : *names) {
        const std::optional<std::string> value = ReadGrowing([&](char* data, std::size_t size) {
            return getxattr(path.c_str(), name.c_str(), data, size);
        });
        if (!value) return std::nullopt;
        attributes[name] = *value;
    }
    return attributes;
}

/// Gives the temporary exactly the extended attributes of the file at `path`, taking away those
/// that it was given at its creation, as from a default access list of the folder.
bool KeepAttributes(const FileDescriptor& file, const fs::path& path) {
    const std::optional<Attributes> wanted = ReadAttributes(path);
    const std::optional<std::set<std::string>> had = AttributeNames(
        [&](char* list, std::size_t size) { return flistxattr(file.Get(), list, size); },
        [&](const char* name) { return fgetxattr(file.Get(), name, nullptr, 0); });
    if (!wanted || !had) return false;
    for (const std::string& name : *had) {
        if (!wanted->contains(name) && fremovexattr(file.Get(), name.c_str()) != 0) return false;
    }
    for (const auto& attribute : *wanted) {
        const char* const name = attribute.first.c_str();
        const std::string& value = attribute.second;
        const std::optional<std::string> now = ReadGrowing(
            [&](char* data, std::size_t size) { return fgetxattr(file.Get(), name, data, size); });
        if (now != value && fsetxattr(file.Get(), name, value.data(), value.size(), 0) != 0) {
            return false;
        }
    }
    return true;
}

/// The mode goes last, since a change of owner clears the set-user-id and set-group-id bits, and
/// setting an access list may clear the set-group-id bit. With an access list the group's bits of
/// the mode are its mask, so the mode leaves the list as it is. What counts is the mode that the
/// temporary ends with: a filesystem that keeps no modes refuses to set one, even the one that the
/// file has already. Where the host does not keep a bit for this process, the temporary cannot
/// stand for the file.
bool KeepMode(const FileDescriptor& file, const struct stat& old) {
    fchmod(file.Get(), old.st_mode & kKeptModeBits);
    struct stat made {};
    return fstat(file.Get(), &made) == 0 &&
           (made.st_mode & kKeptModeBits) == (old.st_mode & kKeptModeBits);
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
bool KeepFlags(const FileDescriptor& file, unsigned wanted, unsigned folder_flags) {
    if (((wanted | folder_flags) & kCarriedFlags) == 0) return true;
    std::optional<unsigned> flags = Flags(file);
    if (!flags) return false;
    if ((*flags & kCarriedFlags) == wanted) return true;
    int changed = static_cast<int>((*flags & ~kCarriedFlags) | wanted);
    if (ioctl(file.Get(), FS_IOC_SETFLAGS, &changed) != 0) return false;
    // A filesystem may pass over a flag that it does not keep.
    flags = Flags(file);
    return flags && (*flags & kCarriedFlags) == wanted;
}

/// Makes the temporary hold `bytes` and all that the file `old` has beside its bytes, in the order
/// that keeps each: the flags first, on the empty file; the owner, whose change would clear what
/// comes after it; the bytes, whose writing would clear a capability; the extended attributes; the
/// mode. A failure to give it what the file has is the host's refusal, unless the disk failed.
Outcome FillTemporary(const FileDescriptor& file, std::span<const std::uint8_t> bytes,
                      const Replaced* old, unsigned folder_flags) {
    errno = 0;
    if (old != nullptr &&
        !(KeepFlags(file, old->flags, folder_flags) && KeepOwner(file, old->status))) {
        return MediumFails(errno) ? errno : kCannotKeep;
    }
    if (WriteAll(file, bytes) != bytes.size()) return errno;
    if (old != nullptr && !(KeepAttributes(file, old->path) && KeepMode(file, old->status))) {
        return MediumFails(errno) ? errno : kCannotKeep;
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
/// refuses to set a length, even the one the file has, except to cut it.
bool SetLength(const FileDescriptor& file, std::size_t length) {
    struct stat now {};
    return fstat(file.Get(), &now) == 0 && (static_cast<std::size_t>(now.st_size) == length ||
                                            ftruncate(file.Get(), static_cast<off_t>(length)) == 0);
}

/// Puts the `old` contents back over the `changed` bytes at the start of a file that a save in
/// place failed to write, and its old length whatever else fails, since a reserved growth would
/// otherwise stay as zeros after the old bytes.
void PutBack(const FileDescriptor& file, const Bytes& old, std::size_t changed) {
    WriteAll(file, std::span(old).first(std::min(changed, old.size())));
    SetLength(file, old.size());
    fsync(file.Get());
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
        if (lock == Lock::HeldElsewhere) return kHeldElsewhere;
        if (StillNamedBy(file, target)) return kDone;
        if (std::chrono::steady_clock::now() >= deadline) return kHeldElsewhere;
    }
}

/// For a file that cannot be replaced, or a new one in a folder that lets a temporary be made but
/// not removed (`creating` is O_CREAT then). The old contents are kept in memory and room for the
/// new ones is made first, so that a failure leaves the file as it was, length included; only a
/// kill in the middle can leave part of each.
Outcome WriteInPlace(const fs::path& target, std::span<const std::uint8_t> bytes,
                     int creating = 0) {
    FileDescriptor file;
    if (const Outcome turn = OpenInTurn(target, creating, file); turn != kDone) return turn;
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return kNotAFile;
    Bytes old;
    if (!ReadToEnd(file, static_cast<std::size_t>(status.st_size), old)) return errno;
    std::size_t changed = 0;
    if (Reserve(file, old.size(), bytes.size())) {
        changed = WriteAll(file, bytes);
        if (changed == bytes.size() && SetLength(file, bytes.size()) && fsync(file.Get()) == 0) {
            return kDone;
        }
    }
    const Outcome error = errno;
    PutBack(file, old, changed);
    return error;
}

/// Where the disk has no room for a second copy, the file itself holds the new contents only if
/// its blocks are written where they stand: on a filesystem that copies every block it writes,
/// unless the file is marked to be written in place, the write would run out of room halfway and
/// tear the file. Btrfs and bcachefs copy unless the file is so marked; ZFS always copies.
bool OverwritesInPlace(const fs::path& target, const Replaced& old) {
    constexpr decltype(statfs::f_type) kBcachefs = 0xca451a4e;
    constexpr decltype(statfs::f_type) kZfs = 0x2fc12fc1;
    struct statfs disk {};
    if (statfs(target.c_str(), &disk) != 0 || disk.f_type == kZfs) return false;
    const bool copies = disk.f_type == BTRFS_SUPER_MAGIC || disk.f_type == kBcachefs;
    return !copies || (old.flags & FS_NOCOW_FL) != 0;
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

Outcome Save(const std::string& host_name, std::span<const std::uint8_t> bytes) {
    fs::path target = fs::path(".") / host_name;
    struct stat status {};
    bool existed = lstat(target.c_str(), &status) == 0;
    // Through a link it is the file behind the link that is replaced, in the folder it is in.
    if (existed && S_ISLNK(status.st_mode)) {
        std::error_code error;
        target = fs::weakly_canonical(target, error);
        if (error) return error.value();
        existed = stat(target.c_str(), &status) == 0;
    }
    if (existed && !S_ISREG(status.st_mode)) return kNotAFile;
    if (existed && (status.st_mode & kAnyWriteBit) == 0) return EACCES;
    if (existed && access(target.c_str(), W_OK) != 0) return errno;
    if (existed && status.st_nlink > 1) return WriteInPlace(target, bytes);

    const FileDescriptor folder(
        open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const unsigned folder_flags = folder ? Flags(folder).value_or(0) : 0;
    // A temporary in a folder that lets names be made but not removed would stay for ever.
    if ((folder_flags & FS_APPEND_FL) != 0) return WriteInPlace(target, bytes, O_CREAT);
    const std::optional<Replaced> old =
        existed ? LookAt(target, status) : std::optional<Replaced>();
    if (existed && !old) return RefusesASecondFile(errno) ? WriteInPlace(target, bytes) : errno;

    const auto in_place = [&](Outcome cause, bool refused) {
        return existed && refused && (!IsLackOfRoom(cause) || OverwritesInPlace(target, *old));
    };
    RemoveLeftovers(target);
    const Temporary temporary = CreateTemporary(target, existed ? kOwnerOnly : kNewFileMode);
    if (!temporary.file) {
        const Outcome cause = errno;
        return in_place(cause, RefusesASecondFile(cause)) ? WriteInPlace(target, bytes) : cause;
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
    if (outcome != kDone && in_place(outcome, refused)) return WriteInPlace(target, bytes);
    if (outcome == kDone && folder) fsync(folder.Get());
    return outcome;
}

/// Why a save failed, for standard error.
std::string Reason(Outcome outcome) {
    if (outcome == kNotAFile) return "not an ordinary file";
    if (outcome == kHeldElsewhere) return "another program is saving it";
    return std::strerror(outcome);
}

}  // namespace

IoResult ReplaceFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::string host_name = HostName(name);
    const Outcome outcome = Save(host_name, bytes);
    if (outcome == kDone) {
        ForgetSaveFailure(host_name);
        return IoResult::Ok;
    }
    TellSaveFailure(host_name, Reason(outcome));
    if (outcome == kNotAFile) return IoResult::WriteFault;
    // A drive that is busy for a while is as good as not ready.
    return outcome == kHeldElsewhere ? IoResult::NotReady : WriteError(outcome);
}

}  // namespace zuv
