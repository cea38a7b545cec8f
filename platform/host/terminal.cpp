#include "platform/host/terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "platform/causes.h"
#include "platform/host/host_front_end.h"
#include "platform/host/key_decoder.h"
#include "platform/host/poll.h"
#include "platform/host/terminal_description.h"
#include "platform/host/terminal_line.h"
#include "platform/host/terminal_painter.h"
#include "platform/program.h"

// The terminal's description only. Its header names every capability as a macro, so no name below
// may be one of them.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace zuv {
namespace {

/// Asks the terminal to mark what is pasted, so that a paste is taken whole whatever the program
/// is doing when it comes. A terminal that cannot mark a paste ignores it.
constexpr std::string_view kMarkPastes = "\x1B[?2004h";
constexpr std::string_view kStopMarkingPastes = "\x1B[?2004l";

/// The C locale says nothing about the terminal, and today's terminals speak UTF-8.
void ChooseLocale() {
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

class Terminal : public HostFrontEnd {
public:
    Terminal() : description_(Describe()) {
        painter_.emplace();
        line_.SetFarewell(painter_->Plain() + Capability("op") +
                          CursorStyleSequence(CursorStyle::Own) + Capability("cnorm") +
                          std::string(kStopMarkingPastes) + LeaveScreen());
        // A clear that resets the terminal takes it out of the screen entered and stops the marks.
        painter_->KeepModes(set_up_);
        line_.Send(set_up_);
        if (ShowsStandardError()) HoldCauses();
    }

    Adapter DisplayAdapter() const override {
        return painter_->Foregrounds() == 0 ? Adapter::MonochromeText : Adapter::ColourText;
    }

    void Show(const Display& display) override {
        if (TakeContinue()) TakeTerminalBack();
        if (!line_.Flush()) return;
        FollowSize();
        if (shown_ == display.text) return;
        line_.Send(painter_->Painted(display.text));
        shown_ = display.text;
    }

private:
    struct DescriptionRelease {
        void operator()(TERMINAL* description) const { del_curterm(description); }
    };
    using Description = std::unique_ptr<TERMINAL, DescriptionRelease>;

    /// The description of the terminal that TERM names, once it is known to be fit for a full
    /// screen.
    static Description Describe() {
        ChooseLocale();
        int found = 0;
        if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) {
            NoFullScreen(found == 0 ? Unfit::Undescribed : Unfit::NoDescriptions);
        }
        Description description(cur_term);
        if (Capability("cup").empty()) NoFullScreen(Unfit::CannotMoveTheCursor);
        return description;
    }

    /// Why the terminal is refused.
    enum class Unfit { NoDescriptions, Undescribed, CannotMoveTheCursor };

    /// A terminal is often fit for a full screen and only its name or its description missing, as
    /// a newer one reached over ssh is: the way out is to name it, to install the description, or
    /// to borrow a common one.
    [[noreturn]] static void NoFullScreen(Unfit why) {
        std::string failure = "this terminal (see TERM) cannot show a full screen";
        const char* name = std::getenv("TERM");
        if (name == nullptr || *name == '\0') {
            failure += std::string(": TERM is ") + (name == nullptr ? "not set" : "empty") +
                       ". Put TERM= and your terminal's name before the command, such as "
                       "TERM=xterm-256color";
        } else if (why == Unfit::Undescribed) {
            failure += std::string(": this machine has no description of ") + name +
                       ". Install it (Debian's ncurses-term has many; some terminals have a "
                       "package of their own, such as kitty-terminfo), or put "
                       "TERM=xterm-256color before the command";
        } else if (why == Unfit::CannotMoveTheCursor) {
            failure += std::string(": TERM=") + name +
                       " names a terminal that cannot move its cursor. If yours can, put TERM= and "
                       "its name before the command, such as TERM=xterm-256color";
        }
        throw ProgramFailure(failure);
    }

    /// Whether standard error writes to the terminal that shows the screen.
    static bool ShowsStandardError() {
        struct stat screen {};
        struct stat errors {};
        return fstat(STDOUT_FILENO, &screen) == 0 && fstat(STDERR_FILENO, &errors) == 0 &&
               S_ISCHR(errors.st_mode) && errors.st_rdev == screen.st_rdev;
    }

    /// Back to the shell's own screen, or where there is only one, to a clear one.
    static std::string LeaveScreen() {
        const std::string back = Capability("rmcup");
        return back.empty() ? Capability("clear") : back;
    }

    /// A size taken anew starts from a clear screen, with a scroll region of the whole terminal. A
    /// region left by another program, or set to the number of lines that a description gives (24
    /// for most), would scroll the page at its foot.
    void FollowSize() {
        winsize size{};
        ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
        const int height = size.ws_row != 0 ? size.ws_row : kRows;
        const int width = size.ws_col != 0 ? size.ws_col : kColumns;
        const bool resized = TakeResize();
        if (!std::exchange(taken_back_, false) && !resized && painter_->HasSize(height, width)) {
            return;
        }
        painter_->Resize(height, width);
        shown_.reset();
    }

    /// While the program was stopped, the shell had the terminal in modes of its own and wrote on
    /// its screen. Once the program has the terminal again, it starts afresh as at its start: its
    /// modes, the screen that it enters, and the whole page on a clear screen.
    void TakeTerminalBack() {
        line_.TakeBack();
        line_.Send(set_up_);
        taken_back_ = true;
    }

    void AwaitInput(Duration limit, Awaiting what, KeyInput& keys) override {
        if (TakeContinue()) TakeTerminalBack();
        if (input_ended_ && what == Awaiting::Key) throw Interrupted{};
        const std::optional<Duration> deadline = decoder_.Deadline();
        if (deadline) limit = std::clamp(*deadline - Uptime(), Duration{}, limit);

        KeyInput typed;
        if (Poll(input_ended_ ? -1 : STDIN_FILENO, POLLIN, limit)) {
            typed = ReadInput();
        } else if (deadline && Uptime() >= *deadline) {
            typed = decoder_.GiveUp();
        }
        AddKeys(keys, typed);
    }

    KeyInput ReadInput() {
        std::array<char, 4096> buffer;
        const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count > 0) {
            return decoder_.Feed({buffer.data(), static_cast<std::size_t>(count)}, Uptime());
        }
        // A read from the background is refused; the keys are the shell's until it gives the
        // terminal back.
        if (count < 0 && errno == EIO && !TerminalLine::InForeground()) {
            TakeTerminalBack();
            return {};
        }
        input_ended_ = count == 0 || (errno != EINTR && errno != EAGAIN);
        return input_ended_ ? decoder_.GiveUp() : KeyInput{};
    }

    void RingTerminal() override {
        if (line_.Flush()) line_.Send("\a");
    }

    Description description_;
    /// What the terminal is set to once the screen is entered.
    const std::string set_up_ = Capability("smcup") + std::string(kMarkPastes);
    /// Taken only once the terminal is known to be fit, so that a refusal leaves it untouched and
    /// a program started in the background says it at once, without waiting for the terminal.
    TerminalLine line_;

    std::optional<TerminalPainter> painter_;

    std::optional<TextPage> shown_;
    KeyDecoder decoder_{ShiftedF1OnAreF11On() ? KeysPastF10::ShiftedF1On : KeysPastF10::OfTheirOwn};
    bool input_ended_ = false;
    /// The terminal was taken back, and the next screen is drawn whole on a clear one.
    bool taken_back_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> OpenTerminal() {
    if (isatty(STDOUT_FILENO) == 0) return nullptr;
    // Keys come from standard input alone: from anything else, none could be typed.
    if (isatty(STDIN_FILENO) == 0) {
        throw ProgramFailure("standard input is not a terminal, so no key can be read");
    }
    return std::make_unique<Terminal>();
}

}  // namespace zuv
