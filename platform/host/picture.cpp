/*
 * Turns a text page into pixels in two steps. The constructor settles the blink in its own cells
 * and places the cursor, then Draw paints what differs from an earlier picture. The pixels must
 * therefore still hold that picture when one is given.
 */
#include "platform/host/picture.h"

#include "platform/bitmap_fonts.h"

namespace zuv {
namespace {

constexpr int kSmallCursorRows = 2;
constexpr int kSolidRow = 0xFF;

}  // namespace

TextPicture::TextPicture(const TextPage& page, bool blink_on) : cells(page.cells) {
    // In the dark phase the cursor goes too: its cell stays -1, which no index equals.
    if (!blink_on) {
        for (ScreenChars& cell : cells) {
            if (cell.at.Blinks()) cell.ch = ' ';
        }
    } else if (page.cursor != CursorShape::Hidden) {
        cursor_cell = CellIndex(page.cursor_x, page.cursor_y);
        cursor_top = page.cursor == CursorShape::Big ? 0 : kCellHeight - kSmallCursorRows;
    }
}

void TextPicture::Draw(Pixels& pixels, const TextPicture* before) const {
    for (int index = 0; index < std::ssize(cells); ++index) {
        const ScreenChars cell = cells[index];
        // The cursor is not part of a cell, so equal cells are still repainted where it stands now
        // and where it stood before.
        if (before != nullptr && before->cells[index] == cell && index != cursor_cell &&
            index != before->cursor_cell) {
            continue;
        }
        const auto& glyph = kTextFont[static_cast<unsigned char>(cell.ch)];
        const int corner =
            index / kColumns * kCellHeight * kPageWidth + index % kColumns * kCellWidth;
        for (int row = 0; row < kCellHeight; ++row) {
            const int bits = index == cursor_cell && row >= cursor_top ? kSolidRow : glyph[row];
            for (int column = 0; column < kCellWidth; ++column) {
                // The top bit is the leftmost pixel: a row of 0x40 lights column 1 alone.
                pixels[corner + row * kPageWidth + column] =
                    (bits << column & 0x80) != 0 ? cell.at.Foreground() : cell.at.Background();
            }
        }
    }
}

}  // namespace zuv
