#pragma once

// The grid of the plot area, and the scales and titles around it.

#include "tracker/graph/state.h"

namespace zuv::tracker {

inline constexpr Colour kGridColour = Red;

/// The row of the pattern scale that is 3 dB down.
inline constexpr int kHalfPowerRow = 73;

/// An empty plot area with its grid.
void ClearGraphicScreen(Scale scale);

/// Each of these replaces the scale that was there.
void Vertical_Scale(Scale scale);
void Horizontal_Scale(PatternSpan span);

/// The title and both scales of each kind of plot. The two against time use the level scale.
void OffsetScales(const GraphState& graph);
void MoonEchoScreen();
void ReceiverScreen(TimeSpan span);

/// The grid and `OffsetScales`.
void TargetScreen(const GraphState& graph);

/// The labels to the left of the receiver scan's two panels, in place of a vertical scale.
void ScanPanelLabels();

/// Removes the horizontal scale and its title.
void ClearHorizontalAxis();

}  // namespace zuv::tracker
