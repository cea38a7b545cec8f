/*
 * Draws a table's frame and its rows of cells from a Layout. FrameLines builds the whole frame as
 * strings, joining panels, heads and body with rules whose junctions are worked out from the walls
 * above and below. DrawFrame puts these on screen and then uses DrawRow for the heads. Positions
 * are counted in single code-page bytes, one to a screen column.
 */
#include "planner/tables/layout.h"

#include "console/write.h"

namespace zuv::planner {
namespace {

constexpr char kSingleWall = U'│'_cp;
constexpr char kDoubleWall = U'║'_cp;

std::string ColumnWalls(const Layout& layout) {
    std::string walls(1, kDoubleWall);
    for (const Column& column : layout.columns) {
        walls += Blanks(Length(column.head));
        walls += column.wall == Frame::Double ? kDoubleWall : kSingleWall;
    }
    return walls;
}

// The divider is a screen column, so 42 with the frame at 2 becomes index 40; 0 means none. A
// divider beyond the width makes at() throw.
std::string PanelWalls(const Panel& panel, int left, int width) {
    std::string walls = Join(kDoubleWall, Blanks(width - 2), kDoubleWall);
    if (panel.divider != 0) walls.at(panel.divider - left) = kDoubleWall;
    return walls;
}

/// The rule between two rows, with a junction wherever either has a wall. A single rule serves
/// only between rows that have the same walls.
std::string Rule(Frame kind, std::string_view above, std::string_view below) {
    // A double wall at the left end, inside and at the right end; a single wall; no wall.
    constexpr std::string_view kDown = "╔╦╗╤═"_cp;
    constexpr std::string_view kUp = "╚╩╝╧═"_cp;
    constexpr std::string_view kThrough = "╠╬╣╪═"_cp;
    constexpr std::string_view kThroughSingle = "╟╫╢┼─"_cp;

    std::string rule;
    for (std::size_t i = 0; i < above.size(); ++i) {
        const std::string_view glyphs = kind == Frame::Single ? kThroughSingle
                                        : above[i] == ' '     ? kDown
                                        : below[i] == ' '     ? kUp
                                                              : kThrough;
        // The wall above decides the glyph unless it is blank. A blank over a single wall gives
        // kDown[3], '╤'; double walls above and below, away from the ends, give kThrough[1], '╬'.
        const char wall = above[i] == ' ' ? below[i] : above[i];
        const int place = i == 0 ? 0 : i + 1 == above.size() ? 2 : 1;
        rule += glyphs[wall == kDoubleWall ? place : wall == kSingleWall ? 3 : 4];
    }
    return rule;
}

std::vector<std::string> FrameLines(const Layout& layout) {
    const std::string body = ColumnWalls(layout);
    const std::string outside = Blanks(Length(body));
    std::vector<std::string> lines;
    const auto add_band = [&](Frame rule, const std::string& walls, int rows) {
        // The last line so far must be a row of walls, not a rule, so every band but the closing
        // one needs at least one row.
        lines.push_back(Rule(rule, lines.empty() ? outside : lines.back(), walls));
        lines.insert(lines.end(), rows, walls);
    };
    for (const Panel& panel : layout.panels) {
        add_band(Frame::Double, PanelWalls(panel, layout.left, Length(body)), panel.rows);
    }
    add_band(Frame::Double, body, 1);
    add_band(layout.rule_under_heads, body, kLastBodyRow - layout.FirstBodyRow() + 1);
    add_band(Frame::Double, outside, 0);
    return lines;
}

}  // namespace

// Each panel adds its rows and the rule above it: panels of 1 and 3 rows give 3 + 2 + 4 = 9 rows
// above, so the body starts at row 10.
int Layout::FirstBodyRow() const {
    constexpr int kHeadsAndTheirRules = 3;
    int rows_above = kHeadsAndTheirRules;
    for (const Panel& panel : panels) {
        rows_above += 1 + panel.rows;
    }
    return rows_above + 1;
}

void DrawFrame(const Layout& layout) {
    ClrScr();
    int y = 1;
    for (const std::string& line : FrameLines(layout)) {
        XYstring(layout.left, y++, line, Green);
    }
    Row heads;
    for (const Column& column : layout.columns) {
        heads.push_back({std::string(column.head)});
    }
    // The frame holds only blanks between the walls here, so the heads are written over it, one
    // row above the rule that precedes the body.
    DrawRow(layout, layout.FirstBodyRow() - 2, heads);
}

// Steps by the width of the head, not of the text, so a short cell does not shift the next: with
// left 2 and a four-character head, the cells start at 3 and 8. The highlighted beginning is
// written again over the plain text. A row may be empty but must not have more cells than there
// are columns.
void DrawRow(const Layout& layout, int y, const Row& row) {
    int x = layout.left + 1;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::string_view text = row[i].text;
        XYstring(x, y, text, layout.columns[i].colour);
        XYstring(x, y, text.substr(0, row[i].highlighted), row[i].highlight);
        x += Length(layout.columns[i].head) + 1;
    }
}

}  // namespace zuv::planner
