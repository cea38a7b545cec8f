/*
 * Draws the grid inside the plot area and the labels and titles around it. The functions for a
 * kind of plot combine a horizontal scale, a vertical scale and a title, and each of those clears
 * its own strip before it draws, so one can be replaced without wiping the others. Grid rows and
 * decibel labels come from fixed tables, while the labels under the vertical lines are worked out
 * from the span.
 */
#include "tracker/graph/scales.h"

#include <algorithm>
#include <functional>

#include "console/write.h"
#include "platform/graphics/text.h"
#include "real/text.h"

namespace zuv::tracker {
namespace {

constexpr int kDivisions = 10;
constexpr int kDivisionWidth = 50;

/// The side column and the edge of a printed screen lie beyond this column.
constexpr int kLastAxisColumn = 580;

constexpr Rect kLeftMargin{0, 0, 69, 258};

/// The rows of the level scale, 3 dB apart; the pattern scale is their mirror image.
constexpr int kLevelRows[] = {177, 125, 89, 63, 44, 32, 23, 16, 12, 8};

struct DecibelLabel {
    int y;
    std::string_view text;
};

// Most labels start three rows above their line, such as 174 for the line on row 177. The lines
// for 24 and 27 dB have no label, as they stand only a few rows from their neighbours.
constexpr DecibelLabel kLevelLabels[] = {
    {247, "  0dB"}, {174, "  3dB"}, {122, "  6dB"}, {86, "  9dB"}, {60, " 12dB"},
    {41, " 15dB"},  {29, " 18dB"},  {20, " 21dB"},  {5, " 30dB"},
};

constexpr DecibelLabel kPatternLabels[] = {
    {0, "  0dB"},   {70, " -3dB"},  {121, " -6dB"}, {158, " -9dB"}, {184, "-12dB"},
    {203, "-15dB"}, {215, "-18dB"}, {224, "-21dB"}, {239, "-30dB"},
};

constexpr DecibelLabel kScanLabels[] = {{0, "+6"}, {28, "+3"}, {59, "0"}, {91, "-3"}, {123, "-6"}};

void DrawLabels(int x, std::span<const DecibelLabel> labels, Colour colour) {
    for (const auto& [y, text] : labels) {
        DrawText({x, y}, Anchor::Top, text, colour);
    }
}

/// Labels the eleven vertical lines, which `label` counts from 0 at the left.
void LabelDivisions(const std::function<std::string(int)>& label) {
    ClearArea({kPlotArea.x1, 251, kLastAxisColumn, 269});
    ClearArea({0, 259, kPlotArea.x1, 269});
    for (int i = 0; i <= kDivisions; ++i) {
        const std::string text = label(i);
        // Centres a label on its line but keeps its right end within the axis: a text 40 pixels
        // wide for column 570 moves to 581 - 20 = 561.
        const int x =
            std::min(kPlotArea.x1 + i * kDivisionWidth, kLastAxisColumn + 1 - TextWidth(text) / 2);
        DrawText({x, 260}, Anchor::Top, text, Cyan);
    }
}

void Horizontal_Time_Scale() {
    constexpr Real kSecondsPerDivision = 0.2;
    LabelDivisions([=](int i) {
        // Runs from 2.0 at the left to 4.0 at the right; for i = 3 it is 4 - 7 * 0.2 = 2.6.
        return Fixed(static_cast<int>(TimeSpan::Echo) - (kDivisions - i) * kSecondsPerDivision, 2,
                     1);
    });
}

void Receiver_Time_Scale(TimeSpan span) {
    // The whole-number division is exact for spans of 10 and 50, which give steps of 1 and 5.
    LabelDivisions([=](int i) { return Whole(i * static_cast<int>(span) / kDivisions); });
}

void AxisTitle(std::string_view title) {
    ClearArea({170, 270, 460, 280});
    DrawText({315, 276}, Anchor::Centre, title, LightRed);
}

/// The frame and the grid, over whatever is plotted.
void Graph_Lines(Scale scale) {
    // The frame runs over the pixels that carry the scale marks, so marks set earlier are lost
    // here.
    DrawRectangle(kPlotArea, kGridColour);
    for (int x = kPlotArea.x1 + kDivisionWidth; x < kPlotArea.x2; x += kDivisionWidth) {
        DrawLine({x, kPlotArea.y1}, {x, kPlotArea.y2}, kGridColour);
    }
    if (scale == Scale::Scan) return;
    for (const int row : kLevelRows) {
        // A pattern mirrors the table: row 177 becomes 250 - 177 = 73, which is kHalfPowerRow.
        const int y = scale == Scale::Level ? row : kPlotArea.y2 - row;
        DrawLine({kPlotArea.x1, y}, {kPlotArea.x2, y}, kGridColour);
    }
}

}  // namespace

void ClearGraphicScreen(Scale scale) {
    ClearArea(kPlotArea);
    Graph_Lines(scale);
}

void Vertical_Scale(Scale scale) {
    ClearArea(kLeftMargin);
    DrawText({5, 80}, Anchor::Top, "20 LOG (V1/V2)", Cyan, {.vertical = true});
    if (scale == Scale::Level) DrawLabels(35, kLevelLabels, Cyan);
    if (scale == Scale::Pattern) DrawLabels(35, kPatternLabels, Cyan);
}

void Horizontal_Scale(PatternSpan span) {
    const Real DegInc = Real(kDivisionWidth) / PixelsPerDegree(span);
    // The steps are 1, 2.5 and 5 degrees, so only the medium span needs a decimal; its labels run
    // from -12.5 to 12.5.
    const int decimals = Frac(DegInc) == 0 ? 0 : 1;
    LabelDivisions(
        [=](int i) { return Fixed((i - kDivisions / 2) * DegInc, 2, decimals) + kDegree; });
}

void OffsetScales(const GraphState& graph) {
    Horizontal_Scale(graph.DegSelect);
    Vertical_Scale(graph.ScreenSelect);
    AxisTitle("OFF-SET FROM TARGET");
}

void MoonEchoScreen() {
    Horizontal_Time_Scale();
    Vertical_Scale(Scale::Level);
    AxisTitle("ECHO DELAY IN SECONDS");
}

void ReceiverScreen(TimeSpan span) {
    Receiver_Time_Scale(span);
    Vertical_Scale(Scale::Level);
    AxisTitle("RECEIVER SCAN SECONDS");
}

void TargetScreen(const GraphState& graph) {
    Graph_Lines(graph.ScreenSelect);
    OffsetScales(graph);
}

void ScanPanelLabels() {
    constexpr Point kDelta[] = {{20, 64}, {28, 64}, {24, 60}, {20, 64}};
    ClearArea(kLeftMargin);
    DrawPolyline(kDelta, Yellow);
    DrawText({40, 59}, Anchor::Top, "dB", Yellow);
    DrawText({35, 188}, Anchor::Top, "Rx In", LightCyan);
    DrawLabels(60, kScanLabels, kGridColour);
}

void ClearHorizontalAxis() {
    // The lowest label of the level scale reaches down to row 254, left of the first time mark.
    ClearArea({60, 251, kLastAxisColumn, 280});
    ClearArea({0, 255, 60, 280});
}

}  // namespace zuv::tracker
