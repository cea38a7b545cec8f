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
    if (graph.GraphAzEl == PlotKind::Echo) graph.TimeScale = TimeSpan::Echo;
    ClearHorizontalAxis();
    switch (graph.GraphAzEl) {
        case PlotKind::Receiver: return ReceiverScreen(graph.TimeScale);
        case PlotKind::Echo: return MoonEchoScreen();
        case PlotKind::Scan: return ScanPanelLabels();
        default: return OffsetScales(graph);
    }
}

}  // namespace zuv::tracker
