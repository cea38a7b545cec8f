#include "platform/host/terminal_line.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/host/poll.h"
#include "platform/program.h"

namespace zuv {
namespace {

constexpr Duration kLastPatience = 1s;

/// Returns how many bytes the terminal took. Its descriptor is shared with the shell, so it is
/// non-blocking only for the moment.
std::size_t WriteWithoutWaiting(std::string_view bytes) {
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
    const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
    fcntl(STDOUT_FILENO, F_SETFL, flags);
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

void WritePatiently(std::string_view bytes) {
    while (!bytes.empty() && Poll(STDOUT_FILENO, POLLOUT, kLastPatience)) {
        const std::size_t count = WriteWithoutWaiting(bytes);
        if (count == 0) return;
        bytes.remove_prefix(count);
    }
}

}  // namespace

TerminalLine::TerminalLine() {
    if (tcgetattr(STDOUT_FILENO, &found_) != 0) {
        throw ProgramFailure("the terminal cannot be set up");
    }
    termios raw = found_;
    cfmakeraw(&raw);
    // Ctrl-C stays a signal; Ctrl-Z, Ctrl-S and Ctrl-\ are keys like any other.
    raw.c_lflag |= ISIG | NOFLSH;
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    tcsetattr(STDOUT_FILENO, TCSANOW, &raw);
}

TerminalLine::~TerminalLine() {
    Flush();
    WritePatiently(unsent_);
    Restore();
}

bool TerminalLine::Flush() {
    if (!unsent_.empty()) unsent_.erase(0, WriteWithoutWaiting(unsent_));
    return unsent_.empty();
}

void TerminalLine::Send(std::string_view bytes) {
    unsent_ += bytes;
    Flush();
}

void TerminalLine::Restore() const {
    WritePatiently(farewell_);
    tcsetattr(STDOUT_FILENO, TCSANOW, &found_);
}

}  // namespace zuv
