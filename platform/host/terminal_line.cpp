#include "platform/host/terminal_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host/poll.h"
#include "platform/program.h"

namespace zuv {
namespace {

constexpr Duration kLastPatience = 1s;

/// How often to look again for the terminal, where no stop can wait for it.
constexpr Duration kForegroundPoll = 100ms;

/// A program started in the background waits until the shell brings it to the foreground: until
/// then the terminal, its modes and its screen are the shell's.
void AwaitForeground() {
    for (;;) {
        const pid_t foreground = tcgetpgrp(STDOUT_FILENO);
        if (foreground == getpgrp()) return;
        // A terminal that is not the controlling one has no jobs to wait for.
        if (foreground < 0 && errno == ENOTTY) return;
        if (foreground < 0) throw ProgramFailure("the terminal cannot be set up");
        ThrowIfSignalled();
        switch (StopForTerminal()) {
            case TerminalStop::Continued: break;
            case TerminalStop::Refused: Sleep(kForegroundPoll); break;
            case TerminalStop::Discarded:
                ThrowIfSignalled();
                if (tcgetpgrp(STDOUT_FILENO) == getpgrp()) return;
                throw ProgramFailure(
                    "started in the background, and the shell that could bring it to the "
                    "foreground has gone");
        }
    }
}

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
    AwaitForeground();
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
