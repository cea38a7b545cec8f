/*
 * Puts text and frames straight into the cells of the text page, and copies whole pages out and
 * back. Text goes through `XYstring`, which keeps it inside the page. Both kinds of frame drawing
 * share one tracing loop: `PaintFrame` stores each glyph in a cell, while `Box` sends it through
 * the console output and so moves the cursor.
 */
#include "console/screen.h"

#include "console/write.h"

namespace zuv {
namespace {

/// Calls `put(x, y, glyph)` for every cell of a frame, row by row.
template <class Put>
void TraceFrame(Frame kind, Rect frame, Put put) {
    const std::string_view glyphs = kind == Frame::Double ? "╔═╗"
                                                            "║ ║"
                                                            "╚═╝"_cp
                                                          : "┌─┐"
                                                            "│ │"
                                                            "└─┘"_cp;
    // Picks a row or column of the three-by-three glyph table. For a side from 10 to 20, 10 gives
    // 0, 20 gives 2 and all between give 1, so the lower right corner is glyph 3 * 2 + 2 = 8.
    const auto third = [](int at, int first, int last) {
        return at == first ? 0 : at == last ? 2 : 1;
    };
    for (int y = frame.y1; y <= frame.y2; ++y) {
        for (int x = frame.x1; x <= frame.x2; ++x) {
            const char glyph =
                glyphs[3 * third(y, frame.y1, frame.y2) + third(x, frame.x1, frame.x2)];
            // The table's centre is a blank; skipping it leaves what lies inside the frame
            // untouched.
            if (glyph != ' ') put(x, y, glyph);
        }
    }
}

}  // namespace

// Only the cells are copied; `x` and `y` are left for the caller to fill.
void ReadScr(screens& saved) { saved.position = TextMemory(); }

void WriteScr(const screens& saved) { RenewTextMemory(saved.position); }

void XYstring(int x, int y, std::string_view text, Colour fg, Colour bg) {
    if (!kWholePage.Contains(x, y)) return;
    Cells& page = TextMemory();
    std::size_t cell = CellIndex(x, y);
    for (const char glyph : text.substr(0, page.size() - cell)) {
        page[cell++] = {glyph, {fg, bg}};
    }
}

void HorStr(int x, int y, int count, Colour fg, Colour bg, char glyph) {
    // Each glyph is placed on its own, so the line is cut at the page's right edge instead of
    // running on into the next row.
    for (int i = 0; i < count; ++i) {
        XYstring(x + i, y, {&glyph, 1}, fg, bg);
    }
}

void VerStr(int x, int y, int count, Colour fg, Colour bg, char glyph) {
    for (int i = 0; i < count; ++i) {
        XYstring(x, y + i, {&glyph, 1}, fg, bg);
    }
}

void Center(int y, std::string_view text, Colour fg, Colour bg) {
    XYstring(kColumns / 2 - Length(text) / 2, y, text, fg, bg);
}

void DoubleBox(Rect frame, Colour fg, Colour bg) {
    PaintFrame(TextMemory(), Frame::Double, frame, {fg, bg});
}

void SingleBox(Rect frame, Colour fg, Colour bg) {
    PaintFrame(TextMemory(), Frame::Single, frame, {fg, bg});
}

void Box(Frame kind, Rect frame) {
    TraceFrame(kind, frame, [](int x, int y, char glyph) { Write(x, y, glyph); });
}

void PaintFrame(Cells& page, Frame kind, Rect frame, Attribute colours) {
    // A frame is refused whole, not clipped. With both corners on the page and in order, each cell
    // between them is on it too, so the loop below needs no check.
    if (!kWholePage.Contains(frame.x1, frame.y1) || !kWholePage.Contains(frame.x2, frame.y2) ||
        frame.Width() < 3 || frame.Height() < 3) {
        return;
    }
    TraceFrame(kind, frame, [&](int x, int y, char glyph) {
        page[CellIndex(x, y)] = {glyph, colours};
    });
}

void CursorOff() { SetCursorShape(CursorShape::Hidden); }
void CursorSmall() { SetCursorShape(CursorShape::Small); }
void CursorBig() { SetCursorShape(CursorShape::Big); }

}  // namespace zuv
