#include "platform/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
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

/// The temporary that this process writes beside `target` while it saves.
fs::path TemporaryFor(const fs::path& target) {
    return target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(getpid()) + ".tmp");
}

/// The process that wrote a temporary of a save, from its name ".NAME.<pid>.tmp"; 0 for a name
/// of any other form.
pid_t WriterOf(const std::string& name) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.starts_with('.') || !name.ends_with(kEnd)) return 0;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kEnd.size());
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return 0;
    const std::string_view digits = stem.substr(dot + 1);
    if (digits.empty() || digits.size() > 9 ||
        !std::ranges::all_of(digits,
                             [](unsigned char digit) { return std::isdigit(digit) != 0; })) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(std::string(digits)));
}

/// A save that was killed leaves its temporary behind, and no later save would take that name
/// again. Those of processes that are gone are removed; one of a process that lives, or that
/// belongs to someone else, may be a save in progress and stays.
void RemoveLeftovers(const fs::path& directory) {
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; entry != end;
         entry.increment(error)) {
        const pid_t writer = WriterOf(entry->path().filename().string());
        if (writer > 0 && writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH &&
            entry->is_regular_file(error) && !entry->is_symlink(error)) {
            unlink(entry->path().c_str());
        }
    }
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

    RemoveLeftovers(target.parent_path());
    const fs::path beside = TemporaryFor(target);
    unlink(beside.c_str());
    const FileDescriptor file(
        open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
    if (!file) return WriteError();
    if (existed) fchmod(file.Get(), old.st_mode & ACCESSPERMS);
    if (!WriteAll(file, bytes) || fsync(file.Get()) != 0 ||
        rename(beside.c_str(), target.c_str()) != 0) {
        const IoResult result = WriteError();
        unlink(beside.c_str());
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
