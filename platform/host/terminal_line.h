#pragma once

#include <termios.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/host/signals.h"

namespace zuv {

/// Holds the terminal in raw mode, and sends it what curses writes to `Spool` without ever waiting:
/// a terminal that stops taking output, as over a stalled ssh link, must not stop a program that
/// is watching a motor.
class TerminalLine {
public:
    TerminalLine();
    TerminalLine(const TerminalLine&) = delete;
    TerminalLine& operator=(const TerminalLine&) = delete;
    ~TerminalLine();

    std::FILE* Spool() const { return spool_.get(); }

    /// Sends as much as the terminal takes now; true when nothing is left over.
    bool Flush();

    /// Sends `bytes` after all that curses has written.
    void Send(std::string_view bytes);

    /// The control sequences that put the screen right, sent last of all however the program ends.
    void SetFarewell(std::string sequences) { farewell_ = std::move(sequences); }

private:
    void Restore() const;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool_;
    termios found_{};
    std::string unsent_;
    std::string farewell_;
    CrashAction on_crash_{[this] { Restore(); }};
};

}  // namespace zuv
