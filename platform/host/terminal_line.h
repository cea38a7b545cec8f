#pragma once

#include <termios.h>

#include <string>

#include "platform/clock.h"
#include "platform/host/signals.h"

namespace zuv {

/// Holds the terminal in raw mode, and sends it what it is given without ever waiting: a terminal
/// that stops taking output, as over a stalled ssh link, must not stop a program that is watching
/// a motor.
class TerminalLine {
public:
    TerminalLine();
    TerminalLine(const TerminalLine&) = delete;
    TerminalLine& operator=(const TerminalLine&) = delete;
    ~TerminalLine();

    /// Sends as much as the terminal takes now; true when nothing is left over.
    bool Flush();

    /// Sends `bytes` after all that was given before.
    void Send(std::string_view bytes);

    /// Whether the program holds the terminal: false only while the shell that runs it as a job
    /// has it.
    static bool InForeground();

    /// After a stop, or a read refused in the background: waits until the program holds the
    /// terminal again and sets its modes once more, since the shell set its own meanwhile. What was
    /// not yet sent is dropped; the caller draws the whole screen afresh.
    void TakeBack();

    /// The control sequences that put the screen right, sent last of all however the program ends.
    void SetFarewell(std::string sequences) { farewell_ = std::move(sequences); }

private:
    void SetModes() const;
    void Restore() const;

    termios found_{};
    std::string unsent_;
    std::string farewell_;
    CrashAction on_crash_{[this] { Restore(); }};
};

}  // namespace zuv
