#pragma once

// What a monitor would make of the machine's pages.

#include <array>
#include <cstdint>

#include "platform/graphics/page.h"
#include "platform/text_page.h"

namespace zuv {

/// 0xRRGGBB for each of the sixteen colours.
inline constexpr std::array<std::uint32_t, kColourCount> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

inline constexpr int kCellWidth = kPageWidth / kColumns;
inline constexpr int kCellHeight = kPageHeight / kRows;

/// The page with its cursor and blinking glyphs put in or left out, as the blink has them.
struct TextPicture {
    TextPicture(const TextPage& page, bool blink_on);

    /// Draws the cells that differ from `before`; all of them when that is null.
    void Draw(Pixels& pixels, const TextPicture* before) const;

    Cells cells;
    int cursor_cell = -1;  ///< none
    int cursor_top = 0;    ///< the first of the cell's pixel rows that the cursor covers
};

}  // namespace zuv
