/*
 * Checks drawing by reading the pixels back, as lists of points, as bounding boxes or as single
 * colours. Shapes, text and images are drawn straight onto the graphics page, mostly without
 * entering graphics mode, and the page is cleared wherever an earlier drawing would disturb the
 * next check. The last test takes an image through its stored form and back onto the page.
 */
#include <climits>

#include "platform/code_page.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/random.h"
#include "tests/support/machine_test.h"
#include "tests/support/picture.h"

namespace zuv::test {
namespace {

using Points = std::vector<Point>;
using GraphicsTest = MachineTest;

TEST_F(GraphicsTest, TheModeStartsBlackAndLeavesAClearedTextPage) {
    // Drawn before the mode begins, so that the black pixel read inside it shows that entering the
    // mode clears the page.
    PutPixel({1, 1}, Red);
    {
        const GraphicsMode graphics;
        EXPECT_TRUE(machine.display.graphics.shown);
        EXPECT_EQ(GetPixel({1, 1}), Black);
        WriteText("hidden");
    }
    EXPECT_FALSE(machine.display.graphics.shown);
    EXPECT_EQ(Row(1), "");
}

TEST_F(GraphicsTest, LinesAreThinSolidOrDottedAndClipped) {
    DrawLine({3, 1}, {0, 0}, Red);
    // Each x takes the nearest row: at x = 1 the line is at 1/3 and rounds to 0, at x = 2 it is at
    // 2/3 and rounds to 1.
    EXPECT_EQ(PixelsOf(Red), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    DrawLine({10, 0}, {9, 3}, Blue);
    EXPECT_EQ(PixelsOf(Blue), (Points{{9, 2}, {9, 3}, {10, 0}, {10, 1}}));
    // The dots run two on, two off from the start of the line at 20, not from the edge of the
    // clip. So 21 stands alone, then come 24 and 25, and 28 is cut from its pair.
    DrawLine({20, 5}, {40, 5}, Pen(Cyan).Dotted().Within({21, 0, 28, 9}));
    EXPECT_EQ(PixelsOf(Cyan), (Points{{21, 5}, {24, 5}, {25, 5}, {28, 5}}));
}

TEST_F(GraphicsTest, AnOutlineInExclusiveOrHasEveryPixelOnceAndRubsItselfOut) {
    const Pen pen = Pen(Yellow).Mixing(Mix::Xor);
    // The counts are pixels on the outline: 4 by 5 gives 2 * 4 + 2 * 3 = 14, with its corners
    // given in reverse. The flat frames would cancel themselves if both sides were drawn over each
    // other.
    for (const auto& [frame, pixels] : {std::pair{Rect{5, 9, 8, 5}, 14},
                                        {{5, 5, 8, 5}, 4},
                                        {{5, 5, 5, 9}, 5},
                                        {{5, 5, 8, 6}, 8}}) {
        PutPixel({5, 5}, Red);
        DrawRectangle(frame, pen);
        // One fewer is yellow because the corner was red: 4 xor 14 is 10, light green.
        EXPECT_EQ(std::ssize(PixelsOf(Yellow)), pixels - 1);
        EXPECT_EQ(GetPixel({5, 5}), LightGreen);
        DrawRectangle(frame, pen);
        EXPECT_EQ(PixelsOf(Yellow), Points{});
        EXPECT_EQ(GetPixel({5, 5}), Red);
    }
}

TEST_F(GraphicsTest, EveryEllipseHoldsAFloodFill) {
    // The step grows with the radius: 2, 3, 4 and so on to 8, then 10. Below 170 the circles still
    // fit, as 175 + 169 = 344 of 350 rows.
    for (int a = 2; a < 170; a += a / 8 + 1) {
        for (const int b : {a, 2, 7, 30}) {
            ClearArea(kWholeScreen);
            DrawArc({{320, 175}, a, b}, 0, 360, White);
            FloodFill({320, 175}, Green, White);
            // A gap in the outline would let the fill out to this corner. The next two check the
            // last row inside and the outline itself.
            ASSERT_EQ(GetPixel({0, 0}), Black) << a << " by " << b;
            ASSERT_EQ(GetPixel({320, 175 + b - 1}), Green) << a << " by " << b;
            ASSERT_EQ(GetPixel({320, 175 + b}), White) << a << " by " << b;
        }
    }
}

TEST_F(GraphicsTest, AnArcRunsCounterClockwise) {
    // Angles start at the right and go up, while y grows downward, so 90 to 180 is the upper left
    // quarter. From 270 to 90 the arc passes 0 and covers the right half.
    DrawArc({{100, 100}, 40, 20}, 90, 180, Red);
    EXPECT_EQ(BoundsOf(Red), (Rect{60, 80, 100, 100}));
    DrawArc({{300, 100}, 40, 20}, 270, 90, Blue);
    EXPECT_EQ(BoundsOf(Blue), (Rect{300, 80, 340, 120}));
}

TEST_F(GraphicsTest, AnyCoordinateIsSafe) {
    DrawLine({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, Red);
    EXPECT_EQ(BoundsOf(Red), (Rect{0, 0, 349, 349}));
    // The top of the circle is at y = 100, and across 640 columns it falls by far less than a
    // pixel, so it shows as one full row.
    DrawCircle({320, 1'000'000'100}, 1'000'000'000, Blue);
    EXPECT_EQ(BoundsOf(Blue), (Rect{0, 100, 639, 100}));

    constexpr int kValues[] = {INT_MIN, -70'000, -1, 0, 200, 639, 640, 70'000, INT_MAX};
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    Random random(1);
    const auto any = [&] { return kValues[random.Below(std::size(kValues))]; };
    for (int i = 0; i < 200; ++i) {
        const Pen pen = Pen(White).Within({any(), any(), any(), any()});
        DrawLine({any(), any()}, {any(), any()}, pen);
        DrawRectangle({any(), any(), any(), any()}, pen);
        DrawArc({{any(), any()}, any(), any()}, any(), any(), pen);
        DrawText({any(), any()}, Anchor::Centre, "A\xFF", pen, {Face(i % 5), any(), i % 2 == 0});
        FloodFill({any(), any()}, Green, White);
        PutImage({any(), any()}, GetImage({any(), any(), any(), any()}));
        ClearArea({any(), any(), any(), any()});
    }
    EXPECT_FALSE(machine.display.graphics.shown);
}

TEST_F(GraphicsTest, TextIsPlacedByItsAnchor) {
    const struct {
        Anchor anchor;
        Font font;
        Rect box;
    } cases[] = {
        {Anchor::TopLeft, {}, {100, 100, 115, 107}},
        {Anchor::Centre, {}, {92, 96, 107, 103}},
        {Anchor::BottomRight, {.size = 3}, {52, 76, 99, 99}},
        {Anchor::Top, {.vertical = true}, {96, 100, 103, 115}},
    };
    // Two characters of 8 by 8 make 16 by 8, so centred on 100 they cover 92 to 107 and 96 to 103.
    // BottomRight ends at 99, just before the anchor.
    for (const auto& [anchor, font, box] : cases) {
        ClearArea(kWholeScreen);
        DrawText({100, 100}, anchor, "██"_cp, White, font);
        EXPECT_EQ(BoundsOf(White), box);
    }

    // A vertical text reads upward, with the tops of its letters to the left.
    DrawText({200, 100}, Anchor::TopLeft, "▀ "_cp, Red, {.vertical = true});
    EXPECT_EQ(BoundsOf(Red), (Rect{200, 108, 203, 115}));
}

TEST_F(GraphicsTest, StrokedCapitalsStandOnTheBaseline) {
    DrawText({10, 200}, Anchor::BottomLeft, "BRELK", Yellow, {Face::Triplex, 9});
    // Here the letters reach the anchor's own row, whereas the box of the plain font above ends
    // one row before it.
    EXPECT_EQ(BoundsOf(Yellow).y2, 200);
    EXPECT_EQ(BoundsOf(Yellow).Height(), 85);
    DrawText({580, 20}, Anchor::BottomLeft, "MOON1296.ECO", White, kSmallFont);
    EXPECT_EQ(BoundsOf(White), (Rect{580, 14, 634, 20}));
}

TEST_F(GraphicsTest, TheSmallFontTellsEveryCharacterOfAFileNameApart) {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789.";
    std::vector<Points> shapes;
    for (const char letter : kCharacters) {
        ClearArea(kWholeScreen);
        DrawText({0, 0}, Anchor::TopLeft, {&letter, 1}, White, kSmallFont);
        // Compared before its own shape is added, or each character would match itself. The digit
        // 0 is not in the list, so nothing is claimed about O and 0.
        EXPECT_THAT(shapes, ::testing::Not(::testing::Contains(PixelsOf(White)))) << letter;
        shapes.push_back(PixelsOf(White));
        // The last column of each character's width must stay blank, so that neighbours do not
        // touch.
        EXPECT_LT(BoundsOf(White).x2, TextWidth({&letter, 1}, kSmallFont) - 1) << letter;
    }
}

TEST_F(GraphicsTest, AnImageHasOneStoredFormAndComesBackPlainOrOverlaid) {
    constexpr Rect kArea{10, 10, 12, 10};
    PutPixel({10, 10}, Blue);
    PutPixel({12, 10}, Yellow);
    const Bytes stored = EncodeImage(GetImage(kArea));
    // After the four letters come width 3 and height 1, low byte first, then two pixels to a byte
    // with the left one in the high half: 1 and 0 give 0x10, 14 and padding give 0xE0.
    EXPECT_EQ(stored, (Bytes{'Z', 'U', 'V', 'I', 3, 0, 1, 0, 0x10, 0xE0}));
    EXPECT_EQ(ImageSize(kArea), stored.size());

    const SavedImage image = DecodeImage(stored, kArea).value_or(SavedImage{});
    DrawLine({0, 0}, {2, 0}, Red);
    PutImage({0, 0}, image, Mix::Or);
    // Over red, 4, the pixels 1, 0 and 14 become 5, 4 and 14, so black lets the ground show
    // through.
    EXPECT_EQ(GetImage({0, 0, 2, 0}).pixels, (std::vector{Magenta, Red, Yellow}));
    PutImage({0, 0}, image);
    EXPECT_EQ(GetImage({0, 0, 2, 0}), GetImage(kArea));

    Bytes foreign = stored;
    foreign[0] = 'X';
    EXPECT_FALSE(DecodeImage(foreign, kArea));
    EXPECT_FALSE(DecodeImage(std::span(stored).first(stored.size() - 1), kArea));
    EXPECT_FALSE(DecodeImage(stored, {10, 10, 10, 12}));
}

}  // namespace
}  // namespace zuv::test
