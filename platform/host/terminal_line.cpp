#include "platform/host/terminal_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/host/poll.h"
#include "platform/host/serial_device.h"
#include "platform/program.h"

namespace zuv {
namespace {

constexpr Duration kLastPatience = 1s;

/// How often to look again for the terminal, where no stop can wait for it.
constexpr Duration kForegroundPoll = 100ms;
/// Reading every process's status takes longer, and is done once a second.
constexpr int kPollsPerOrphanCheck = 10;

/// The fields of a process's status that say whose child it is and which job it belongs to.
struct Kin {
    pid_t parent = 0;
    pid_t group = 0;
};

std::optional<Kin> KinOf(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The state follows the name in parentheses, which may itself hold any character.
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(name_end + 1));
    char state = 0;
    Kin kin;
    if (!(fields >> state >> kin.parent >> kin.group)) return std::nullopt;
    return kin;
}

/// Whether no member of the process group has a parent in another group of the same session, as
/// the shell that runs it as a job does: then nobody is left who could continue it. The kernel
/// drops a stop to such a group; a group that ignores the stop has to look for itself. A look that
/// fails cannot tell, and leaves the group waiting.
bool IsOrphaned() {
    const pid_t group = getpgrp();
    const pid_t session = getsid(0);
    // Most often the program's own parent is the shell, and no member need be read.
    const pid_t parent = getppid();
    const pid_t own_parents_group = getpgid(parent);
    if (own_parents_group >= 0 && own_parents_group != group && getsid(parent) == session) {
        return false;
    }
    std::error_code failed;
    std::filesystem::directory_iterator processes("/proc", failed);
    for (; !failed && processes != std::filesystem::directory_iterator();
         processes.increment(failed)) {
        const std::string pid = processes->path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        // One that has ended since the folder was read is no member.
        const std::optional<Kin> kin = KinOf(pid);
        if (!kin || kin->group != group || kin->parent <= 0) continue;
        errno = 0;
        const pid_t parents_group = getpgid(kin->parent);
        const pid_t parents_session = getsid(kin->parent);
        if (parents_group < 0 || parents_session < 0) {
            if (errno != ESRCH) return false;
            continue;
        }
        if (parents_group != group && parents_session == session) return false;
    }
    return !failed;
}

/// When a program waits for the terminal: before it has set anything up, or once it runs.
enum class Waiting { AtStart, AfterAStop };

/// Until the shell brings the program to the foreground, the terminal, its modes and its screen
/// are the shell's: a program started in the background, or put there after a stop, waits. A
/// signal to end that came meanwhile ends it before it draws anything.
void AwaitForeground(Waiting when) {
    const bool at_start = when == Waiting::AtStart;
    bool waited = false;
    int polls = 0;
    for (;;) {
        ThrowIfSignalled();
        const pid_t foreground = tcgetpgrp(STDOUT_FILENO);
        if (foreground == getpgrp()) return;
        // A terminal that is not the controlling one has no jobs to wait for. Once the program
        // runs, one that cannot say whose it is stays the program's, as it was.
        if (foreground < 0 && (errno == ENOTTY || !at_start)) return;
        if (foreground < 0) throw ProgramFailure("the terminal cannot be set up");
        // What the serial lines drive must not go on while nobody can watch it.
        if (!std::exchange(waited, true) && !at_start) LetGoOfSerialDevices();
        TerminalStop stop = StopForTerminal();
        if (stop == TerminalStop::Refused) {
            Sleep(kForegroundPoll);
            if (++polls % kPollsPerOrphanCheck == 1 && IsOrphaned()) {
                stop = TerminalStop::Discarded;
            }
        }
        if (stop == TerminalStop::Discarded) {
            ThrowIfSignalled();
            if (tcgetpgrp(STDOUT_FILENO) == getpgrp()) return;
            throw ProgramFailure(at_start
                                     ? "started in the background, and the shell that could bring "
                                       "it to the foreground has gone"
                                     : "put in the background, and the shell that could bring it "
                                       "back to the foreground has gone");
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
    AwaitForeground(Waiting::AtStart);
    // The stop that waited for the terminal is none that took it away.
    TakeContinue();
    if (tcgetattr(STDOUT_FILENO, &found_) != 0) {
        throw ProgramFailure("the terminal cannot be set up");
    }
    SetModes();
}

TerminalLine::~TerminalLine() {
    if (!InForeground()) return;
    Flush();
    WritePatiently(unsent_);
    Restore();
}

bool TerminalLine::InForeground() {
    const pid_t foreground = tcgetpgrp(STDOUT_FILENO);
    return foreground < 0 || foreground == getpgrp();
}

void TerminalLine::TakeBack() {
    AwaitForeground(Waiting::AfterAStop);
    // The continue that ended the wait is the one being answered now.
    TakeContinue();
    unsent_.clear();
    SetModes();
}

void TerminalLine::SetModes() const {
    termios raw = found_;
    cfmakeraw(&raw);
    // Ctrl-C stays a signal; Ctrl-Z, Ctrl-S and Ctrl-\ are keys like any other.
    raw.c_lflag |= ISIG | NOFLSH;
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    tcsetattr(STDOUT_FILENO, TCSANOW, &raw);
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
    // In the background the terminal and its modes are the shell's, whatever becomes of the
    // program.
    if (!InForeground()) return;
    WritePatiently(farewell_);
    tcsetattr(STDOUT_FILENO, TCSANOW, &found_);
}

}  // namespace zuv
