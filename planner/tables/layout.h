#pragma once

// How a time table looks on the screen: panels for its heading, above columns that run to row 22.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"

namespace zuv::planner {

inline constexpr int kLastBodyRow = 22;

/// A part of the heading between two rules.
struct Panel {
    int rows;
    int divider = 0;  ///< the screen column of a wall that splits it; 0 for none
};

struct Column {
    std::string_view head;  ///< with its blanks, so that it is as wide as the column
    Colour colour;
    Frame wall = Frame::Single;  ///< on its right
};

/// Where the word "Calculating" stands while a table works.
struct StatusPlace {
    int x;
    int y;
};

/// The columns at which the three parts of the closing prompt begin.
struct CompletionPlaces {
    int completed = 3;
    int escape = 20;
    int add_a_day = 45;
};

struct Layout {
    int left;  ///< the screen column of the frame's left side
    std::span<const Panel> panels;
    std::span<const Column> columns;
    Frame rule_under_heads = Frame::Double;
    std::optional<StatusPlace> status;
    CompletionPlaces completion;

    int FirstBodyRow() const;
};

/// What one column says in one row: a text that is as wide as the column.
struct Cell {
    std::string text;
    int highlighted = 0;  ///< so many characters from the left are in `highlight`
    Colour highlight = White;
};

/// Cells from the first column on; columns beyond the last cell stay empty.
using Row = std::vector<Cell>;

/// Clears the screen and draws the empty frame with the heads of its columns.
void DrawFrame(const Layout& layout);

/// Fills in row `y` of a frame that has been drawn.
void DrawRow(const Layout& layout, int y, const Row& row);

}  // namespace zuv::planner
