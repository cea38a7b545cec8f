#pragma once

// Drawing on the graphics page. There is no current colour, position or viewport: every call says
// all that it draws. Coordinates may lie anywhere; what falls outside the page is dropped.

#include <span>

#include "platform/graphics/page.h"
#include "platform/text_page.h"

namespace zuv {

inline constexpr Rect kWholeScreen{0, 0, kPageWidth - 1, kPageHeight - 1};

/// While one exists the graphics page is shown, black at first. It leaves a cleared text page.
class GraphicsMode {
public:
    GraphicsMode();
    GraphicsMode(const GraphicsMode&) = delete;
    GraphicsMode& operator=(const GraphicsMode&) = delete;
    ~GraphicsMode();
};

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

/// How a colour that is drawn meets the one already there. What is drawn twice with `Xor` is gone.
enum class Mix { Replace, Xor, Or };

/// A colour stands for a plain pen; the others are made from it: Pen(Red).Dotted().Within(area).
struct Pen {
    Colour colour;
    Rect clip = kWholeScreen;
    Mix mix = Mix::Replace;
    bool dotted = false;  ///< of straight lines: two pixels on, two off

    constexpr Pen(Colour ink) : colour(ink) {}

    constexpr Pen Within(Rect area) const { return {colour, area, mix, dotted}; }
    constexpr Pen Mixing(Mix how) const { return {colour, clip, how, dotted}; }
    constexpr Pen Dotted() const { return {colour, clip, mix, true}; }

private:
    constexpr Pen(Colour ink, Rect area, Mix how, bool dots)
        : colour(ink), clip(area), mix(how), dotted(dots) {}
};

/// Black outside the page.
Colour GetPixel(Point at);
void PutPixel(Point at, const Pen& pen);

/// Both ends belong to a line, and it has the same pixels whichever end comes first.
void DrawLine(Point from, Point to, const Pen& pen);
void DrawPolyline(std::span<const Point> points, const Pen& pen);

/// The outline through the corners of `frame`, which may be given in either order.
void DrawRectangle(Rect frame, const Pen& pen);

/// Makes `area` black.
void ClearArea(Rect area);

struct Ellipse {
    Point centre;
    int x_radius = 0;
    int y_radius = 0;
};

/// Counter-clockwise from one angle to the other, in degrees from three o'clock.
void DrawArc(const Ellipse& ellipse, int from_degrees, int to_degrees, const Pen& pen);
void DrawCircle(Point centre, int radius, const Pen& pen);

/// Fills all that can be reached from `seed` without crossing the colour `border`.
void FloodFill(Point seed, Colour fill, Colour border);

}  // namespace zuv
