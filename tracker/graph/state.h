#pragma once

// What the plot area of Graph Track holds, and how it is scaled.

#include "platform/graphics/draw.h"

namespace zuv::tracker {

inline constexpr Rect kPlotArea{70, 0, 570, 250};
inline constexpr Rect kInsideFrame = kPlotArea.Grown(-1);

enum class Scale {
    Level,    ///< 0 dB at the bottom
    Pattern,  ///< 0 dB at the top
    Scan,     ///< the two panels of the receiver scan
};

/// What is plotted. For a pattern it also names the side of the target that the antenna heads for:
/// a scan begins on the minus side, and a plot from the left ends on the plus side.
enum class PlotKind {
    None,
    ElevationMinus,
    AzimuthMinus,
    Echo,
    ElevationPlus,
    AzimuthPlus,
    Receiver,
    Scan,
};

constexpr bool IsAzimuthPattern(PlotKind kind) {
    return kind == PlotKind::AzimuthMinus || kind == PlotKind::AzimuthPlus;
}

constexpr bool IsElevationPattern(PlotKind kind) {
    return kind == PlotKind::ElevationMinus || kind == PlotKind::ElevationPlus;
}

/// -1 for the minus side, 1 for the plus side, and 0 for a plot that is made on the target.
constexpr int SideOf(PlotKind kind) {
    if (kind == PlotKind::AzimuthMinus || kind == PlotKind::ElevationMinus) return -1;
    return kind == PlotKind::AzimuthPlus || kind == PlotKind::ElevationPlus ? 1 : 0;
}

/// How far a pattern reaches on each side of the target: 5, 12.5 or 25 degrees.
enum class PatternSpan { Narrow, Medium, Wide };

constexpr int PixelsPerDegree(PatternSpan span) {
    return span == PatternSpan::Narrow ? 50 : span == PatternSpan::Medium ? 20 : 10;
}

/// The seconds at the right-hand end of a time axis.
enum class TimeSpan { Echo = 4, Short = 10, Long = 50 };

/// It lasts the whole run: the span and the sweep count hold from one visit to the next.
struct GraphState {
    Scale ScreenSelect = Scale::Level;
    PlotKind GraphAzEl = PlotKind::AzimuthMinus;
    PatternSpan DegSelect = PatternSpan::Wide;
    TimeSpan TimeScale = TimeSpan::Short;
    bool DSP = false;             ///< the plot is a trace against time, which may be processed
    bool GainCalculation = true;  ///< no gain is worked out until there is a new pattern
    int ScanUpdateCount = 30;     ///< sweeps of the receiver scan between two tracking passes
    int ThresholdRow = 200;       ///< at which a trace is squared
};

}  // namespace zuv::tracker
