#pragma once

// The one driver of the four time tables, and the description by which each differs.

#include "astro/sky_temperature.h"
#include "planner/tables/tables.h"
#include "planner/tables/texts.h"

namespace zuv::planner {

/// What a table's headings and rows are made from.
struct TableInputs {
    const filedata& setup;
    const SkyTable& sky;
    Station dx;  ///< blank when none is selected
    Observer home_site;
    Observer dx_site;
};

/// One of the times that a table tries.
struct Step {
    Real GM;  ///< UTC hour
    Moment moment;
};

struct TimeTable {
    Layout layout;

    /// Writes the heading into the frame; gives the lines of the printed one.
    void (*Header)(const TableInputs& inputs, std::string_view date);
    std::vector<std::string> (*Header_Print)(const TableInputs& inputs, std::string_view date);

    /// Nothing when the step makes no row.
    std::optional<Row> (*RowAt)(const TableInputs& inputs, const Step& step);
    std::string (*PrinterLine)(std::span<const Cell> row) = Spaced;

    /// A blank row closes each run of rows, but while printing only if this says so.
    bool separators_while_printing = false;
    /// Pages end after 63 lines, even on longer paper.
    bool short_pages = true;
    /// Continuous scrolling lasts from table to table until one with this ends.
    bool ends_scrolling = false;
};

/// Whether a body stands high enough to be listed: a degree, as seen from the Earth's centre.
bool IsListed(const Elevation& elevation);

/// Reads the sky table, opens the date form and runs `table` until Esc.
void RunTable(const TimeTable& table, filedata& setup, const DxStation& dx, TableMemory& memory);

}  // namespace zuv::planner
