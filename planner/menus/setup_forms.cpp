/*
 * Draws small boxed forms that show a current value and read a new one. Each takes its setting by
 * value and returns the result, so nothing changes until the caller stores it. The field constants
 * hold screen positions that must match the text the forms write.
 */
#include "planner/menus/setup_forms.h"

#include "console/number_field.h"
#include "console/screen.h"
#include "console/write.h"
#include "planner/beam_width_field.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

constexpr NumberField kIntervalField{.x = 18,
                                     .y = 15,
                                     .NumFig = 4,
                                     .places = 4,
                                     .pattern = "xxxx",
                                     .MaxValue = kMinutesInDay,
                                     .MinValue = 1};

constexpr NumberField kBeamWidthField = BeamWidthField(25, 15, "xx.x");

// Pairs a screen row with the page member it edits, so that one table drives both the drawing and
// the input.
struct PageRow {
    int y;
    std::string_view label;
    int PageLayout::*lines;
};

constexpr PageRow kPageRows[] = {
    {14, "  Top    Margin  ", &PageLayout::TopMargin},
    {15, "  Bottom Margin  ", &PageLayout::BottomMargin},
    {16, "  Page   Length  ", &PageLayout::PageLength},
};

void OpenForm(Rect frame) {
    TextColor(LightGrey);
    Box(Frame::Double, frame);
    CursorSmall();
}

}  // namespace

int IntervalForm(int DT) {
    OpenForm({4, 12, 33, 16});
    Write(6, 13, Yellow, "   Calculation Interval");
    Write(6, 14, Label("Currently set to "), Value(Whole(DT, 4)), Label(" mins "));
    // This text must be written before the field is read, since its blanks run over columns 18 to
    // 20 of the field. The four digits end at column 21 and "mins." starts at 23.
    Write(6, 15, "  Change to    ", "  mins.");
    return WholeNumberCheck(kIntervalField, DT);
}

Real BeamWidthForm(Real BW) {
    OpenForm({9, 12, 31, 16});
    Write(10, 13, Yellow, " Antennae Beam Width ");
    Write(10, 14, Label("  Currently    "), Value(Fixed(BW, 2, 1)), Label("° "_cp));
    Write(30, 14, ' ');
    Write(11, 15, " Change to        ");
    Write(28, 15, "° "_cp);
    return NumberCheck(kBeamWidthField, BW);
}

PageLayout UserPrinterForm(PageLayout page) {
    OpenForm({9, 12, 31, 17});
    Write(10, 13, Yellow, " Define User Printer ");
    for (const PageRow& row : kPageRows) {
        Write(10, row.y, Label(row.label), Value(Whole(page.*row.lines, 2)));
    }
    // A second pass, so that all three values are on screen before the first is asked for. Each
    // label is 17 characters from column 10, which puts both the shown value and its field at
    // column 27.
    for (const PageRow& row : kPageRows) {
        const NumberField field{
            .x = 27, .y = row.y, .NumFig = 2, .places = 2, .pattern = "xx", .MaxValue = 99};
        page.*row.lines = WholeNumberCheck(field, page.*row.lines);
    }
    return page;
}

}  // namespace zuv::planner
