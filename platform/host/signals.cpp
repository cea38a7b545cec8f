#include "platform/host/signals.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/front_end.h"

namespace zuv {
namespace {

volatile std::sig_atomic_t ending_signal = 0;
volatile std::sig_atomic_t resized = 0;
/// Counts up at each continue, so that a stop and the front end each tell whether one came.
volatile std::sig_atomic_t continues = 0;
std::sig_atomic_t continues_taken = 0;
bool stops_refused = false;
CrashAction* newest_action = nullptr;

void NoteEnding(int signal) { ending_signal = signal; }

void NoteResize(int /*signal*/) { resized = 1; }

void NoteContinued(int /*signal*/) { continues = continues + 1; }

void Crash(int signal) {
    CrashAction::RunAll();
    DieOf(signal);
}

void Handle(std::initializer_list<int> signals, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK | SA_NODEFER | SA_RESTART;
    for (const int signal : signals) {
        sigaction(signal, &action, nullptr);
    }
}

/// A stack that has overflowed has no room for the handler.
void ProvideSpareStack() {
    static std::array<char, 64 * 1024> spare;
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) != 0 || stack.ss_flags != SS_DISABLE) return;
    stack = {spare.data(), 0, spare.size()};
    sigaltstack(&stack, nullptr);
}

/// Whether whoever started the process has it ignore or block `signal`.
bool IsRefused(int signal) {
    struct sigaction found {};
    sigset_t blocked;
    sigemptyset(&blocked);
    return (sigaction(signal, nullptr, &found) == 0 && found.sa_handler == SIG_IGN) ||
           (sigprocmask(SIG_BLOCK, nullptr, &blocked) == 0 && sigismember(&blocked, signal) == 1);
}

}  // namespace

void CatchSignals() {
    ProvideSpareStack();
    stops_refused = IsRefused(SIGTTIN);
    Handle({SIGINT, SIGTERM, SIGHUP}, NoteEnding);
    Handle({SIGWINCH}, NoteResize);
    Handle({SIGCONT}, NoteContinued);
    Handle({SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGXFSZ}, SIG_IGN);
    Handle({SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGALRM,
            SIGVTALRM, SIGUSR1, SIGUSR2, SIGIO, SIGPWR},
           Crash);
    std::atexit(CrashAction::RunAll);
}

void ThrowIfSignalled() {
    if (ending_signal != 0) throw Interrupted{ending_signal};
}

bool TakeResize() {
    if (resized == 0) return false;
    resized = 0;
    return true;
}

bool TakeContinue() {
    const std::sig_atomic_t now = continues;
    return std::exchange(continues_taken, now) != now;
}

void DieOf(int signal) {
    Handle({signal}, SIG_DFL);
    std::raise(signal);
}

TerminalStop StopForTerminal() {
    if (stops_refused) return TerminalStop::Refused;
    // Stops are otherwise ignored, and only the count of continues tells one from a stop never
    // made.
    const std::sig_atomic_t before = continues;
    Handle({SIGTTIN}, SIG_DFL);
    kill(0, SIGTTIN);
    Handle({SIGTTIN}, SIG_IGN);
    return continues != before ? TerminalStop::Continued : TerminalStop::Discarded;
}

CrashAction::CrashAction(std::function<void()> action)
    : action_(std::move(action)), older_(std::exchange(newest_action, this)) {}

CrashAction::~CrashAction() {
    for (CrashAction** link = &newest_action; *link != nullptr; link = &(*link)->older_) {
        if (*link == this) {
            *link = older_;
            return;
        }
    }
}

void CrashAction::RunAll() {
    // Each is unlinked before it runs, so that a fault inside one does not run it again.
    while (newest_action != nullptr) {
        std::exchange(newest_action, newest_action->older_)->action_();
    }
}

}  // namespace zuv
