/*
 * Turns a plotted trace into audible keying. The light green pixels are lifted into `kTraceFile`
 * before the screen is cleared, and from then on that file is the source for drawing and squaring.
 * The squared result exists only as white pixels, which playback reads back along the threshold
 * row. That row lives in `GraphState`, so a level set here is kept after Esc.
 */
#include "tracker/graph/trace.h"

#include <algorithm>

#include "astro/setup/record.h"
#include "console/alerts.h"
#include "platform/graphics/text.h"
#include "platform/speaker.h"
#include "real/text.h"
#include "tracker/graph/file_dialogue.h"
#include "tracker/graph/scales.h"
#include "tracker/graph/side_column.h"
#include "tracker/graph/status_line.h"
#include "tracker/speed_factor.h"

namespace zuv::tracker {
namespace {

constexpr std::size_t kPointSize = 4;
constexpr Colour kSquaredColour = White;
// Before scaling, a mark ten columns wide sounds for 175 ms.
constexpr Duration kTimePerColumn = 17500us;

void DSPHelpDesignations() {
    constexpr ColumnEntry kEntries[] = {
        {8, "DSP", "Help", Yellow, LightGrey},
        {33, "[F1]", "DSP"},
        {58, "[F2]", "SendCW"},
        {83, "[F3]"},
        {108, "[F4]"},
        {133, "[F5]"},
        {158, "[F6]"},
        {183, "[F7]", "Repeat"},
        {208, "[F8]"},
        {233, "[F9]"},
        {258, "[Esc]", "Menu", Yellow, LightGrey},
    };
    PaintSideColumn({586, 0, 639, 273}, kEntries, kEvenRules);
}

/// Stores the lowest light green pixel of each column.
bool SaveGraph() {
    // A column without a light green pixel stores nothing, so the file may hold fewer points than
    // the area has columns. The top row, `y1`, is not examined.
    RecordWriter points;
    for (int x = kPlotArea.x1; x <= kPlotArea.x2; ++x) {
        for (int y = kPlotArea.y2; y > kPlotArea.y1; --y) {
            if (GetPixel({x, y}) != LightGreen) continue;
            points(x, y);
            break;
        }
    }
    return ReplaceFile(kTraceFile, points.Written()) == IoResult::Ok;
}

std::vector<Point> StoredTrace() {
    const Bytes bytes = ReadFile(kTraceFile, kPlotArea.Width() * kPointSize).bytes;
    RecordReader reader(bytes);
    // The division drops an incomplete point at the end: 10 bytes give two points.
    std::vector<Point> trace(bytes.size() / kPointSize);
    for (Point& point : trace) {
        reader(point.x, point.y);
    }
    return trace;
}

/// The screen's own small status area, which stops short of the target's name below it.
void ShowNote(std::string_view text, Colour colour) {
    ClearArea({70, 275, 180, 285});
    DrawText({70, 280}, Anchor::Left, text, colour);
}

/// Draws the threshold, or rubs it out again.
void ToggleThreshold(int row) {
    // Exclusive-or leaves the trace under the line intact, but a line is removed only by a second
    // call with the same row.
    DrawLine({kInsideFrame.x1, row}, {kInsideFrame.x2, row}, Pen(Yellow).Mixing(Mix::Xor));
}

void ShowThreshold(int row) {
    ToggleThreshold(row);
    // Rows count downwards, so the level is the height above the bottom: 60 rows up reads 60.
    ShowNote("Set Level " + Whole(kPlotArea.y2 - row, 3), Yellow);
}

void MoveThreshold(int& row, int step) {
    // The old line has to go before `row` changes, or it could no longer be found and rubbed out.
    ToggleThreshold(row);
    row = std::clamp(row + step, kInsideFrame.y1, kInsideFrame.y2);
    ShowThreshold(row);
}

void LoadGraph(const GraphState& graph) {
    ClearGraphicScreen(graph.ScreenSelect);
    std::vector<Point> path = StoredTrace();
    path.insert(path.begin(), {kInsideFrame.x1, graph.ThresholdRow});
    DrawPolyline(path, Pen(LightGrey).Within(kPlotArea));
    ShowThreshold(graph.ThresholdRow);
}

/// Draws the trace with two levels: on the threshold where it reaches that, else at the bottom.
void SquareTrace(int row) {
    ToggleThreshold(row);
    std::vector<Point> path{{kInsideFrame.x1, kInsideFrame.y2}};
    for (const Point point : StoredTrace()) {
        if (point.x <= kInsideFrame.x1) continue;
        const int level = point.y <= row ? row : kInsideFrame.y2;
        // Two points per column turn a change of level into an upright edge. A change at column 80
        // is drawn at column 79 and then runs level to 80, with no slope between.
        path.insert(path.end(), {{point.x - 1, level}, {point.x, level}});
    }
    DrawPolyline(path, Pen(kSquaredColour).Within(kPlotArea));
    ShowNote("DSP Completed", White);
}

void SendMorse(int row, Real SpeedFactor) {
    ShowNote("Sending CW", White);
    for (int x = kInsideFrame.x1; x <= kPlotArea.x2; ++x) {
        Delay(Scaled(kTimePerColumn, SpeedFactor));
        if (GetPixel({x, row}) == kSquaredColour) {
            Sound(kHighTone);
        } else {
            NoSound();
        }
    }
    // A mark that reaches the last column would otherwise leave the tone on.
    NoSound();
    ShowNote("", White);
}

void RunUntilEscape(GraphState& graph, Real SpeedFactor) {
    LoadGraph(graph);
    // Once squared, the threshold line is gone, so moving it would draw a stray one. Until F7
    // reloads the trace, the arrows and F1 are therefore ignored, and F2 works only in that state.
    bool squared = false;
    for (KeyType key = InKey().Key; key != EscapeKey; key = InKey().Key) {
        if (key == F7) {
            LoadGraph(graph);
            squared = false;
        } else if (squared) {
            if (key == F2) SendMorse(graph.ThresholdRow, SpeedFactor);
        } else if (key == UpArrow || key == DownArrow) {
            MoveThreshold(graph.ThresholdRow, key == UpArrow ? -1 : +1);
        } else if (key == F1) {
            SquareTrace(graph.ThresholdRow);
            squared = true;
        }
    }
}

}  // namespace

void ProcessTrace(GraphState& graph, Real SpeedFactor) {
    DSPHelpDesignations();
    // Must precede `LoadGraph`, which clears the pixels that are read here.
    if (!SaveGraph()) {
        ReportNothingSaved();
        ClearStatus();
        return;
    }
    RunUntilEscape(graph, SpeedFactor);
    DeleteFile(kTraceFile, Yellow);
    ShowNote("", White);
    graph.DSP = false;
}

}  // namespace zuv::tracker
