#include <algorithm>

#include "platform/graphics/image.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"
#include "tracker/graph/state.h"

namespace zuv::test {
namespace {

using tracker::kPlotArea;

std::vector<Colour> Cut(const std::vector<Colour>& picture, Rect area) {
    std::vector<Colour> part;
    for (int y = area.y1; y <= area.y2; ++y) {
        const auto row = picture.begin() + y * kPageWidth;
        part.insert(part.end(), row + area.x1, row + area.x2 + 1);
    }
    return part;
}

bool ComesToShow(const WindowProgram& program, Colour colour, Rect area) {
    return Eventually([&] { return std::ranges::count(Cut(program.Picture(), area), colour) > 0; },
                      60s);
}

// The demonstration mode stands in for the box, whose time-out a busy machine could trip.
TEST(GraphTrackInAWindow, StoresAndPrintsThePlotThatIsOnTheScreen) {
    const ScratchDirectory directory;
    CopyStarterFiles();
    const WindowProgram tracker("ZUVQuor");

    ASSERT_TRUE(ComesToShow(tracker, White, {475, 55, 485, 65})) << "the Moon of the splash";
    tracker.Press("Return");
    ASSERT_TRUE(tracker.Shows("Tracking Modes"));
    tracker.Press("t r Home");
    ASSERT_TRUE(tracker.Shows("Demonstration  Mode"));
    tracker.Press("g F9");
    ASSERT_TRUE(ComesToShow(tracker, LightGreen, {120, 1, 170, 250})) << "a growing plot";

    tracker.Press("F10 n o i s e Return alt+F10");
    constexpr std::size_t kLeadIn = 6;
    constexpr std::size_t kBandHead = 5;
    constexpr std::size_t kBandSize = kBandHead + 581 + 2;
    ASSERT_TRUE(Eventually([] { return Slurp("LPT1").size() == kLeadIn + 35 * kBandSize + 5; }));

    const std::optional<SavedImage> stored = DecodeImage(SlurpBytes("NOISE.REC"), kPlotArea);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(Eventually([&] { return Cut(tracker.Picture(), kPlotArea) == stored->pixels; }));

    const Bytes printed = SlurpBytes("LPT1");
    int wrong_dots = 0;
    auto pixel = stored->pixels.begin();
    for (int y = kPlotArea.y1; y <= kPlotArea.y2; ++y) {
        for (int x = kPlotArea.x1; x <= kPlotArea.x2; ++x) {
            const bool dot =
                (printed[kLeadIn + y / 8 * kBandSize + kBandHead + x] << y % 8 & 0x80) != 0;
            if (dot != (*pixel++ != Black)) ++wrong_dots;
        }
    }
    EXPECT_EQ(wrong_dots, 0);

    tracker.Press("Escape Escape Escape y");
    EXPECT_EQ(tracker.ExitStatus(), 0);
}

}  // namespace
}  // namespace zuv::test
