#pragma once

// Reading the graphics page back.

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "platform/graphics/text.h"

namespace zuv {

void PrintTo(Point point, std::ostream* out);

namespace test {

/// Column by column from the left, and downward in each.
std::vector<Point> PixelsOf(Colour colour, Rect area = kWholeScreen);

/// The smallest rectangle that holds them all; all zeros when there are none.
Rect BoundsOf(Colour colour, Rect area = kWholeScreen);

/// Whether UTF-8 `text` stands there whole, with nothing else of its colour between its letters.
::testing::AssertionResult Pictures(Point at, Anchor anchor, std::string_view text, Colour colour,
                                    Font font = {});

}  // namespace test
}  // namespace zuv
