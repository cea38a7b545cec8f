#include "platform/host/terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cwchar>
#include <memory>
#include <optional>

#include "platform/causes.h"
#include "platform/code_page.h"
#include "platform/host/host_front_end.h"
#include "platform/host/key_decoder.h"
#include "platform/host/poll.h"
#include "platform/host/terminal_line.h"
#include "platform/program.h"

// The terminal's description only: the screen is drawn here, cell by cell. Its header names every
// capability as a macro, so no name below may be one of them.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace zuv {
namespace {

constexpr int kDimColours = 8;

/// The terminal's numbers for the PC's first eight colours; its bright ones are these plus 8.
constexpr std::array<int, kDimColours> kTerminalColours = {0, 4, 2, 6, 1, 5, 3, 7};

// Cursor styles, for terminals that have them.
constexpr int kOwnCursor = 0;
constexpr int kBlockCursor = 1;
constexpr int kUnderlineCursor = 3;

constexpr std::string_view kTooSmall = " Terminal too small: 80 by 25 needed ";

/// The C locale says nothing about the terminal, and today's terminals speak UTF-8.
void ChooseLocale() {
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

/// A sequence without the delays that slow terminals of old asked for, "$<5>".
std::string Unpadded(std::string_view sequence) {
    std::string result;
    for (std::size_t at = 0; at < sequence.size();) {
        const std::size_t delay = sequence.find("$<", at);
        const std::size_t end = delay == std::string_view::npos ? delay : sequence.find('>', delay);
        result += sequence.substr(at, delay - at);
        at = end == std::string_view::npos ? sequence.size() : end + 1;
    }
    return result;
}

/// A control sequence of this terminal, without its delays; empty when it has none of that name.
std::string Capability(const char* name) {
    const char* sequence = tigetstr(name);
    if (reinterpret_cast<std::intptr_t>(sequence) <= 0) return {};
    return Unpadded(sequence);
}

bool Has(const char* name) { return tigetflag(name) > 0; }

/// `pattern` with its parameters filled in.
std::string Filled(const std::string& pattern, int first, int second = 0) {
    return pattern.empty() ? "" : tiparm(pattern.c_str(), first, second);
}

std::string CursorStyle(int style) { return Filled(Capability("Ss"), style); }

/// How a terminal's last column and corner are written.
enum class Margin {
    Direct,    ///< the corner is written as it is: the cursor stays, or waits at the margin
    Switched,  ///< the cursor wraps at once, but the wrap can be switched off for the corner
    Inserted,  ///< it wraps at once, and the corner is filled by inserting in the column before
    Left,      ///< it wraps at once, with no way to fill the corner: that is left as it is
};

class Terminal : public HostFrontEnd {
public:
    Terminal() {
        ChooseLocale();
        int found = 0;
        if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) NoFullScreen();
        description_.reset(cur_term);
        move_ = Capability("cup");
        if (move_.empty()) NoFullScreen();
        TakeTheLanguage();
        line_.SetFarewell(plain_ + Capability("op") + CursorStyle(kOwnCursor) +
                          Capability("cnorm") + LeaveScreen());
        line_.Send(Capability("smcup"));
        if (ShowsStandardError()) HoldCauses();
    }

    Adapter DisplayAdapter() const override {
        return foregrounds_ == 0 ? Adapter::MonochromeText : Adapter::ColourText;
    }

    void Show(const Display& display) override {
        if (!line_.Flush()) return;
        FollowSize();
        if (shown_ == display.text) return;
        line_.Send(Painted(display.text));
        shown_ = display.text;
    }

private:
    struct Place {
        int x;
        int y;
        bool operator==(const Place&) const = default;
    };

    [[noreturn]] static void NoFullScreen() {
        throw ProgramFailure("this terminal (see TERM) cannot show a full screen");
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

    /// Reads what the description says of clearing, looks and the last column.
    void TakeTheLanguage() {
        plain_ = Capability("sgr0");
        reverse_ = Capability("rev");
        region_ = Capability("csr");
        clear_ = Capability("clear");
        if (clear_.empty()) clear_ = Filled(move_, 0, 0) + Capability("ed");
        TakeTheLooks();
        TakeTheMargin();
    }

    /// The sequences that make the characters that follow look as each of the 256 attributes
    /// asks. Where a terminal has only eight colours, bold stands for the bright ones; where it has
    /// none, a menu is shown in reverse and its selection underlined.
    void TakeTheLooks() {
        std::string foreground = Capability("setaf");
        std::string background = Capability("setab");
        // The older sequences number the colours as the PC does.
        const bool pc_order = foreground.empty() || background.empty();
        if (pc_order) {
            foreground = Capability("setf");
            background = Capability("setb");
        }
        const int colours = tigetnum("colors");
        if (colours >= kDimColours && !foreground.empty() && !background.empty()) {
            foregrounds_ =
                colours >= kColourCount && colours <= 256 && !pc_order ? kColourCount : kDimColours;
        }
        const auto colour = [pc_order](const std::string& pattern, int pc) {
            if (pc_order) return Filled(pattern, pc);
            const int bright = pc < kDimColours ? 0 : kDimColours;
            return Filled(pattern, kTerminalColours[pc - bright] + bright);
        };
        const std::string bold = Capability("bold");
        const std::string blink = Capability("blink");
        const std::string underline = Capability("smul");
        for (std::size_t bits = 0; bits < looks_.size(); ++bits) {
            Attribute at;
            at.bits = static_cast<std::uint8_t>(bits);
            const int fg = static_cast<int>(at.Foreground());
            const Colour bg = at.Background();
            std::string& look = looks_[bits];
            look = plain_;
            if (at.Blinks()) look += blink;
            if (fg >= kDimColours && foregrounds_ < kColourCount) look += bold;
            if (foregrounds_ != 0) {
                look += colour(foreground, fg % foregrounds_) +
                        colour(background, static_cast<int>(bg));
            } else if (bg != Black) {
                look += bg == Magenta ? underline : reverse_;
            }
        }
    }

    void TakeTheMargin() {
        if (!Has("am") || Has("xenl")) {
            // A terminal that holds the cursor at the margin scrolls only with the next character.
            margin_ = Margin::Direct;
            return;
        }
        corner_open_ = Capability("rmam");
        corner_close_ = Capability("smam");
        if (!corner_open_.empty() && !corner_close_.empty()) {
            margin_ = Margin::Switched;
            return;
        }
        corner_open_ = Capability("smir");
        corner_close_ = Capability("rmir");
        if (corner_open_.empty() || corner_close_.empty()) {
            // A blank inserted at a time, with no mode to end.
            corner_open_ = Capability("ich1");
            if (corner_open_.empty()) corner_open_ = Filled(Capability("ich"), 1);
            corner_close_.clear();
        }
        margin_ = corner_open_.empty() ? Margin::Left : Margin::Inserted;
    }

    /// One character in the terminal's own encoding.
    static std::string Encoded(char code) {
        std::array<char, MB_LEN_MAX> bytes{};
        std::mbstate_t state{};
        const std::size_t count =
            std::wcrtomb(bytes.data(), static_cast<wchar_t>(GlyphOf(code)), &state);
        return count == static_cast<std::size_t>(-1) ? "?" : std::string(bytes.data(), count);
    }

    /// A size taken anew starts from a clear screen in the default colours, with a scroll region of
    /// the whole terminal. A region left by another program, or set to the number of lines that a
    /// description gives (24 for most), would scroll the page at its foot.
    void FollowSize() {
        winsize size{};
        ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
        const int height = size.ws_row != 0 ? size.ws_row : kRows;
        const int width = size.ws_col != 0 ? size.ws_col : kColumns;
        if (!TakeResize() && height == rows_ && width == columns_) return;
        rows_ = height;
        columns_ = width;
        line_.Send(plain_ + Filled(region_, 0, rows_ - 1) + clear_);
        cursor_.reset();
        look_.reset();
        shown_.reset();
    }

    /// What draws `page` over the one shown, as far as the terminal has room for it.
    std::string Painted(const TextPage& page) {
        std::string out;
        for (int y = 1; y <= std::min(rows_, kRows); ++y) {
            for (int x = 1; x <= std::min(columns_, kColumns); ++x) {
                const int index = CellIndex(x, y);
                if (shown_ && shown_->cells[index] == page.cells[index]) continue;
                if (x == columns_ && y == rows_) {
                    PutCorner(out, page);
                } else {
                    Put(out, {x, y}, page.cells[index]);
                }
            }
        }
        if (rows_ < kRows || columns_ < kColumns) {
            MoveTo(out, {1, rows_});
            out += plain_ + reverse_;
            out += kTooSmall.substr(0, std::max(columns_ - 1, 0));
            look_.reset();
            cursor_.reset();
        }
        if (!shown_ || shown_->cursor != page.cursor) out += CursorLook(page.cursor);
        MoveTo(out, {std::min(page.cursor_x, columns_), std::min(page.cursor_y, rows_)});
        return out;
    }

    void MoveTo(std::string& out, Place place) {
        if (cursor_ != place) out += Filled(move_, place.y - 1, place.x - 1);
        cursor_ = place;
    }

    /// After the last column some terminals wrap at once, and others, xterm and PuTTY among them,
    /// hold the cursor at the margin until the next character comes. A description often names
    /// the other kind, so the next character goes to a place that is named in full.
    void Put(std::string& out, Place place, ScreenChars cell) {
        MoveTo(out, place);
        if (look_ != cell.at) out += looks_[cell.at.bits];
        look_ = cell.at;
        out += Encoded(cell.ch);
        if (place.x == columns_) {
            cursor_.reset();
        } else {
            cursor_ = Place{place.x + 1, place.y};
        }
    }

    /// The bottom right-hand corner, where a terminal that wraps would scroll the page.
    void PutCorner(std::string& out, const TextPage& page) {
        const Place corner{columns_, rows_};
        const ScreenChars cell = page.cells[CellIndex(corner.x, corner.y)];
        switch (margin_) {
            case Margin::Direct: Put(out, corner, cell); break;
            case Margin::Switched:
                out += corner_open_;
                Put(out, corner, cell);
                out += corner_close_;
                break;
            case Margin::Left: break;
            case Margin::Inserted: {
                // Written in the column before and pushed into the corner by that column's own.
                const Place before{corner.x - 1, corner.y};
                Put(out, before, cell);
                MoveTo(out, before);
                out += corner_open_;
                Put(out, before, page.cells[CellIndex(before.x, before.y)]);
                out += corner_close_;
                cursor_.reset();
                break;
            }
        }
    }

    std::string CursorLook(CursorShape shape) const {
        if (shape == CursorShape::Hidden) return Capability("civis");
        const bool big = shape == CursorShape::Big;
        const std::string style = CursorStyle(big ? kBlockCursor : kUnderlineCursor);
        const std::string very_visible = Capability("cvvis");
        return (big && style.empty() && !very_visible.empty() ? very_visible
                                                              : Capability("cnorm")) +
               style;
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

    struct DescriptionRelease {
        void operator()(TERMINAL* description) const { del_curterm(description); }
    };

    TerminalLine line_;
    std::unique_ptr<TERMINAL, DescriptionRelease> description_;

    std::string move_;  ///< the cursor to a row and a column, both from 0
    std::string region_;
    std::string clear_;
    std::string plain_;
    std::string reverse_;
    int foregrounds_ = 0;  ///< how many of the sixteen have a colour; 0 without colours
    std::array<std::string, 256> looks_;  ///< for each attribute, from plain
    Margin margin_ = Margin::Left;
    std::string corner_open_;  ///< around the character that the corner takes
    std::string corner_close_;

    int rows_ = 0;
    int columns_ = 0;
    std::optional<TextPage> shown_;
    std::optional<Place> cursor_;  ///< where the terminal's cursor is, when that is certain
    std::optional<Attribute> look_;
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
