/*
 * Draws on the one graphics page of the machine, which all functions here reach through `Page`.
 * Lines, rectangles and arcs are broken down until single pixels come to `PutPixel`, which alone
 * applies the page's edge, the pen's clip and its mix; `ClearArea` writes to the page directly and
 * so trims its area itself. Shapes may have huge coordinates, so distances are computed in `Wide`
 * or double and loops are limited to the page. Shapes that may be drawn with `Mix::Xor` take care
 * to visit a pixel once.
 */
#include "platform/graphics/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <vector>

#include "platform/machine.h"

namespace zuv {
namespace {

/// Wide enough for the sum or the difference of any two coordinates.
using Wide = std::int64_t;

struct InReadingOrder {
    bool operator()(Point a, Point b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};
using PointSet = std::set<Point, InReadingOrder>;

constexpr int kFullCircle = 360;

Pixels& Page() { return TheMachine().display.graphics.pixels; }

// The point must be on the page, as nothing is checked here: (2, 1) gives 642, but a negative
// result would turn into a huge index.
std::size_t IndexOf(Point at) { return at.y * kPageWidth + at.x; }

// Under `Replace` the old colour counts as 0, so the final `|` yields the ink alone. Under `Xor`,
// ink 3 over 5 gives 6, and 3 over 6 gives 5 again.
Colour Mixed(Colour old, const Pen& pen) {
    const int below = pen.mix == Mix::Replace ? 0 : static_cast<int>(old);
    const int ink = static_cast<int>(pen.colour) % kColourCount;
    return static_cast<Colour>(pen.mix == Mix::Xor ? below ^ ink : below | ink);
}

/// Any coordinate that is off the page becomes one that is just off it.
Point NearThePage(Wide x, Wide y) {
    // One step outside is enough for `PutPixel` to drop the point, and the result fits an int
    // however far away the shape lies.
    return {static_cast<int>(std::clamp<Wide>(x, -1, kPageWidth)),
            static_cast<int>(std::clamp<Wide>(y, -1, kPageHeight))};
}

/// The pixels of an ellipse that lie on the page or next to it. It is followed column by column
/// where it is flat and row by row where it is steep, so its size costs no time.
PointSet Outline(const Ellipse& ellipse) {
    // Half the width of the ellipse at the distance `along` from its centre, measured on the other
    // axis. The limits in the loops keep `along` within `radius`, so the root is never taken of a
    // negative number. A radius of 0 leaves a straight stroke.
    const auto across = [](double along, double radius, double other_radius) {
        const double sine = radius == 0 ? 0 : along / radius;
        return std::llround(other_radius * std::sqrt(1 - sine * sine));
    };
    const double a = ellipse.x_radius;
    const double b = ellipse.y_radius;
    // At least 1, so that an ellipse with two radii of 0 divides by 1 and becomes a single pixel.
    const double diagonal = std::max(std::hypot(a, b), 1.0);
    const Wide cx = ellipse.centre.x;
    const Wide cy = ellipse.centre.y;

    PointSet outline;
    for (Wide x = 0; x < kPageWidth; ++x) {
        const double dx = std::abs(static_cast<double>(x - cx));
        // Here the slope reaches 45 degrees and the rows take over. For a circle of radius 10 the
        // limit is 100 / 14.14, rounded to 7: columns up to 7 from the centre, and rows up to 7.
        // Both loops find the pixel at (7, 7), which the set keeps once.
        if (dx > std::round(a * a / diagonal)) continue;
        const Wide dy = across(dx, a, b);
        outline.insert({NearThePage(x, cy - dy), NearThePage(x, cy + dy)});
    }
    for (Wide y = 0; y < kPageHeight; ++y) {
        const double dy = std::abs(static_cast<double>(y - cy));
        if (dy > std::round(b * b / diagonal)) continue;
        const Wide dx = across(dy, b, a);
        outline.insert({NearThePage(cx - dx, y), NearThePage(cx + dx, y)});
    }
    return outline;
}

/// Counter-clockwise from three o'clock, as on the circle of which the ellipse is a squashed copy.
double DegreesOn(const Ellipse& ellipse, Point at) {
    const double right = static_cast<double>(at.x) - ellipse.centre.x;
    const double up = static_cast<double>(ellipse.centre.y) - at.y;
    // Each offset is multiplied by the other axis's radius, which undoes the squashing. With radii
    // 20 and 10, a point 14 right and 7 up gives atan2(140, 140), which is 45 degrees.
    return std::atan2(up * ellipse.x_radius, right * ellipse.y_radius) * 180 / std::numbers::pi;
}

// Brings an angle into 0 up to, but not including, 360: -90 becomes 270, and 360 becomes 0.
double WithinOneTurn(double degrees) {
    return degrees - kFullCircle * std::floor(degrees / kFullCircle);
}

}  // namespace

GraphicsMode::GraphicsMode() {
    Page().fill(Black);
    TheMachine().display.graphics.shown = true;
}

GraphicsMode::~GraphicsMode() {
    Display& display = TheMachine().display;
    display.graphics.shown = false;
    // The cells of a fresh page replace whatever was on the text page before graphics began.
    display.text.cells = TextPage().cells;
    SetTextWindow(kWholePage);
}

Colour GetPixel(Point at) {
    return kWholeScreen.Contains(at.x, at.y) ? Page()[IndexOf(at)] : Black;
}

void PutPixel(Point at, const Pen& pen) {
    // Both tests are needed, since a clip may itself reach beyond the page.
    if (!kWholeScreen.Contains(at.x, at.y) || !pen.clip.Contains(at.x, at.y)) return;
    Colour& pixel = Page()[IndexOf(at)];
    pixel = Mixed(pixel, pen);
}

void DrawLine(Point from, Point to, const Pen& pen) {
    // A steep line is a flat one with x and y exchanged.
    const bool steep = std::abs(Wide{to.y} - from.y) > std::abs(Wide{to.x} - from.x);
    if (steep) {
        std::swap(from.x, from.y);
        std::swap(to.x, to.y);
    }
    // Going from left to right whichever end came first makes the rounding, and the dots, the same
    // for both orders.
    if (from.x > to.x) std::swap(from, to);

    // At least 1, since a line of a single point would otherwise divide by 0.
    const auto run = static_cast<double>(std::max<Wide>(Wide{to.x} - from.x, 1));
    const auto rise = static_cast<double>(Wide{to.y} - from.y);
    // For a steep line x is really a row; the page is wider than it is high, so this limit still
    // covers every row and `PutPixel` drops the rest.
    for (int x = std::max(from.x, 0); x <= std::min(to.x, kPageWidth - 1); ++x) {
        // Counted from the line's true start, not from the page's edge, so that cutting a line off
        // shifts neither its slope nor its dots.
        const Wide step = Wide{x} - from.x;
        if (pen.dotted && step % 4 >= 2) continue;
        const Wide y = from.y + std::llround(static_cast<double>(step) * rise / run);
        PutPixel(steep ? NearThePage(y, x) : NearThePage(x, y), pen);
    }
}

void DrawPolyline(std::span<const Point> points, const Pen& pen) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        DrawLine(points[i - 1], points[i], pen);
    }
}

void DrawRectangle(Rect frame, const Pen& pen) {
    const auto [left, right] = std::minmax(frame.x1, frame.x2);
    const auto [top, bottom] = std::minmax(frame.y1, frame.y2);
    // No pixel is drawn twice, which would rub it out again under `Mix::Xor`.
    DrawLine({left, top}, {right, top}, pen);
    if (bottom > top) DrawLine({left, bottom}, {right, bottom}, pen);
    // With no row between top and bottom, the sides would run backwards over the corners: for rows
    // 5 and 6, from 6 to 5.
    if (Wide{bottom} - top < 2) return;
    DrawLine({left, top + 1}, {left, bottom - 1}, pen);
    if (right > left) DrawLine({right, top + 1}, {right, bottom - 1}, pen);
}

void ClearArea(Rect area) {
    const int left = std::max(area.x1, 0);
    const int right = std::min(area.x2, kPageWidth - 1);
    // Also the case for an area beside the page or with its corners exchanged; `IndexOf` must not
    // see such a column.
    if (left > right) return;
    for (int y = std::max(area.y1, 0); y <= std::min(area.y2, kPageHeight - 1); ++y) {
        std::fill_n(&Page()[IndexOf({left, y})], right - left + 1, Black);
    }
}

void DrawArc(const Ellipse& ellipse, int from_degrees, int to_degrees, const Pen& pen) {
    if (ellipse.x_radius < 0 || ellipse.y_radius < 0) return;
    const double turn = static_cast<double>(to_degrees) - from_degrees;
    // A whole turn is set apart because `WithinOneTurn` would make it 0. From 350 to 10 degrees
    // the turn is -340 and the sweep 20; a pixel at 5 degrees is 15 past the start, so it is
    // drawn.
    const double sweep = turn >= kFullCircle ? kFullCircle : WithinOneTurn(turn);
    for (const Point at : Outline(ellipse)) {
        if (WithinOneTurn(DegreesOn(ellipse, at) - from_degrees) <= sweep) PutPixel(at, pen);
    }
}

void DrawCircle(Point centre, int radius, const Pen& pen) {
    DrawArc({centre, radius, radius}, 0, kFullCircle, pen);
}

void FloodFill(Point seed, Colour fill, Colour border) {
    // Without these marks, neighbours would put each other back on the list for ever, as a filled
    // pixel need not have the border's colour.
    std::vector<bool> reached(Page().size());
    std::vector<Point> pending{seed};
    while (!pending.empty()) {
        const Point at = pending.back();
        pending.pop_back();
        // The order matters: `reached` may be indexed only once the point is known to be on the
        // page.
        if (!kWholeScreen.Contains(at.x, at.y) || reached[IndexOf(at)] || GetPixel(at) == border) {
            continue;
        }
        reached[IndexOf(at)] = true;
        PutPixel(at, fill);
        // Only the four direct neighbours follow, so a border whose pixels touch just at their
        // corners still holds the fill in.
        pending.insert(pending.end(),
                       {{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}});
    }
}

}  // namespace zuv
