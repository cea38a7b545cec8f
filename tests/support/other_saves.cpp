#include "tests/support/other_saves.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace zuv::test {

pid_t GonePid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

LiveSave::LiveSave(const std::filesystem::path& temporary)
    : file_(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (!file_ || write(file_.Get(), "half", 4) != 4 ||
        fcntl(file_.Get(), F_OFD_SETLK, &lock) != 0) {
        throw std::runtime_error("cannot hold " + temporary.string());
    }
}

}  // namespace zuv::test
