#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "astro/setup/planner_setup.h"

namespace zuv::planner {

/// The pages of a table on the printer. Nothing is printed while `PP` is off, and a printer that
/// fails is reported on the screen and switches it off.
class Printout {
public:
    Printout(Paper& PP, const PageLayout& page);

    bool IsOn() const { return PP != Paper::Off; }

    /// At the top of a fresh page.
    void Heading(const std::vector<std::string>& lines);

    /// On a fresh page, which has no heading, when this one is full.
    void DataLine(std::string_view line);

    void Separator();

    /// Ends a page that has reached `PageLineCount`, whatever the paper's length.
    void BreakLongPage();

    /// Runs the paper on to the bottom margin.
    void FillPage();

private:
    static constexpr int PageLineCount = 64;

    /// A count of zero or less prints nothing.
    void Lines(int count, std::string_view line = "");

    Paper& PP;
    PageLayout page_;
    int PCOUNT = 1;  ///< the next line of the page, counted from below the top margin
};

}  // namespace zuv::planner
