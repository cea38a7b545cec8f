#pragma once

// The 80 by 25 text page and the console output that writes to it. Columns and rows count from 1.

#include <array>
#include <string_view>

#include "platform/colour.h"

namespace zuv {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

/// A rectangle of cells or pixels; both corners belong to it.
struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    constexpr int Width() const { return x2 - x1 + 1; }
    constexpr int Height() const { return y2 - y1 + 1; }
    constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    /// This rectangle with `margin` added on every side.
    constexpr Rect Grown(int margin) const {
        return {x1 - margin, y1 - margin, x2 + margin, y2 + margin};
    }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect kWholePage{1, 1, kColumns, kRows};

/// One cell of the page.
struct ScreenChars {
    char ch = 0;
    Attribute at;

    bool operator==(const ScreenChars&) const = default;
};

/// The cells of a page, row after row.
using Cells = std::array<ScreenChars, kColumns * kRows>;

constexpr int CellIndex(int x, int y) { return (y - 1) * kColumns + (x - 1); }

enum class CursorShape { Hidden, Small, Big };

struct TextPage {
    Cells cells;
    int cursor_x = 1;  ///< on the page, not in the window
    int cursor_y = 1;
    CursorShape cursor = CursorShape::Small;
    Rect window = kWholePage;
    Colour foreground = LightGrey;
    Colour background = Black;
    /// How often the whole page has been begun anew: cleared, or put back from a saved page.
    unsigned renewals = 0;

    TextPage() { cells.fill({' ', {LightGrey, Black}}); }

    /// Whether two pages show alike, however often each was begun anew.
    bool operator==(const TextPage& other) const {
        return cells == other.cells && cursor_x == other.cursor_x && cursor_y == other.cursor_y &&
               cursor == other.cursor && window == other.window && foreground == other.foreground &&
               background == other.background;
    }
};

/// The cells on display, to read and write past the console output.
Cells& TextMemory();

/// Puts back a whole page of cells, as a screen begun anew.
void RenewTextMemory(const Cells& cells);

void SetCursorShape(CursorShape shape);

/// Confines the console output to `area` and puts the cursor in its corner.
void SetTextWindow(Rect area);

/// Moves the cursor within the text window; a place outside it is ignored.
void GotoXY(int x, int y);
int WhereX();
int WhereY();

void TextColor(Colour colour);
void TextBackground(Colour colour);

/// Blanks the text window in the current colours and puts the cursor in its corner. Blanking the
/// whole page begins it anew.
void ClrScr();

/// Writes at the cursor, wrapping at the window's right edge and scrolling at its bottom.
/// Characters 7, 8, 10 and 13 ring, step left, step down and return; all others show their glyph.
void WriteText(std::string_view text);

}  // namespace zuv
