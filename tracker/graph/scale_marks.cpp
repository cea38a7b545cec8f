#include "tracker/graph/scale_marks.h"

#include <algorithm>

#include "tracker/graph/scales.h"

namespace zuv::tracker {
namespace {

constexpr Point kScaleMark{570, 1};
constexpr Point kSpanMark{570, 2};
constexpr Point kTimeMark{570, 3};

// In the order of `Scale` and of `PatternSpan`.
constexpr Colour kScaleColours[] = {Black, Red, DarkGrey};
constexpr Colour kSpanColours[] = {Black, Red, Blue};

constexpr Colour kShortTimeColour = Red;

/// The scale's mark is not needed: the kind of plot settles the scale.
void ReadMarks(GraphState& graph) {
    // The marks of two overlaid plots may mix to a colour that stands for no span.
    const Colour* span = std::ranges::find(kSpanColours, GetPixel(kSpanMark));
    if (span != std::end(kSpanColours)) {
        graph.DegSelect = static_cast<PatternSpan>(span - kSpanColours);
    }
    graph.TimeScale = GetPixel(kTimeMark) == kShortTimeColour ? TimeSpan::Short : TimeSpan::Long;
}

}  // namespace

void SetScaleCode(const GraphState& graph) {
    PutPixel(kScaleMark, kScaleColours[static_cast<int>(graph.ScreenSelect)]);
    PutPixel(kSpanMark, kSpanColours[static_cast<int>(graph.DegSelect)]);
    PutPixel(kTimeMark, graph.TimeScale == TimeSpan::Short ? kShortTimeColour : Black);
}

void ReadScaleCode(GraphState& graph) {
    ReadMarks(graph);
    ClearHorizontalAxis();
    switch (graph.GraphAzEl) {
        case PlotKind::Receiver:
            graph.ScreenSelect = Scale::Level;
            Vertical_Scale(graph.ScreenSelect);
            Receiver_Time_Scale(graph.TimeScale);
            AxisTitle(kReceiverTitle);
            break;
        case PlotKind::Echo:
            graph.TimeScale = TimeSpan::Echo;
            MoonEchoScreen(graph);
            break;
        case PlotKind::Scan:
            graph.ScreenSelect = Scale::Scan;
            ScanPanelLabels();
            break;
        default:
            graph.ScreenSelect = Scale::Pattern;
            Vertical_Scale(graph.ScreenSelect);
            Horizontal_Scale(graph.DegSelect);
            AxisTitle(kOffsetTitle);
    }
}

}  // namespace zuv::tracker
