#pragma once

#include <functional>

namespace zuv {

/// Takes over the process's signals for good. Those that ask it to end are noted for
/// `ThrowIfSignalled`, those that would freeze it are ignored, and the fatal ones run the crash
/// actions before they take their course.
void CatchSignals();

/// Throws `Interrupted` once a signal has asked the program to end.
void ThrowIfSignalled();

/// Whether the terminal has been resized since the last call.
bool TakeResize();

/// Whether the process has been continued after a stop since the last call, by whomever stopped
/// it.
bool TakeContinue();

/// Ends the process by `signal`, so that its parent sees what ended it.
void DieOf(int signal);

/// How a stop to wait for the terminal ended.
enum class TerminalStop {
    Continued,  ///< the process group stopped, and something continued it
    Refused,    ///< whoever started the program ignores or blocks the stop, so none came
    Discarded,  ///< the group is orphaned: no shell is left to continue it, so the kernel drops it
};

/// Stops the process group as the kernel stops one that reads the terminal from the background,
/// so that the shell shows the job as stopped until it is brought back.
TerminalStop StopForTerminal();

/// For as long as it lives, `action` runs if the process dies without unwinding: by a fatal signal,
/// or because a library calls `exit`. The newest runs first. It must be safe in a signal handler.
class CrashAction {
public:
    explicit CrashAction(std::function<void()> action);
    CrashAction(const CrashAction&) = delete;
    CrashAction& operator=(const CrashAction&) = delete;
    ~CrashAction();

    static void RunAll();

private:
    std::function<void()> action_;
    CrashAction* older_;
};

}  // namespace zuv
