/*
 * Finds pixels of one colour on the graphics page and checks drawn text by drawing it again.
 * PixelsOf scans an area, BoundsOf reduces the result to a rectangle, and Pictures uses both to
 * compare the page with a fresh drawing of the text.
 */
#include "tests/support/picture.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/machine.h"

namespace zuv {

void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

namespace test {

std::vector<Point> PixelsOf(Colour colour, Rect area) {
    std::vector<Point> points;
    for (int x = area.x1; x <= area.x2; ++x) {
        for (int y = area.y1; y <= area.y2; ++y) {
            if (GetPixel({x, y}) == colour) points.push_back({x, y});
        }
    }
    return points;
}

Rect BoundsOf(Colour colour, Rect area) {
    const std::vector<Point> points = PixelsOf(colour, area);
    if (points.empty()) return {};
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    // The points come column by column, so the first and last give the left and right edges and
    // only y needs a search: (3, 9), (4, 2), (7, 5) give 3, 2, 7, 9.
    return {points.front().x, top.y, points.back().x, bottom.y};
}

::testing::AssertionResult Pictures(Point at, Anchor anchor, std::string_view text, Colour colour,
                                    Font font) {
    Pixels& page = TheMachine().display.graphics.pixels;
    const auto shown = std::make_unique<Pixels>(page);
    // The text is drawn alone on a black page to learn its pixels, so its colour must not be
    // black. The saved page goes back before the comparison, which looks only inside the text's
    // box.
    page.fill(Black);
    DrawText(at, anchor, FromUtf8(text), colour, font);
    const Rect box = BoundsOf(colour);
    const std::vector<Point> expected = PixelsOf(colour, box);
    page = *shown;
    if (PixelsOf(colour, box) == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << '"' << text << "\" is not at " << ::testing::PrintToString(at);
}

}  // namespace test
}  // namespace zuv
