#pragma once

// The grid of the plot area, and the scales and titles around it.

#include <string_view>

#include "tracker/graph/state.h"

namespace zuv::tracker {

inline constexpr Colour kGridColour = Red;

/// The row of the pattern scale that is 3 dB down.
inline constexpr int kHalfPowerRow = 73;

/// Where a plot shows its date and time.
inline constexpr Rect kDateTimeBox{475, 5, 565, 35};

inline constexpr std::string_view kOffsetTitle = "OFF-SET FROM TARGET";
inline constexpr std::string_view kEchoTitle = "ECHO DELAY IN SECONDS";
inline constexpr std::string_view kReceiverTitle = "RECEIVER SCAN SECONDS";

/// The frame and the grid, over whatever is plotted.
void Graph_Lines(Scale scale);

/// An empty plot area with its grid.
void ClearGraphicScreen(Scale scale);

/// Each of these replaces the scale or the title that was there.
void Vertical_Scale(Scale scale);
void Horizontal_Scale(PatternSpan span);
void Receiver_Time_Scale(TimeSpan span);
void AxisTitle(std::string_view title);

/// The grid, both scales and the title of a plot against the offset from the target.
void TargetScreen(const GraphState& graph);

/// The title and both scales of the echo test, which uses the level scale.
void MoonEchoScreen(GraphState& graph);

/// The labels to the left of the receiver scan's two panels, in place of a vertical scale.
void ScanPanelLabels();

/// Removes the horizontal scale and its title.
void ClearHorizontalAxis();

/// Fills the date and time box from the machine's clock.
void ShowDateTime();

}  // namespace zuv::tracker
