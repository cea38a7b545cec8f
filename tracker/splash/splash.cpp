#include "tracker/splash/splash.h"

#include "console/keys.h"
#include "platform/graphics/text.h"
#include "platform/random.h"
#include "tracker/splash/skyline.h"

namespace zuv::tracker {
namespace {

constexpr int kStarSeed = 1962;
constexpr int kStarCount = 500;
constexpr int kErasureLimit = 20 * kStarCount;  ///< after which the sky stands still
constexpr Duration kTimePerStar = 10ms;
constexpr int kStarsInFrame = 4;  ///< as smooth to the eye as one, for a quarter of the waking
constexpr int Xmax = kWholeScreen.x2 - 1;
constexpr int Ymax = 200;

void DrawCredits() {
    constexpr struct {
        int y;
        std::string_view text;
    } kCredits[] = {
        {14, "Written by"},     {22, "the ZUV Project"}, {30, "for all who"},
        {38, "bounce signals"}, {47, "off the Moon"},
    };
    for (const auto& [y, text] : kCredits) {
        DrawText({540, y}, Anchor::BottomLeft, text, DarkGrey, kSmallFont);
    }
    DrawText({10, 340}, Anchor::BottomLeft, "Version 6.00", LightGrey, kSmallFont);
}

void DrawTitle() {
    constexpr Font kTitleFont{Face::Triplex, 9};
    DrawText({10, 0}, Anchor::TopLeft, "BRELK", Yellow, kTitleFont);
    DrawText({10, 116}, Anchor::TopLeft, "AUTO", Yellow, kTitleFont);
    DrawText({10, kWholeScreen.y2 - 20}, Anchor::BottomLeft, "TRACK", Yellow, kTitleFont);
}

/// What is left of the Moon's disc beside the disc of its shadow.
void DrawCrescent() {
    const auto draw_discs = [](Colour colour) {
        DrawCircle({500, 60}, 30, colour);
        DrawCircle({520, 60}, 30, colour);
    };
    draw_discs(White);
    FloodFill({480, 60}, White, White);
    draw_discs(Black);
}

void TextLogo() {
    DrawRectangle(kWholeScreen, LightCyan);
    DrawSkyline();
    DrawCredits();
    DrawTitle();
    DrawCrescent();
}

/// Visits the stars one by one, always in the same order; false when a key has cut that short.
template <class Visit>
bool ForEachStar(Visit visit) {
    Random random(kStarSeed);
    for (int star = 0; star < kStarCount; ++star) {
        if (star % kStarsInFrame == 0 && WaitForKey(kStarsInFrame * kTimePerStar)) return false;
        const int x = random.Below(Xmax) + 1;
        const int y = random.Below(Ymax) + 1;
        visit(Point{x, y}, static_cast<Colour>(random.Below(kColourCount - 1) + 1));
    }
    return true;
}

constexpr bool EndsSplash(KeyType key) {
    return key == TextKey || key == CarriageReturn || key == SpaceKey;
}

void Stars() {
    int erasures = 0;
    const auto light = [](Point at, Colour colour) { PutPixel(at, colour); };
    const auto erase = [&](Point at, Colour colour) {
        if (GetPixel(at) == colour) PutPixel(at, Black);
        ++erasures;
    };
    do {
        bool undisturbed = true;
        while (undisturbed && erasures < kErasureLimit) {
            undisturbed = ForEachStar(light) && ForEachStar(erase);
        }
    } while (!EndsSplash(InKey().Key));
}

}  // namespace

void ShowSplash() {
    const GraphicsMode graphics;
    TextLogo();
    Stars();
}

}  // namespace zuv::tracker
