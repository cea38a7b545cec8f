#pragma once

// The column to the right of the plot area, which names the keys that work at the moment.

#include <span>
#include <string_view>

#include "platform/graphics/draw.h"

namespace zuv::tracker {

/// A key's name centred on row `y`, and ten rows lower a word for what it does. Either may be
/// empty. A word that is too long for the column is set in the small font.
struct ColumnEntry {
    int y;
    std::string_view key;
    std::string_view word = {};
    Colour word_colour = Yellow;
    Colour key_colour = White;
};

/// The rows of the rules between eleven entries that stand 25 rows apart from row 8.
inline constexpr int kEvenRules[] = {25, 50, 75, 100, 125, 150, 175, 200, 225, 250};

/// Clears the column, and the file list that may stand in its place.
void ClearSideColumn();

/// Replaces the column by `entries` in a red frame, with a rule across it on each row of `rules`.
void PaintSideColumn(Rect frame, std::span<const ColumnEntry> entries, std::span<const int> rules);

}  // namespace zuv::tracker
