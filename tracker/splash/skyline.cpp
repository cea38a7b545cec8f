/*
 * Draws a town in outline, in a single ink: far roofs and a church on a ridge, nearer houses along
 * a street, and a large dish on a tower. DrawSkyline calls one function for each part, and these
 * build on the small helpers for paths, domes, arches, windows and lattice towers. Coordinates are
 * fixed pixels with y growing downwards. Neighbours share walls and end points, so moving one
 * building opens gaps in the next.
 */
#include "tracker/splash/skyline.h"

#include <initializer_list>
#include <vector>

#include "astro/angles.h"
#include "platform/graphics/draw.h"

namespace zuv::tracker {
namespace {

constexpr Colour kInk = LightGrey;
constexpr int kStreet = 340;
constexpr int kRidge = 240;  ///< on which the far town stands, between two words of the title

// Joins the points in order and leaves the path open; a closed outline has to repeat its first
// point.
void Trace(std::initializer_list<Point> path) { DrawPolyline(path, kInk); }

// The upper half of an ellipse. `centre` lies on the flat side, which is not drawn.
void Dome(Point centre, int half_width, int height) {
    DrawArc({centre, half_width, height}, 0, 180, kInk);
}

/// A door or a window with a round head.
void Arch(int x, int top, int bottom, int half_width) {
    // The head takes up the first `half_width` pixels below `top`: Arch(379, 210, 219, 2) curves
    // from 210 to 212, and its sides run from there down to 219.
    Dome({x, top + half_width}, half_width, half_width);
    Trace({{x - half_width, top + half_width},
           {x - half_width, bottom},
           {x + half_width, bottom},
           {x + half_width, top + half_width}});
}

void Windows(Point first, int across, int storeys) {
    for (int storey = 0; storey < storeys; ++storey) {
        for (int i = 0; i < across; ++i) {
            // Panes are 4 by 6 pixels, set 9 apart across and 12 down. Three across from x 439
            // start at 439, 448 and 457 and end at 461.
            const int x = first.x + 9 * i;
            const int y = first.y + 12 * storey;
            DrawRectangle({x, y, x + 4, y + 6}, kInk);
        }
    }
}

/// A braced tower that narrows from `base` to `top` pixels on each side of `x`.
void Lattice(int x, int y_base, int y_top, int base, int top, int bays) {
    // Multiplies before dividing, so that integer division still lands exactly on `base` at the
    // foot and `top` at the last bay. For the Yagi mast, 6 to 2 pixels over 5 bays from y 240 to
    // 205, bay 3 gives 6 - 12/5 = 4 pixels at y 219. `bays` must not be zero.
    const auto node = [=](int side, int bay) {
        return Point{x + side * (base + (top - base) * bay / bays),
                     y_base + (y_top - y_base) * bay / bays};
    };
    for (int bay = 0; bay < bays; ++bay) {
        // One stroke makes both diagonals and the crossbar at the top of the bay.
        Trace({node(-1, bay), node(1, bay + 1), node(-1, bay + 1), node(1, bay)});
    }
    // Each leg is a single line from foot to top, so the truncated nodes between cannot bend it.
    Trace({node(-1, 0), node(-1, bays)});
    Trace({node(1, 0), node(1, bays)});
}

// clang-format off
void FarRoofs() {
    // Ends at x 372, on the left wall of the church tower.
    Trace({{120, 240}, {130, 240}, {130, 235}, {136, 230}, {142, 235}, {142, 237}, {148, 237},
           {148, 232}, {152, 228}, {157, 228}, {157, 225}, {159, 225}, {159, 228}, {164, 228},
           {168, 232}, {168, 238}, {174, 238}, {174, 231}, {177, 231}, {178, 221}, {181, 221},
           {182, 231}, {190, 235}, {190, 230}, {198, 235}, {198, 230}, {206, 235}, {206, 238},
           {212, 238}, {212, 233}, {218, 228}, {224, 233}, {230, 228}, {236, 233}, {236, 237},
           {243, 237}, {243, 232}, {265, 232}, {265, 238}, {272, 238}, {272, 224}, {283, 224},
           {283, 229}, {291, 229}, {291, 236}, {297, 236}, {297, 232}, {302, 227}, {315, 227},
           {320, 232}, {320, 237}, {326, 237}, {326, 233}, {332, 228}, {338, 233}, {338, 236},
           {346, 236}, {346, 228}, {352, 221}, {372, 221}});
    Dome({254, 232}, 9, 9);
    Trace({{254, 223}, {254, 220}});
    // Stops one pixel short of the clock tower's left wall at 466.
    Trace({{120, kRidge}, {465, kRidge}});
}

void Church() {
    Trace({{372, kRidge}, {372, 206}, {379, 178}, {386, 206}, {386, kRidge}});
    Trace({{370, 206}, {388, 206}});
    Trace({{379, 178}, {379, 170}});
    Trace({{377, 172}, {381, 172}});
    // The nave's ridge, from the step in the far roofs at x 346 to the tower.
    Trace({{346, 228}, {372, 228}});
    Arch(379, 210, 219, 2);
    Arch(379, 231, kRidge, 3);
}

/// Two long Yagis on a mast, raised to the Moon.
void YagiMast() {
    Trace({{386, 234}, {392, 234}, {398, 228}, {404, 234}, {404, kRidge}});
    Lattice(420, kRidge, 205, 6, 2, 5);
    Trace({{420, 205}, {420, 199}});
    // The crossbar meets each boom at its element 1, (412, 194) and (428, 204), and the mast ends
    // at its middle, (420, 199).
    Trace({{412, 194}, {428, 204}});
    for (const Point foot : {Point{409, 199}, Point{425, 209}}) {
        Trace({foot, {foot.x + 18, foot.y - 30}});
        for (int element = 0; element <= 6; ++element) {
            // Six steps of 3 across and 5 up make 18 and 30, so the last element sits on the
            // boom's tip.
            const Point at{foot.x + 3 * element, foot.y - 5 * element};
            Trace({{at.x - 4, at.y - 2}, {at.x + 4, at.y + 2}});
        }
    }
    Trace({{434, kRidge}, {434, 233}, {439, 228}, {452, 228}, {457, 233}, {457, kRidge}});
}

/// It carries the title's last word.
void Viaduct() {
    Trace({{120, 331}, {434, 331}});
    // Fifteen arches, from x 129 to 423. Each is 16 wide with 5 between, and the last ends at 431,
    // clear of the gable at 434.
    for (int x = 129; x < 430; x += 21) {
        Dome({x, kStreet}, 8, 6);
    }
}

void SteppedGable() {
    // Draws no right wall: the path stops at x 466, where the clock tower's wall stands.
    Trace({{434, kStreet}, {434, 294}, {438, 294}, {438, 288}, {442, 288}, {442, 282}, {446, 282},
           {446, 276}, {454, 276}, {454, 282}, {458, 282}, {458, 288}, {462, 288}, {462, 294},
           {466, 294}});
    Arch(450, 285, 293, 2);
    Windows({439, 300}, 3, 2);
    Arch(450, 326, kStreet, 4);
}

void ClockTower() {
    Trace({{466, kStreet}, {466, 236}, {463, 236}, {463, 233}, {495, 233}, {495, 236}, {492, 236},
           {492, kStreet}});
    Trace({{470, 233}, {470, 216}, {488, 216}, {488, 233}});
    Arch(475, 220, 230, 2);
    Arch(483, 220, 230, 2);
    Dome({479, 216}, 9, 12);
    Trace({{479, 204}, {479, 193}, {485, 195}, {479, 197}});
    DrawCircle({479, 251}, 9, kInk);
    // A long hand straight up and a short one to the upper left: about ten o'clock.
    Trace({{479, 244}, {479, 251}, {475, 248}});
    Trace({{466, 266}, {492, 266}});
    Arch(479, 274, 288, 2);
    Arch(479, 298, 312, 2);
    Arch(479, 322, kStreet, 6);
}

void BellGable() {
    // Angles run counterclockwise from the right, so this quarter goes from (492, 298) up to (501,
    // 282) and the next from (515, 282) down to (524, 298). The dome spans 501 to 515 and joins
    // them into one curve.
    DrawArc({{492, 282}, 9, 16}, 270, 360, kInk);
    DrawArc({{524, 282}, 9, 16}, 180, 270, kInk);
    Dome({508, 282}, 7, 7);
    DrawCircle({508, 290}, 3, kInk);
    Trace({{524, 298}, {524, kStreet}});
    Windows({497, 303}, 3, 3);
}

void Cottages() {
    // The left wall at x 524 is already drawn by BellGable; only the right one follows below.
    Trace({{524, 312}, {530, 298}, {553, 298}, {561, 312}, {524, 312}});
    Trace({{544, 298}, {544, 291}, {549, 291}, {549, 298}});
    Trace({{558, 312}, {558, kStreet}});
    Windows({529, 318}, 2, 1);
    DrawRectangle({547, 324, 554, kStreet}, kInk);

    Trace({{609, 324}, {622, 312}, {635, 324}});
    Trace({{612, 322}, {612, kStreet}});
    Trace({{632, 322}, {632, kStreet}});
    Windows({620, 325}, 1, 1);
}
// clang-format on

/// A place on the dish: `across` its face, and `along` the line from its centre to the Moon.
Point OnDish(Real across, Real along) {
    constexpr Point kCentre{575, 214};
    constexpr Real kLean = 26 * DR;
    // The vertical part is subtracted because y grows downwards. The lean tips the dish to the
    // left: OnDish(0, 38), the feed, comes out at (558, 180).
    return {kCentre.x + Round(across * Cos(kLean) - along * Sin(kLean)),
            kCentre.y - Round(across * Sin(kLean) + along * Cos(kLean))};
}

constexpr int kDishRadius = 50;

/// Half an ellipse from one side of the dish to the other, bulging towards the Moon by `bulge`.
void DishCurve(int bulge) {
    std::vector<Point> curve;
    // Starts at one edge of the dish and ends at the other, where the bulge is nil, so curves of
    // any bulge meet in the same two points. A negative bulge points away from the Moon.
    for (int degrees = 0; degrees <= 180; degrees += 10) {
        curve.push_back(OnDish(kDishRadius * Cos(degrees * DR), bulge * Sin(degrees * DR)));
    }
    DrawPolyline(curve, kInk);
}

/// Seen from below and behind: the near rim, the ribs that run from it to the hub, and the feed.
void Dish() {
    constexpr int kRim = 9;
    constexpr int kDepth = 26;
    // The two rim curves together make the full ellipse of the opening; the deeper third one is
    // the back of the bowl.
    DishCurve(kRim);
    DishCurve(-kRim);
    DishCurve(-kDepth);
    // Seven ribs. Each starts on the near rim and closes in to a quarter of its distance across at
    // the back; the middle one, at 90 degrees, runs straight along the axis.
    for (int degrees = 45; degrees <= 135; degrees += 15) {
        const Real across = kDishRadius * Cos(degrees * DR);
        Trace({OnDish(across, -kRim * Sin(degrees * DR)), OnDish(across * 0.7, -18),
               OnDish(across * 0.25, -kDepth)});
    }
    Trace({OnDish(-kDishRadius, 0), OnDish(0, 38), OnDish(kDishRadius, 0)});
    Trace({OnDish(0, -kRim), OnDish(0, 38)});
    Trace({OnDish(-3, 38), OnDish(-3, 45), OnDish(3, 45), OnDish(3, 38), OnDish(-3, 38)});
    Trace({OnDish(-9, -kDepth), {590, 248}, OnDish(9, -kDepth)});
    DrawCircle({590, 248}, 3, kInk);
    // The tower's top at y 252 lies just under the pivot circle, which reaches 251. Its foot spans
    // x 572 to 608, between the two cottages.
    Lattice(590, kStreet, 252, 18, 4, 7);
}

}  // namespace

void DrawSkyline() {
    FarRoofs();
    Church();
    YagiMast();
    Viaduct();
    SteppedGable();
    ClockTower();
    BellGable();
    Cottages();
    Dish();
    // The common ground line, on which the walls and towers of the nearer buildings end.
    Trace({{120, kStreet}, {kWholeScreen.x2 - 1, kStreet}});
}

}  // namespace zuv::tracker
