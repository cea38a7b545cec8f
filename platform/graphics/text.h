#pragma once

// Text on the graphics page. Only the pixels of the letters are drawn, never a background.

#include <string_view>

#include "platform/graphics/draw.h"

namespace zuv {

/// The bitmap face has the whole code page, 8 by 8 pixels times the size. The stroked faces have
/// ASCII: their capitals are 84 pixels high at size 9, but those of `Small` 7 pixels at size 4.
enum class Face { Bitmap, SansSerif, Triplex, Gothic, Small };

struct Font {
    Face face = Face::Bitmap;
    int size = 1;           ///< 1 to 10
    bool vertical = false;  ///< reading upward
};

/// For labels and file names: about five pixels a letter, and ten a line.
inline constexpr Font kSmallFont{Face::Small, 4};

/// The place on a text's box that is put at the given point. The box of a stroked text stands on
/// its baseline. Left and top are those of the screen, for a vertical text too.
// clang-format off
enum class Anchor {
    TopLeft,    Top,    TopRight,
    Left,       Centre, Right,
    BottomLeft, Bottom, BottomRight,
};
// clang-format on

void DrawText(Point at, Anchor anchor, std::string_view text, const Pen& pen, Font font = {});

/// Along the direction of reading, in pixels.
int TextWidth(std::string_view text, Font font = {});

}  // namespace zuv
