/*
 * Runs console output on the text page held in the machine's display state. The cursor is stored
 * in page coordinates, while callers give and get positions relative to the window. WriteText
 * passes glyphs to PutGlyph, which wraps through LineFeed, and scrolling moves the window's cells
 * alone.
 */
#include "platform/text_page.h"

#include <algorithm>

#include "platform/machine.h"
#include "platform/speaker.h"

namespace zuv {
namespace {

TextPage& Page() { return TheMachine().display.text; }

ScreenChars* RowOfWindow(TextPage& page, int y) {
    return &page.cells[CellIndex(page.window.x1, y)];
}

void BlankRow(TextPage& page, int y) {
    std::fill_n(RowOfWindow(page, y), page.window.Width(),
                ScreenChars{' ', {page.foreground, page.background}});
}

void LineFeed(TextPage& page) {
    if (page.cursor_y < page.window.y2) {
        ++page.cursor_y;
        return;
    }
    // Copying from the top down reads each row before it is overwritten.
    for (int y = page.window.y1; y < page.window.y2; ++y) {
        std::copy_n(RowOfWindow(page, y + 1), page.window.Width(), RowOfWindow(page, y));
    }
    BlankRow(page, page.window.y2);
}

void PutGlyph(TextPage& page, char code) {
    page.cells[CellIndex(page.cursor_x, page.cursor_y)] = {code,
                                                           {page.foreground, page.background}};
    // Wrapping happens at once, so a glyph in the window's bottom right cell already scrolls it.
    if (++page.cursor_x > page.window.x2) {
        page.cursor_x = page.window.x1;
        LineFeed(page);
    }
}

}  // namespace

Cells& TextMemory() { return Page().cells; }

void RenewTextMemory(const Cells& cells) {
    TextPage& page = Page();
    page.cells = cells;
    ++page.renewals;
}

void SetCursorShape(CursorShape shape) { Page().cursor = shape; }

void SetTextWindow(Rect area) {
    if (!kWholePage.Contains(area.x1, area.y1) || !kWholePage.Contains(area.x2, area.y2)) return;
    // Swapped corners can pass the check above: x1 = 10 with x2 = 5 gives a width of -4.
    if (area.Width() < 1 || area.Height() < 1) return;
    Page().window = area;
    GotoXY(1, 1);
}

void GotoXY(int x, int y) {
    TextPage& page = Page();
    if (x < 1 || x > page.window.Width() || y < 1 || y > page.window.Height()) return;
    // In a window with x1 = 11, x = 3 lands on page column 13.
    page.cursor_x = page.window.x1 + x - 1;
    page.cursor_y = page.window.y1 + y - 1;
}

int WhereX() { return Page().cursor_x - Page().window.x1 + 1; }
int WhereY() { return Page().cursor_y - Page().window.y1 + 1; }

void TextColor(Colour colour) { Page().foreground = colour; }
void TextBackground(Colour colour) { Page().background = colour; }

void ClrScr() {
    TextPage& page = Page();
    for (int y = page.window.y1; y <= page.window.y2; ++y) {
        BlankRow(page, y);
    }
    // A smaller window leaves other cells standing, so clearing it is no renewal.
    if (page.window == kWholePage) ++page.renewals;
    GotoXY(1, 1);
}

void WriteText(std::string_view text) {
    TextPage& page = Page();
    for (const char code : text) {
        switch (code) {
            case '\a': Bell(); break;
            case '\b': page.cursor_x = std::max(page.cursor_x - 1, page.window.x1); break;
            // Keeps the column, so a fresh line takes both '\r' and '\n'.
            case '\n': LineFeed(page); break;
            case '\r': page.cursor_x = page.window.x1; break;
            default: PutGlyph(page, code);
        }
    }
}

}  // namespace zuv
