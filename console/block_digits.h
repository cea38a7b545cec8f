#pragma once

// The large readouts of the real-time displays, drawn in the current colours.

#include "console/readout_digits.h"
#include "platform/clock.h"
#include "platform/colour.h"

namespace zuv {

/// A big digit, 5 by 6 cells, or a small one, 2 by 3, with its top left cell at (XC, YC).
/// A `Position` outside 0 to 9 draws nothing.
void Search(int XC, int YC, int Position);
void SmallSearch(int XC, int YC, int Position);

/// Azimuth and elevation across the screen on the six rows from `top`. The two hundredths digits
/// are small and in `last_digits`; all else, and the current colour afterwards, is `colour`.
void ShowReadout(int top, const Readout& readout, bool negative, Colour colour, Colour last_digits);

/// Hours, minutes and seconds across the middle of the screen on the six rows from `top`.
void ShowBigTime(int top, const DateTime& time, Colour colour);

/// Replaces the target box of a real-time display by the small box that reads "Moon".
void MoonName();

}  // namespace zuv
