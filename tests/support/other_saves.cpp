/*
 * Imitates other processes at work on a save, by way of a process id that is no longer in use and
 * of write locks that last as long as their descriptors stay open.
 */
#include "tests/support/other_saves.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace zuv::test {

pid_t GonePid() {
    const pid_t child = fork();
    // _exit skips the exit handlers and stream buffers copied from the parent. The wait then reaps
    // the child, which would otherwise keep its id as a zombie.
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

namespace {

/// The lock that a save holds on the file it writes.
bool Lock(const FileDescriptor& file) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // This lock belongs to the open file description, so it also conflicts with another opening of
    // the file in this same process. Zero start and length cover the whole file.
    return fcntl(file.Get(), F_OFD_SETLK, &lock) == 0;
}

}  // namespace

LiveSave::LiveSave(const std::filesystem::path& temporary)
    : file_(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) {
    if (!file_ || write(file_.Get(), "half", 4) != 4 || !Lock(file_)) {
        throw std::runtime_error("cannot hold " + temporary.string());
    }
}

SaveInPlace::SaveInPlace(const std::filesystem::path& file)
    : file_(open(file.c_str(), O_RDWR | O_CLOEXEC)) {
    // The file must exist already, and it is opened for writing because a write lock needs that.
    if (!file_ || !Lock(file_)) throw std::runtime_error("cannot hold " + file.string());
}

}  // namespace zuv::test
