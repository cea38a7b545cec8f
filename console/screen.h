#pragma once

// Writing straight into the text page, past the console output's cursor and colours; saved pages;
// frames; cursor shapes.

#include <string_view>

#include "platform/text_page.h"

namespace zuv {

/// A saved text page, black when new, with the cursor position that a window keeps beside it.
struct screens {
    Cells position{};
    int x = 1;
    int y = 1;
};

void ReadScr(screens& saved);
void WriteScr(const screens& saved);

/// Writes `text` from (x, y), running on into the next row; a start off the page writes nothing.
void XYstring(int x, int y, std::string_view text, Colour fg, Colour bg = Black);
void HorStr(int x, int y, int count, Colour fg, Colour bg, char glyph);
void VerStr(int x, int y, int count, Colour fg, Colour bg, char glyph);
void Center(int y, std::string_view text, Colour fg, Colour bg = Black);

/// Frames through the corners of `frame`. One that leaves the page or has no inside is not drawn.
void DoubleBox(Rect frame, Colour fg, Colour bg = Black);
void SingleBox(Rect frame, Colour fg, Colour bg = Black);

enum class Frame { Single, Double };

/// A frame through the console output, in its current colours.
void Box(Frame kind, Rect frame);

/// A frame on a page that need not be the one on display.
void PaintFrame(Cells& page, Frame kind, Rect frame, Attribute colours);

void CursorOff();
void CursorSmall();
void CursorBig();

}  // namespace zuv
