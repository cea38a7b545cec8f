/*
 * Sends lines to the printer and keeps count of them in PCOUNT, from which headings, full pages
 * and the final feed are worked out. Whatever is printed passes through Lines, which stops when
 * the paper setting turns to Off.
 */
#include "planner/tables/printout.h"

#include <algorithm>

#include "console/screen.h"
#include "planner/tables/printer_setting.h"
#include "platform/printer.h"

namespace zuv::planner {
namespace {

constexpr std::string_view kOneBlank = " ";

/// No form takes more than two digits; the thousands of a damaged file would empty the paper tray.
int Bounded(int lines) {
    constexpr int kMostLines = 255;
    return std::clamp(lines, -kMostLines, kMostLines);
}

}  // namespace

Printout::Printout(Paper& PP, const PageLayout& page)
    : PP(PP),
      page_{Bounded(page.PageLength), Bounded(page.TopMargin), Bounded(page.BottomMargin)} {}

void Printout::Heading(const std::vector<std::string>& lines) {
    // At 1 the page is still fresh and needs no feed. With a length of 70, a bottom margin of 1
    // and PCOUNT at 31, 1 + 38 = 39 lines are fed.
    if (PCOUNT != 1) Lines(1 + std::max(page_.PageLength - page_.BottomMargin - PCOUNT, 0));
    Lines(page_.TopMargin);
    PCOUNT = 1;
    for (const std::string& line : lines) {
        Lines(1, line);
    }
}

void Printout::DataLine(std::string_view line) {
    if (PCOUNT >= page_.PageLength - page_.TopMargin - page_.BottomMargin) {
        Lines(page_.BottomMargin + 1);
        Lines(page_.TopMargin);
        // The feeds above were counted too, so the count starts again.
        PCOUNT = 1;
    }
    Lines(1, line);
}

void Printout::Separator() { Lines(1, kOneBlank); }

void Printout::BreakLongPage() {
    if (PCOUNT < PageLineCount) return;
    Lines(3, kOneBlank);
    PCOUNT = 1;
}

void Printout::FillPage() { Lines(page_.PageLength - page_.BottomMargin + 1 - PCOUNT, kOneBlank); }

void Printout::Lines(int count, std::string_view line) {
    for (int i = 0; i < count && IsOn(); ++i) {
        ++PCOUNT;
        if (PrintLine(line)) continue;
        // PrinterRefused overwrites part of the table, hence the copy.
        screens table;
        ReadScr(table);
        PrinterRefused(PP);
        WriteScr(table);
    }
}

}  // namespace zuv::planner
