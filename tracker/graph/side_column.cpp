/*
 * Clears and redraws the column of key names beside the plot; frame and rules come before the
 * words, so that text lies over the lines.
 */
#include "tracker/graph/side_column.h"

#include "platform/graphics/text.h"

namespace zuv::tracker {
namespace {

constexpr int kCentre = 611;
constexpr int kLineHeight = 10;

void DrawWord(Rect frame, int y, std::string_view word, Colour colour) {
    // Only the left edge is tested: in a frame that starts at column 584, a word 53 pixels wide
    // still fits, as 611 - 26 = 585.
    const bool fits = kCentre - TextWidth(word) / 2 > frame.x1;
    if (fits) {
        DrawText({kCentre, y}, Anchor::Centre, word, colour);
    } else {
        DrawText({kCentre + 1, y + 2}, Anchor::Bottom, word, colour, kSmallFont);
    }
}

}  // namespace

void ClearSideColumn() { ClearArea({580, 0, 639, 285}); }

void PaintSideColumn(Rect frame, std::span<const ColumnEntry> entries, std::span<const int> rules) {
    ClearSideColumn();
    DrawRectangle(frame, Red);
    for (const int y : rules) {
        DrawLine({frame.x1, y}, {frame.x2, y}, Red);
    }
    for (const ColumnEntry& entry : entries) {
        DrawWord(frame, entry.y, entry.key, entry.key_colour);
        DrawWord(frame, entry.y + kLineHeight, entry.word, entry.word_colour);
    }
}

}  // namespace zuv::tracker
