#include "platform/host/terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <memory>

#include "platform/causes.h"
#include "platform/code_page.h"
#include "platform/host/host_front_end.h"
#include "platform/host/key_decoder.h"
#include "platform/host/poll.h"
#include "platform/host/terminal_line.h"
#include "platform/program.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace zuv {
namespace {

constexpr int kDimColours = 8;

/// The terminal's numbers for the PC's first eight colours.
constexpr std::array<short, kDimColours> kTerminalColours = {
    COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Cursor styles, for terminals that have them.
constexpr int kOwnCursor = 0;
constexpr int kBlockCursor = 1;
constexpr int kUnderlineCursor = 3;

/// The C locale says nothing about the terminal, and today's terminals speak UTF-8.
void ChooseLocale() {
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

/// A control sequence of this terminal; empty when it has none of that name.
std::string Capability(const char* name) {
    const char* sequence = tigetstr(name);
    if (reinterpret_cast<std::intptr_t>(sequence) <= 0) return {};
    const std::string_view text = sequence;
    return std::string(text.substr(0, text.find("$<")));  // without its padding
}

std::string CursorStyle(int style) {
    const std::string pattern = Capability("Ss");
    return pattern.empty() ? "" : tiparm(pattern.c_str(), style);
}

class Terminal : public HostFrontEnd {
public:
    Terminal() {
        ChooseLocale();
        // The size is the terminal's own: a stale LINES or COLUMNS must not override it, and many
        // descriptions, as the Linux console's, give none.
        use_env(false);
        use_tioctl(true);
        screen_.reset(newterm(nullptr, line_.Spool(), stdin));
        if (!screen_ || Capability("cup").empty()) {
            throw ProgramFailure("this terminal (see TERM) cannot show a full screen");
        }
        line_.SetFarewell(Capability("sgr0") + Capability("op") + CursorStyle(kOwnCursor) +
                          Capability("cnorm") + LeaveScreen());
        typeahead(-1);
        nonl();
        if (has_colors()) DefineColours();
        if (ShowsStandardError()) HoldCauses();
    }

    Adapter DisplayAdapter() const override {
        return foregrounds_ == 0 ? Adapter::MonochromeText : Adapter::ColourText;
    }

    void Show(const Display& display) override {
        if (!line_.Flush()) return;
        FollowSize();
        if (shown_ == display.text) return;
        Paint(display.text);
        shown_ = display.text;
        line_.Flush();
    }

private:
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

    /// Where a terminal has only eight colours, bold stands for the bright ones.
    void DefineColours() {
        start_color();
        const bool has_bright =
            COLORS >= kColourCount && COLORS <= 256 && COLOR_PAIRS >= kColourCount * kDimColours;
        foregrounds_ = has_bright ? kColourCount : kDimColours;
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
        for (int bg = 0; bg < kDimColours; ++bg) {
            for (int fg = 0; fg < foregrounds_; ++fg) {
                const int bright = fg < kDimColours ? 0 : kDimColours;
                init_pair(PairOf(fg, bg),
                          static_cast<short>(kTerminalColours[fg - bright] + bright),
                          kTerminalColours[bg]);
            }
        }
    }

    /// Pair 0 cannot be defined and is light grey on black.
    short PairOf(int fg, int bg) const {
        return static_cast<short>(bg * foregrounds_ + (fg ^ static_cast<int>(LightGrey)));
    }

    cchar_t CellOf(ScreenChars cell) const {
        const int fg = static_cast<int>(cell.at.Foreground());
        const Colour bg = cell.at.Background();
        attr_t style = cell.at.Blinks() ? A_BLINK : A_NORMAL;
        short pair = 0;
        if (fg >= kDimColours && foregrounds_ < kColourCount) style |= A_BOLD;
        if (foregrounds_ != 0) {
            pair = PairOf(fg % foregrounds_, static_cast<int>(bg));
        } else if (bg != Black) {
            // Without colours a menu is in reverse, and its selection stands out by not being so.
            style |= bg == Magenta ? A_UNDERLINE : A_REVERSE;
        }
        const wchar_t glyph[] = {static_cast<wchar_t>(GlyphOf(cell.ch)), 0};
        cchar_t result{};
        setcchar(&result, glyph, style, pair, nullptr);
        return result;
    }

    void FollowSize() {
        winsize size{};
        ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
        const int rows = size.ws_row != 0 ? size.ws_row : kRows;
        const int columns = size.ws_col != 0 ? size.ws_col : kColumns;
        if (!TakeResize() && rows == LINES && columns == COLS) return;
        resize_term(rows, columns);
        FitScrollRegion();
        wclear(stdscr);
        shown_.reset();
    }

    /// Curses sets the scroll region once, at the start, to the number of lines that the
    /// description gives (24 for most) rather than the terminal's own, and keeps it when the size
    /// changes. A region that ends above the foot of the terminal makes a move down past its end
    /// scroll the page, so it is made to cover the whole terminal whenever the size is taken. Setting
    /// it homes the cursor, and the clear that follows puts curses right about where it is.
    void FitScrollRegion() {
        const std::string region = Capability("csr");
        if (region.empty()) return;
        doupdate();  // so that what curses holds back, its own region among it, goes first
        line_.Send(tiparm(region.c_str(), 0, LINES - 1));
    }

    void Paint(const TextPage& page) {
        for (int y = 1; y <= kRows; ++y) {
            for (int x = 1; x <= kColumns; ++x) {
                const int index = CellIndex(x, y);
                if (shown_ && shown_->cells[index] == page.cells[index]) continue;
                const cchar_t cell = CellOf(page.cells[index]);
                mvwadd_wchnstr(stdscr, y - 1, x - 1, &cell, 1);
            }
        }
        if (LINES < kRows || COLS < kColumns) {
            wattrset(stdscr, A_REVERSE);
            mvwaddnstr(stdscr, LINES - 1, 0, " Terminal too small: 80 by 25 needed ", COLS - 1);
        }
        if (!shown_ || shown_->cursor != page.cursor) ShapeCursor(page.cursor);
        wmove(stdscr, page.cursor_y - 1, page.cursor_x - 1);
        wrefresh(stdscr);
    }

    void ShapeCursor(CursorShape shape) {
        const bool big = shape == CursorShape::Big;
        const std::string style = CursorStyle(big ? kBlockCursor : kUnderlineCursor);
        if (shape == CursorShape::Hidden) {
            curs_set(0);
            return;
        }
        if (curs_set(big && style.empty() ? 2 : 1) == ERR) curs_set(1);
        line_.Send(style);
    }

    void AwaitInput(Duration limit, Awaiting what, KeyQueue& keys) override {
        if (input_ended_ && what == Awaiting::Key) throw Interrupted{};
        const std::optional<Duration> patience = decoder_.Patience();
        if (patience) limit = std::clamp(last_input_ + *patience - Uptime(), Duration{}, limit);

        std::string typed;
        if (Poll(input_ended_ ? -1 : STDIN_FILENO, POLLIN, limit)) {
            typed = ReadInput();
        } else if (patience && Uptime() >= last_input_ + *patience) {
            typed = decoder_.GiveUp();
        }
        keys.insert(keys.end(), typed.begin(), typed.end());
    }

    std::string ReadInput() {
        std::array<char, 4096> buffer;
        const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count > 0) {
            last_input_ = Uptime();
            return decoder_.Feed({buffer.data(), static_cast<std::size_t>(count)});
        }
        input_ended_ = count == 0 || (errno != EINTR && errno != EAGAIN);
        return input_ended_ ? decoder_.GiveUp() : "";
    }

    void RingTerminal() override {
        if (line_.Flush()) line_.Send("\a");
    }

    struct ScreenRelease {
        void operator()(SCREEN* screen) const { delscreen(screen); }
    };

    TerminalLine line_;
    std::unique_ptr<SCREEN, ScreenRelease> screen_;  ///< goes before the line is put right
    int foregrounds_ = 0;  ///< how many of the sixteen have a colour pair; 0 without colours
    std::optional<TextPage> shown_;
    KeyDecoder decoder_;
    Duration last_input_{};
    bool input_ended_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> OpenTerminal() {
    if (isatty(STDOUT_FILENO) == 0) return nullptr;
    return std::make_unique<Terminal>();
}

}  // namespace zuv
