#include "platform/host/terminal_painter.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/host/terminal_description.h"

// The description's numbers only; the screen is drawn here.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace zuv {
namespace {

constexpr int kDimColours = 8;

/// The terminal's numbers for the PC's first eight colours; its bright ones are these plus 8.
constexpr std::array<int, kDimColours> kTerminalColours = {0, 4, 2, 6, 1, 5, 3, 7};

// The modes of a look, in the order in which they are turned on.
constexpr unsigned kBlink = 1;
constexpr unsigned kBold = 2;
constexpr unsigned kReverse = 4;
constexpr unsigned kUnderline = 8;

/// Moves of one cell repeated up to this often can be shorter than one move by a number.
constexpr int kMostSteps = 4;

/// A screen begun anew with more cells to change than this is drawn on a cleared screen, and any
/// other page with as many is tried on one.
constexpr int kWorthClearing = kColumns;

constexpr std::string_view kTooSmall = " Terminal too small: 80 by 25 needed ";

/// The description's strings that set the terminal's modes as they are when it starts.
constexpr std::array kResetStrings = {"rs1", "rs2", "rs3", "is1", "is2", "is3"};

/// Origin mode counts the rows of every placing from the top of the scroll region.
constexpr int kOriginMode = 6;

/// No private mode has a number this high.
constexpr int kBeyondModes = 100000;

/// Whether `sequence` turns off the private mode `wanted`, alone or among others.
bool EndsPrivateMode(std::string_view sequence, int wanted) {
    for (std::size_t at = sequence.find("\033[?"); at != std::string_view::npos;
         at = sequence.find("\033[?", at + 1)) {
        const std::size_t end = sequence.find_first_not_of("0123456789;", at + 3);
        if (end == std::string_view::npos || sequence[end] != 'l') continue;
        int mode = 0;
        for (std::size_t digit = at + 3; digit <= end; ++digit) {
            if (digit == end || sequence[digit] == ';') {
                if (mode == wanted) return true;
                mode = 0;
            } else {
                mode = std::min(mode * 10 + (sequence[digit] - '0'), kBeyondModes);
            }
        }
    }
    return false;
}

/// What ends origin mode, where the description's resets say how. Nothing else is taken from them:
/// they also change the terminal's width, which clears it, set the modes of the keys or reset the
/// whole terminal, and the screen in reverse that some of them end is how an operator asks for a
/// light one.
std::string OriginModeEnd() {
    const bool said = std::ranges::any_of(kResetStrings, [](const char* name) {
        return EndsPrivateMode(Capability(name), kOriginMode);
    });
    return said ? "\033[?" + std::to_string(kOriginMode) + "l" : "";
}

/// The ways back to the letters from the line-drawing set: the description's own end of that set,
/// and where the description starts it as the sets of ISO 2022 are started, by shifting out to G1
/// or by making it G0, both of the ways back, since another program may have taken either: a shift
/// in to G0, and the letters as G0.
std::vector<std::string> WaysToTheLetters() {
    std::vector<std::string> ways;
    const std::string back = Capability("rmacs");
    if (!back.empty()) ways.push_back(back);
    const std::string start = Capability("smacs");
    if (start == "\016" || start == "\033(0") {
        for (const std::string_view way : {"\017", "\033(B"}) {
            if (back.find(way) == std::string::npos) ways.emplace_back(way);
        }
    }
    return ways;
}

/// One character in the terminal's own encoding, as the locale has it now.
std::string Encoded(char code) {
    std::array<char, MB_LEN_MAX> bytes{};
    std::mbstate_t state{};
    const std::size_t count =
        std::wcrtomb(bytes.data(), static_cast<wchar_t>(GlyphOf(code)), &state);
    return count == static_cast<std::size_t>(-1) ? "?" : std::string(bytes.data(), count);
}

bool IsBlank(char code) { return GlyphOf(code) == U' '; }

std::string Repeated(const std::string& step, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += step;
    }
    return result;
}

/// Keeps `way` when it is the first or shorter than `best`.
void Consider(std::optional<std::string>& best, std::string way) {
    if (!best || way.size() < best->size()) best = std::move(way);
}

}  // namespace

TerminalPainter::Filler::Filler(std::string pattern, int firsts, int seconds)
    : pattern_(std::move(pattern)),
      seconds_(seconds),
      filled_(pattern_.empty() ? 0 : static_cast<std::size_t>(firsts * seconds)) {}

std::string TerminalPainter::Filler::operator()(int first, int second) const {
    const int index = first * seconds_ + second;
    if (first < 0 || second < 0 || second >= seconds_ || index >= std::ssize(filled_)) {
        return Filled(pattern_, first, second);
    }
    std::string& filled = filled_[static_cast<std::size_t>(index)];
    if (filled.empty()) filled = Filled(pattern_, first, second);
    return filled;
}

/// The shortest way of going `distance` cells one way: step by step, by a number, or to `place`;
/// nothing when the description has none.
std::optional<std::string> TerminalPainter::Shortest(int distance, const std::string& step,
                                                     const Filler& by, const Filler& to,
                                                     int place) {
    if (distance == 0) return std::string();
    std::optional<std::string> best;
    if (!step.empty() && distance <= kMostSteps) Consider(best, Repeated(step, distance));
    if (!by.Missing()) Consider(best, by(distance));
    if (!to.Missing()) Consider(best, to(place - 1));
    return best;
}

TerminalPainter::TerminalPainter() {
    move_ = Filler(Capability("cup"), kRows, kColumns);
    plain_ = Capability("sgr0");
    reverse_ = Capability("rev");
    hide_ = Capability("civis");
    end_insert_ = Capability("rmir");
    end_origin_ = OriginModeEnd();
    to_the_letters_ = WaysToTheLetters();
    region_ = Capability("csr");
    clear_ = Capability("clear");
    erase_below_ = Capability("ed");
    if (clear_.empty()) clear_ = move_(0, 0) + erase_below_;
    // A full reset clears the screen as well, and gives the terminal its own look and modes again.
    clear_resets_ = clear_.find("\033c") != std::string::npos;
    erase_line_ = Capability("el");
    repeat_ = Capability("rep");
    shortest_repeat_ = Filled(repeat_, 'x', 2).size();
    TakeTheLooks();
    TakeTheMoves();
    TakeTheMargin();
    for (std::size_t code = 0; code < glyphs_.size(); ++code) {
        glyphs_[code] = Encoded(static_cast<char>(code));
    }
}

/// The parts of the look that each of the 256 attributes asks for. Where a terminal has only eight
/// colours, bold stands for the bright ones; where it has none, a menu is shown in reverse and its
/// selection underlined.
void TerminalPainter::TakeTheLooks() {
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
    // Without colours an erased cell is plain, which is what black behind is; with them, it is in
    // the terminal's own colours unless the erase takes the colour behind.
    erases_in_colour_ = foregrounds_ != 0 && Has("bce");
    std::array<std::string, kColourCount> foregrounds;
    std::array<std::string, kDimColours> backgrounds;
    for (int pc = 0; pc < kColourCount && foregrounds_ != 0; ++pc) {
        const int bright = pc < kDimColours ? 0 : kDimColours;
        const int number = pc_order ? pc : kTerminalColours[pc - bright] + bright;
        foregrounds[pc] = Filled(foreground, number);
        if (pc < kDimColours) backgrounds[pc] = Filled(background, number);
    }
    modes_ = {Capability("blink"), Capability("bold"), reverse_, Capability("smul")};
    for (std::size_t mode = 0; mode < modes_.size(); ++mode) {
        if (!modes_[mode].empty()) shown_modes_ |= 1U << mode;
    }
    for (std::size_t bits = 0; bits < looks_.size(); ++bits) {
        Attribute at;
        at.bits = static_cast<std::uint8_t>(bits);
        const int fg = static_cast<int>(at.Foreground());
        const Colour bg = at.Background();
        Look& look = looks_[bits];
        if (at.Blinks()) look.modes |= kBlink;
        if (fg >= kDimColours && foregrounds_ < kColourCount) look.modes |= kBold;
        if (foregrounds_ != 0) {
            look.foreground = foregrounds[fg % foregrounds_];
            look.background = backgrounds[static_cast<std::size_t>(bg)];
        } else if (bg != Black) {
            look.modes |= bg == Magenta ? kUnderline : kReverse;
        }
    }
}

void TerminalPainter::TakeTheMoves() {
    up_ = Capability("cuu1");
    down_ = Capability("cud1");
    left_ = Capability("cub1");
    right_ = Capability("cuf1");
    up_by_ = Filler(Capability("cuu"), kRows);
    down_by_ = Filler(Capability("cud"), kRows);
    left_by_ = Filler(Capability("cub"), kColumns);
    right_by_ = Filler(Capability("cuf"), kColumns);
    to_column_ = Filler(Capability("hpa"), kColumns);
    to_row_ = Filler(Capability("vpa"), kRows);
    return_ = Capability("cr");
}

void TerminalPainter::TakeTheMargin() {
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

void TerminalPainter::Resize(int height, int width) {
    rows_ = height;
    columns_ = width;
    must_clear_ = true;
    known_ = {};
    shape_.reset();
}

int TerminalPainter::Width() const { return std::min(columns_, kColumns); }
int TerminalPainter::Height() const { return std::min(rows_, kRows); }

/// Whether two looks show alike on this terminal: in every part that it has, or of a blank, in
/// what shows behind it. The foreground of a blank does not show unless it is reversed, nor does
/// bold.
bool TerminalPainter::Alike(Attribute one, Attribute other, bool blank) const {
    if (one == other) return true;
    const Look& first = looks_[one.bits];
    const Look& second = looks_[other.bits];
    const unsigned modes = first.modes & shown_modes_;
    const bool foreground_shows = !blank || (modes & kReverse) != 0;
    const unsigned counted = foreground_shows ? ~0U : ~kBold;
    return (modes & counted) == (second.modes & shown_modes_ & counted) &&
           first.background == second.background &&
           (!foreground_shows || first.foreground == second.foreground);
}

/// Whether a cell shows what is wanted. A blank that is not reversed shows the colour behind it
/// only, so an erased cell shows any such blank on that colour.
bool TerminalPainter::Shows(const Seen& seen, ScreenChars wanted) const {
    const bool blank = IsBlank(wanted.ch);
    switch (seen.kind) {
        case Seen::Kind::Unknown: return false;
        case Seen::Kind::Written:
            return (blank ? IsBlank(seen.cell.ch) : seen.cell.ch == wanted.ch) &&
                   Alike(seen.cell.at, wanted.at, blank);
        case Seen::Kind::Erased:
            return blank && wanted.at.Background() == seen.cell.at.Background();
    }
    return false;
}

/// The colour of the cells that an erase in `look` leaves, when that is one of the page's.
/// An erase that reaches past the page colours the terminal's margin too, so there only plain will
/// do.
std::optional<Colour> TerminalPainter::ErasedColour(std::optional<Attribute> look,
                                                    bool whole_screen) const {
    if (!look) return std::nullopt;
    if (foregrounds_ == 0) {
        if (look->Background() == Black) return Black;
        return std::nullopt;
    }
    const bool past_the_page = columns_ > kColumns || (whole_screen && rows_ > kRows);
    if (!erases_in_colour_ || past_the_page) return std::nullopt;
    return look->Background();
}

/// `look` with another colour behind, or without colours, plain.
Attribute TerminalPainter::OnBackground(std::optional<Attribute> look, Colour background) const {
    constexpr std::uint8_t kBackgroundBits = 0x70;
    Attribute result = look.value_or(Attribute(LightGrey, Black));
    if (foregrounds_ == 0) background = Black;
    result.bits = static_cast<std::uint8_t>((result.bits & ~kBackgroundBits) |
                                            static_cast<int>(background) << 4);
    return result;
}

std::string TerminalPainter::Painted(const TextPage& page) {
    const bool too_small = rows_ < kRows || columns_ < kColumns;
    const TextPage shown = too_small ? WithNotice(page) : page;
    Pen pen = Drawn(shown);
    if (pen.cleared) shape_.reset();
    if (shape_ != page.cursor) pen.out += CursorLook(page.cursor);
    shape_ = page.cursor;
    // A cursor that the terminal hides may stay wherever the drawing left it, since each page
    // starts with a move anyway; one that it cannot hide rests where the page puts it.
    const bool unseen = page.cursor == CursorShape::Hidden && !hide_.empty();
    const Place cursor{std::min(page.cursor_x, columns_), std::min(page.cursor_y, rows_)};
    if (!unseen && cursor.y <= kRows) {
        MoveTo(pen, known_[cursor.y - 1], shown, cursor);
    }
    return std::move(pen.out);
}

/// The page with the notice that the terminal is too small at the start of its last row that the
/// terminal shows, in black on grey, which is reversed where there are no colours.
TextPage TerminalPainter::WithNotice(const TextPage& page) const {
    TextPage shown = page;
    const int length = std::min(static_cast<int>(kTooSmall.size()), columns_ - 1);
    for (int x = 1; x <= length; ++x) {
        shown.cells[CellIndex(x, Height())] = {kTooSmall[x - 1], Attribute(Black, LightGrey)};
    }
    return shown;
}

/// The page drawn over what the terminal is known to show, or on a cleared screen. Another program
/// may have written to the terminal since the last page, and drawing over leaves what it did to
/// cells believed to be right, so a screen begun anew that changes more than a row's worth of cells
/// is drawn on a cleared screen even where drawing over would be shorter. A page that the program
/// changed only in part, as a display whose big digits turn at the minute, is cleared only where
/// that is shorter, so that it does not flash. The cursor and the look start unknown: the first
/// move names its place in full, and the first look starts plain.
TerminalPainter::Pen TerminalPainter::Drawn(const TextPage& page) {
    const bool renewed = std::exchange(renewals_, page.renewals) != page.renewals;
    Pen over;
    if (!must_clear_ && Differing(page) <= kWorthClearing) {
        DrawRows(over, known_, page);
        return over;
    }
    Screen known = known_;
    if (!must_clear_ && !renewed) DrawRows(over, known, page);
    Pen cleared;
    Screen fresh{};
    Clear(cleared, fresh, page);
    DrawRows(cleared, fresh, page);
    if (must_clear_ || renewed || cleared.out.size() < over.out.size()) {
        known_ = fresh;
        must_clear_ = false;
        return cleared;
    }
    known_ = known;
    return over;
}

/// How many cells do not yet show what the page has.
int TerminalPainter::Differing(const TextPage& page) const {
    int count = 0;
    for (int y = 1; y <= Height(); ++y) {
        for (int x = 1; x <= Width(); ++x) {
            if (!Shows(known_[y - 1][x - 1], page.cells[CellIndex(x, y)])) ++count;
        }
    }
    return count;
}

/// Clears the screen in the colour behind most of the page's blanks, where an erase can give it.
void TerminalPainter::Clear(Pen& pen, Screen& known, const TextPage& page) const {
    std::array<int, kDimColours> blanks{};
    for (const ScreenChars& cell : page.cells) {
        if (IsBlank(cell.ch)) ++blanks[static_cast<std::size_t>(cell.at.Background())];
    }
    const auto most = static_cast<Colour>(std::ranges::max_element(blanks) - blanks.begin());
    const Attribute look = OnBackground(pen.look, most);
    if (clear_resets_) {
        Reset(pen);
        if (foregrounds_ != 0 && ErasedColour(look, true) && !erase_below_.empty()) {
            MoveTo(pen, known[0], page, {1, 1});
            SetLook(pen, look);
            pen.out += erase_below_;
        }
    } else {
        if (ErasedColour(look, true)) {
            SetLook(pen, look);
        } else if (foregrounds_ != 0 && (columns_ > kColumns || rows_ > kRows)) {
            // The margin is left in the terminal's own colours.
            pen.out += plain_;
            pen.look.reset();
            pen.plain = true;
        }
        pen.out += PutRight(pen.out) + clear_;
        pen.cursor = Place{1, 1};
    }
    // Another program may have shown the cursor, or given it a shape of its own.
    pen.cleared = true;
    const std::optional<Colour> erased = ErasedColour(pen.look, true);
    for (Row& row : known) {
        row.fill(erased ? Seen{Seen::Kind::Erased, {' ', *pen.look}} : Seen{});
    }
}

/// What puts right the modes that another program may have left set and a clear leaves as they
/// are, each of which would put the page's characters elsewhere or show them otherwise: moves down
/// stop at the foot of a scroll region, and in origin mode rows are counted from its top; letters
/// come out as line drawing; and characters written in insert mode push the rest of their row
/// along. A way back to the letters that the clear has `sent` already, in its plain look, is not
/// sent again.
std::string TerminalPainter::PutRight(const std::string& sent) const {
    std::string out = end_origin_ + Filled(region_, 0, rows_ - 1);
    for (const std::string& way : to_the_letters_) {
        if (sent.find(way) == std::string::npos) out += way;
    }
    return out + end_insert_;
}

/// Clears the screen with a reset, and sends again what the reset undoes: the scroll region and
/// the modes here, the cursor's shape once the page is drawn. It leaves the terminal's own look,
/// which without colours is grey on black.
void TerminalPainter::Reset(Pen& pen) const {
    pen.out += clear_ + Filled(region_, 0, rows_ - 1) + kept_modes_;
    // Setting the scroll region may move the cursor.
    pen.cursor = region_.empty() ? std::optional(Place{1, 1}) : std::nullopt;
    pen.look = foregrounds_ == 0 ? std::optional(Attribute(LightGrey, Black)) : std::nullopt;
    pen.plain = true;
}

void TerminalPainter::DrawRows(Pen& pen, Screen& known, const TextPage& page) const {
    for (int y = 1; y <= Height(); ++y) {
        DrawRow(pen, known[y - 1], page, y);
    }
}

/// Draws one row cell by cell, or with its blank end erased, whichever is shorter.
void TerminalPainter::DrawRow(Pen& pen, Row& row, const TextPage& page, int y) const {
    const int tail = ErasableTail(page, y);
    bool tail_differs = false;
    bool differs = false;
    for (int x = 1; x <= Width(); ++x) {
        const bool shows = Shows(row[x - 1], page.cells[CellIndex(x, y)]);
        differs = differs || !shows;
        tail_differs = tail_differs || (!shows && x >= tail);
    }
    if (!differs) return;
    Pen written{{}, pen.cursor, pen.look};
    Row written_row = row;
    Write(written, written_row, page, y, Width() + 1);
    if (tail_differs) {
        Pen erased{{}, pen.cursor, pen.look};
        Row erased_row = row;
        Write(erased, erased_row, page, y, tail);
        if (erased.out.size() < written.out.size()) {
            written = std::move(erased);
            written_row = erased_row;
        }
    }
    pen.out += written.out;
    pen.cursor = written.cursor;
    pen.look = written.look;
    row = written_row;
}

/// Where the blanks on one colour that end the row begin, if erasing can give them; past the
/// row when it cannot.
int TerminalPainter::ErasableTail(const TextPage& page, int y) const {
    const int beyond = Width() + 1;
    const ScreenChars last = page.cells[CellIndex(Width(), y)];
    if (erase_line_.empty() || !IsBlank(last.ch)) return beyond;
    const Colour background = last.at.Background();
    if (ErasedColour(OnBackground(std::nullopt, background), false) != background) return beyond;
    int x = Width();
    while (x > 1) {
        const ScreenChars cell = page.cells[CellIndex(x - 1, y)];
        if (!IsBlank(cell.ch) || cell.at.Background() != background) break;
        --x;
    }
    return x;
}

/// Draws the cells of row `y` that differ, erasing the rest of the row from the first of them
/// that lies at `erase_from` or after.
void TerminalPainter::Write(Pen& pen, Row& row, const TextPage& page, int y, int erase_from) const {
    for (int x = 1; x <= Width(); ++x) {
        if (Shows(row[x - 1], page.cells[CellIndex(x, y)])) continue;
        if (x >= erase_from) {
            EraseRest(pen, row, page, {x, y});
            return;
        }
        if (x == columns_ && y == rows_) {
            PutCorner(pen, row, page);
        } else {
            x = Put(pen, row, page, {x, y}) - 1;
        }
    }
}

void TerminalPainter::EraseRest(Pen& pen, Row& row, const TextPage& page, Place place) const {
    MoveTo(pen, row, page, place);
    const Colour background = page.cells[CellIndex(place.x, place.y)].at.Background();
    if (ErasedColour(pen.look, false) != background) {
        SetLook(pen, OnBackground(pen.look, background));
    }
    pen.out += erase_line_;
    for (int x = place.x; x <= Width(); ++x) {
        row[x - 1] = {Seen::Kind::Erased, {' ', *pen.look}};
    }
}

/// After the last column some terminals wrap at once, and others, xterm and PuTTY among them,
/// hold the cursor at the margin until the next character comes. A description often names
/// the other kind, so the next character goes to a place that is named in full. Before that
/// column, a run of one plain character goes as one repeat where the terminal has that.
/// Returns the column after the last one written.
int TerminalPainter::Put(Pen& pen, Row& row, const TextPage& page, Place place) const {
    MoveTo(pen, row, page, place);
    const ScreenChars wanted = page.cells[CellIndex(place.x, place.y)];
    const bool blank = IsBlank(wanted.ch);
    if (!pen.look || !Alike(*pen.look, wanted.at, blank)) SetLook(pen, wanted.at);
    const ScreenChars cell{wanted.ch, *pen.look};
    const std::string& one = Glyph(cell.ch);
    int end = place.x + 1;
    // Only a character of one byte can be repeated, so only then is its run worth finding.
    while (!repeat_.empty() && one.size() == 1 && end < columns_ && end <= Width()) {
        const ScreenChars next = page.cells[CellIndex(end, place.y)];
        if (next.ch != cell.ch || !Alike(cell.at, next.at, blank)) break;
        ++end;
    }
    const int count = end - place.x;
    // No repeat is shorter than the one of two.
    const bool may_repeat = count > 1 && static_cast<std::size_t>(count) > shortest_repeat_;
    const std::string repeat = may_repeat ? Filled(repeat_, one[0], count) : "";
    if (!repeat.empty() && repeat.size() < one.size() * static_cast<std::size_t>(count)) {
        pen.out += repeat;
    } else {
        end = place.x + 1;
        pen.out += one;
    }
    for (int x = place.x; x < end; ++x) {
        row[x - 1] = {Seen::Kind::Written, cell};
    }
    if (end > columns_) {
        pen.cursor.reset();
    } else {
        pen.cursor = Place{end, place.y};
    }
    return end;
}

/// The bottom right-hand corner, where a terminal that wraps would scroll the page.
void TerminalPainter::PutCorner(Pen& pen, Row& row, const TextPage& page) const {
    const Place corner{columns_, rows_};
    switch (margin_) {
        case Margin::Direct: Put(pen, row, page, corner); break;
        case Margin::Switched:
            pen.out += corner_open_;
            Put(pen, row, page, corner);
            pen.out += corner_close_;
            break;
        case Margin::Left: break;
        case Margin::Inserted: {
            // Written in the column before and pushed into the corner by that column's own.
            const Place before{corner.x - 1, corner.y};
            const ScreenChars cell = page.cells[CellIndex(corner.x, corner.y)];
            MoveTo(pen, row, page, before);
            SetLook(pen, cell.at);
            pen.out += Glyph(cell.ch);
            pen.cursor.reset();
            MoveTo(pen, row, page, before);
            pen.out += corner_open_;
            const ScreenChars own = page.cells[CellIndex(before.x, before.y)];
            SetLook(pen, own.at);
            pen.out += Glyph(own.ch);
            pen.out += corner_close_;
            row[before.x - 1] = {Seen::Kind::Written, own};
            row[corner.x - 1] = {Seen::Kind::Written, cell};
            pen.cursor.reset();
            break;
        }
    }
}

/// Over a few cells that already show what is wanted, and would show it in the pen's look, writing
/// them again is shorter than a move.
void TerminalPainter::MoveTo(Pen& pen, Row& row, const TextPage& page, Place place) const {
    if (pen.cursor == place) return;
    const std::string move = Moved(pen.cursor, place);
    if (pen.cursor && pen.look && pen.cursor->y == place.y && pen.cursor->x < place.x) {
        std::string over;
        int x = pen.cursor->x;
        for (; x < place.x && over.size() < move.size(); ++x) {
            const ScreenChars cell = page.cells[CellIndex(x, place.y)];
            if (!Alike(cell.at, *pen.look, IsBlank(cell.ch)) || !Shows(row[x - 1], cell)) break;
            over += Glyph(cell.ch);
        }
        if (x == place.x && over.size() < move.size()) {
            for (x = pen.cursor->x; x < place.x; ++x) {
                row[x - 1] = {Seen::Kind::Written,
                              {page.cells[CellIndex(x, place.y)].ch, *pen.look}};
            }
            pen.out += over;
            pen.cursor = place;
            return;
        }
    }
    pen.out += move;
    pen.cursor = place;
}

/// The shortest way from one place to another that the description has. Every relative move
/// keeps to its row or its column, and none goes past the screen, so none scrolls.
std::string TerminalPainter::Moved(std::optional<Place> from, Place to) const {
    std::string best = move_(to.y - 1, to.x - 1);
    if (!from) return best;
    const int down = to.y - from->y;
    const int right = to.x - from->x;
    const std::optional<std::string> vertical = down >= 0
                                                    ? Shortest(down, down_, down_by_, to_row_, to.y)
                                                    : Shortest(-down, up_, up_by_, to_row_, to.y);
    std::optional<std::string> horizontal =
        right >= 0 ? Shortest(right, right_, right_by_, to_column_, to.x)
                   : Shortest(-right, left_, left_by_, to_column_, to.x);
    if (!return_.empty() && right != 0) {
        const std::optional<std::string> onward = Shortest(to.x - 1, right_, right_by_, {}, to.x);
        if (onward) Consider(horizontal, return_ + *onward);
    }
    if (vertical && horizontal && vertical->size() + horizontal->size() < best.size()) {
        best = *vertical + *horizontal;
    }
    return best;
}

/// Changes only what differs between the two looks, unless a mode has to go, which only plain
/// can do.
void TerminalPainter::SetLook(Pen& pen, Attribute look) const {
    if (pen.look == look) return;
    const Look& next = looks_[look.bits];
    const Look* now = pen.look ? &looks_[pen.look->bits] : nullptr;
    if (now == nullptr ? !pen.plain : (now->modes & ~next.modes) != 0) {
        pen.out += plain_;
        now = nullptr;
    }
    for (std::size_t mode = 0; mode < modes_.size(); ++mode) {
        const unsigned bit = 1U << mode;
        if ((next.modes & bit) != 0 && (now == nullptr || (now->modes & bit) == 0)) {
            pen.out += modes_[mode];
        }
    }
    if (now == nullptr || now->foreground != next.foreground) pen.out += next.foreground;
    if (now == nullptr || now->background != next.background) pen.out += next.background;
    pen.look = look;
}

std::string TerminalPainter::CursorLook(CursorShape shape) const {
    if (shape == CursorShape::Hidden) return hide_;
    const bool big = shape == CursorShape::Big;
    const std::string style =
        CursorStyleSequence(big ? CursorStyle::Block : CursorStyle::Underline);
    const std::string very_visible = Capability("cvvis");
    return (big && style.empty() && !very_visible.empty() ? very_visible : Capability("cnorm")) +
           style;
}

}  // namespace zuv
