#pragma once

// The arrays are made at build time by tools/make_bitmap_font.cpp.

#include <array>
#include <cstdint>

namespace zuv {

/// For each code of the code page, one byte a row from the top; the top bit is the left pixel.
template <int Height>
using BitmapFont = std::array<std::array<std::uint8_t, Height>, 256>;

extern const BitmapFont<14> kTextFont;
extern const BitmapFont<8> kGraphicsFont;

}  // namespace zuv
