/*
 * Draws the filter's plan from tables of blocks and line characters at fixed places, then adds the
 * figures. `DrawPlan` paints in an order that matters, because later parts cover earlier ones: the
 * taps, for instance, cross the walls. The figures have to follow the plan, since the dimension
 * lines write blanks where figures belong.
 */
#include "filter/design_screen.h"

#include <algorithm>
#include <string>

#include "console/write.h"
#include "filter/wording.h"

namespace zuv::filter {
namespace {

struct Block {
    Rect area;
    Colour colour;
    char glyph = U'█'_cp;
};

constexpr Block kWalls[] = {
    {{11, 3, 70, 3}, Yellow, U'▄'_cp}, {{11, 4, 70, 4}, Yellow},
    {{11, 5, 14, 17}, Yellow},         {{67, 5, 70, 17}, Yellow},
    {{11, 18, 70, 18}, Yellow},        {{11, 19, 70, 19}, Yellow, U'▀'_cp},
};

// The first and third rods reach row 17, against the lower wall, and the other two row 5, against
// the upper one, which shows the alternate grounding. Each free end stops one row short of the
// opposite wall.
constexpr Block kRods[] = {
    {{21, 6, 24, 17}, LightRed},
    {{33, 5, 36, 16}, LightRed},
    {{45, 6, 48, 17}, LightRed},
    {{57, 5, 60, 16}, LightRed},
};

// Each tap meets its rod: the input line ends in column 20, beside the rod at 21, and the output
// line starts at 61, beside the rod that ends at 60.
constexpr Caption kTaps[] = {
    {61, 7, LightRed, "──── Output"_cp},
    {10, 15, LightRed, "Input ─────"_cp},
};

constexpr Caption kLinesAcross[] = {
    {15, 20, LightCyan, "└───┬───┴─────┬─────┴────┬─────┴──────┬─────┴────┬──┘"_cp},
    {15, 22, LightCyan, "└────────────────────────┬──────────────────────────┘"_cp},
};

/// The column in which the rod-length line runs down beside the output tap.
constexpr int kRodLengthLine = 76;

/// These read downward; their gaps are where the figures go.
constexpr Caption kLinesDown[] = {
    {4, 5, LightCyan, "┌│││││ │││││└"_cp},  // box length
    {8, 15, LightCyan, "┌ └"_cp},           // input tap
    {74, 5, LightCyan, "┐ ┘"_cp},           // output tap
    {kRodLengthLine, 5, LightCyan, "┐││││  ││││┘"_cp},
};

constexpr Caption kNames[] = {
    {75, 10, LightCyan, "Rod"}, {75, 19, Yellow, "Rod"},  {73, 20, Yellow, "Diameter"},
    {5, 19, Yellow, "Box"},     {4, 20, Yellow, "Depth"},
};

template <class Blocks>
void DrawBlocks(const Blocks& blocks) {
    for (const auto& [area, colour, glyph] : blocks) {
        for (int y = area.y1; y <= area.y2; ++y) {
            Write(area.x1, y, colour, Repeated(glyph, area.Width()));
        }
    }
}

void DrawPlan() {
    DrawBlocks(kWalls);
    DrawBlocks(kRods);
    WriteCaptions(kTaps);
    WriteCaptions(kLinesAcross);
    for (const Caption& line : kLinesDown) {
        // One glyph goes to each row, blanks included. The box-length line has its blank as the
        // seventh glyph, in row 5 + 6 = 11, where `ShowDimensions` writes the length.
        for (int i = 0; i < Length(line.text); ++i) {
            Write(line.x, line.y + i, line.colour, line.text[i]);
        }
    }
    // The names follow the lines, since "Rod" in row 10 spans column 76, where a blank of the
    // rod-length line would wipe out its middle letter.
    WriteCaptions(kNames);
}

void ShowDimensions(const Design& design) {
    // The figures below carry no colour of their own and rely on this one.
    TextColor(LightCyan);
    Write(17, 21, Millimetres(design.EndSpacing));
    Write(27, 21, Millimetres(design.Spacing12));
    Write(38, 21, Millimetres(design.Spacing23));
    Write(51, 21, Millimetres(design.Spacing12));
    Write(62, 21, Millimetres(design.EndSpacing));
    Write(37, 23, Millimetres(design.BoxWidth));
    Write(1, 11, Millimetres(design.BoxLength));
    Write(6, 16, Tenths(design.TapHeight));
    // On low bands the tap is a long figure, which starts further left than usual so that
    // the rod-length line beside it stays whole.
    const std::string output_tap = Tenths(design.TapHeight);
    // A figure of four characters starts at 72 and one of five at 71; both end in column 75.
    Write(std::min(72, kRodLengthLine - Length(output_tap)), 6, output_tap);
    Write(74, 11, Tenths(design.RodLength));
}

void ShowInputs(const Inputs& inputs) {
    constexpr Span kMegahertz{Green, " MHz"};
    Write(74, 21, Value(Millimetres(inputs.RodDiameter)));
    Write(3, 21, Value(Millimetres(inputs.BoxDepth)));
    Write(12, 2, Green, "cf ", Value(Fixed(inputs.CentreFrequency, 4, 0)), kMegahertz);
    // Without a position this carries on at the cursor, in the green that `kMegahertz` left
    // behind, so the three calls must stay in order.
    Write("           -3dB ", Value(Fixed(inputs.Bandwidth, 2, 0)), kMegahertz);
    Write("           -40dB ", Value(Fixed(inputs.Frequency40, 4, 0)), kMegahertz);
}

void ShowJudgement(const Design& design) {
    Write(1, 23, Green, "Fractional Bandwidth = ", Value(Ratio(design.FractionalBandwidth)));
    Write(50, 23, Green, "     Shape factor = ", Value(Ratio(design.ShapeFactor)));
    // A bandwidth exactly on a border has no verdict, and row 24 then stays empty.
    if (const std::optional<Verdict> verdict = VerdictOn(design)) {
        Write(20, 24, LightRed, VerdictText(*verdict, Medium::Screen));
    }
}

}  // namespace

void ShowDesign(const Design& design) {
    ClrScr();
    Write(1, 1, Green, kTitle);
    DrawPlan();
    ShowDimensions(design);
    ShowInputs(design);
    ShowJudgement(design);
}

}  // namespace zuv::filter
