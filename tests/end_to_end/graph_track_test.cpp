/*
 * Drives the tracker in a real window by key presses and judges it by the pixels it draws, the
 * files it writes and the state of a simulated antenna box. The helpers first bring the program to
 * a known screen. A fatal assertion inside a helper leaves just that helper, so callers wrap it in
 * ASSERT_NO_FATAL_FAILURE to stop the test as well. The program runs in a process of its own, so
 * the effect of a key is polled for before anything that depends on it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/graphics/image.h"
#include "tests/end_to_end/desktop.h"
#include "tests/support/box_on_pty.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"
#include "tracker/graph/state.h"
#include "tracker/setup.h"

namespace zuv::test {
namespace {

using tracker::kPlotArea;

// Both corners belong to the area, hence the `<=` and the `+ 1`: {475, 55, 485, 65} gives 11 x 11
// = 121 pixels. They come out row by row, and the area must lie within the picture, as the
// iterators are not checked.
std::vector<Colour> Cut(const std::vector<Colour>& picture, Rect area) {
    std::vector<Colour> part;
    for (int y = area.y1; y <= area.y2; ++y) {
        const auto row = picture.begin() + y * kPageWidth;
        part.insert(part.end(), row + area.x1, row + area.x2 + 1);
    }
    return part;
}

// A single pixel of the colour is enough, so pass an area that lacks this colour until the awaited
// thing is drawn. Each try takes a new picture.
bool ComesToShow(const WindowProgram& program, Colour colour, Rect area) {
    return Eventually([&] { return std::ranges::count(Cut(program.Picture(), area), colour) > 0; },
                      60s);
}

void PassTheSplash(const WindowProgram& tracker) {
    ASSERT_TRUE(ComesToShow(tracker, White, {475, 55, 485, 65})) << "the Moon of the splash";
    tracker.Press("Return");
    ASSERT_TRUE(tracker.Shows("Tracking Modes"));
}

/// The demonstration mode stands in for the box, whose time-out a busy machine could trip.
void OpenDemonstration(const WindowProgram& tracker) {
    ASSERT_NO_FATAL_FAILURE(PassTheSplash(tracker));
    tracker.Press("t r Home");
    ASSERT_TRUE(tracker.Shows("Demonstration  Mode"));
    tracker.Press("g");
    ASSERT_TRUE(ComesToShow(tracker, Red, kPlotArea)) << "the grid";
}

/// Leaves the box with both motors running, or with its transmitter being pulsed.
void SetToWork(const WindowProgram& tracker, BoxOnPty& box, const std::string& keys) {
    ASSERT_NO_FATAL_FAILURE(PassTheSplash(tracker));
    tracker.Press("t g");
    ASSERT_TRUE(ComesToShow(tracker, Red, kPlotArea)) << "the grid";
    tracker.Press(keys);
    // Either sign ends the wait, as the keys may pulse the transmitter or start the motors. For a
    // move both motors must run: "Up Right" is two keys, and after the first only one axis may be
    // turning.
    ASSERT_TRUE(Eventually([&] {
        return box.With([](SimulatedBox& it) {
            return it.Transmits() || (it.az.motor != 0 && it.el.motor != 0);
        });
    }));
}

bool ComesToRest(BoxOnPty& box) {
    return Eventually([&] {
        return box.With([](SimulatedBox& it) { return !it.Transmits() && !it.AnyMotorRuns(); });
    });
}

class GraphTrackInAWindow : public testing::Test {
protected:
    // Members are constructed before this body runs, so the scratch directory exists by the time
    // the files are copied.
    GraphTrackInAWindow() { CopyStarterFiles(); }

    static SimulatedBox Antenna() {
        SimulatedBox antenna;
        antenna.az.position = 180;
        antenna.el.position = 10;
        return antenna;
    }

    ScratchDirectory directory;
};

TEST_F(GraphTrackInAWindow, StoresAndPrintsThePlotThatIsOnTheScreen) {
    const WindowProgram tracker("ZUVQuor");
    ASSERT_NO_FATAL_FAILURE(OpenDemonstration(tracker));
    tracker.Press("F9");
    ASSERT_TRUE(ComesToShow(tracker, LightGreen, {120, 1, 170, 250})) << "a growing plot";

    tracker.Press("F10 n o i s e Return alt+F10");
    constexpr std::size_t kLeadIn = 6;
    constexpr std::size_t kBandHead = 5;
    constexpr std::size_t kBandSize = kBandHead + 581 + 2;
    // A complete printout has 6 + 35 * 588 + 5 = 20591 bytes; a shorter one is still being
    // written. The print is keyed after the store, so this wait also comes before NOISE.REC is
    // read.
    ASSERT_TRUE(Eventually([] { return Slurp("LPT1").size() == kLeadIn + 35 * kBandSize + 5; }));

    const std::optional<SavedImage> stored = DecodeImage(SlurpBytes("NOISE.REC"), kPlotArea);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(Eventually([&] { return Cut(tracker.Picture(), kPlotArea) == stored->pixels; }));

    const Bytes printed = SlurpBytes("LPT1");
    int wrong_dots = 0;
    auto pixel = stored->pixels.begin();
    for (int y = kPlotArea.y1; y <= kPlotArea.y2; ++y) {
        for (int x = kPlotArea.x1; x <= kPlotArea.x2; ++x) {
            // A band holds eight rows of dots, one byte to a column with the top row in the
            // highest bit. For x = 120, y = 10 that is byte 6 + 588 + 5 + 120 = 719, shifted left
            // by 2, so bit 0x20 decides.
            const bool dot =
                (printed[kLeadIn + y / 8 * kBandSize + kBandHead + x] << y % 8 & 0x80) != 0;
            // The pixel iterator must advance once for each dot, whether it matches or not, to
            // stay in step with x and y.
            if (dot != (*pixel++ != Black)) ++wrong_dots;
        }
    }
    EXPECT_EQ(wrong_dots, 0);

    tracker.Press("Escape Escape Escape y");
    EXPECT_EQ(tracker.ExitStatus(), 0);
}

TEST_F(GraphTrackInAWindow, GetsTheDesktopsFunctionKeysButLetsTheUserLeave) {
    const WindowProgram tracker("ZUVQuor");
    Desktop desktop(tracker.DisplayName());
    desktop.BindAlt("F2");
    desktop.BindAlt("Tab");
    ASSERT_NO_FATAL_FAILURE(OpenDemonstration(tracker));

    tracker.Press("alt+F2");
    // Seeing the title first gives the next check its meaning: the key has arrived by then, so an
    // empty list shows that the desktop did not take it.
    EXPECT_TRUE(ComesToShow(tracker, LightRed, {270, 5, 370, 12})) << "the title of the scan";
    EXPECT_EQ(desktop.TakeKeys(), "");
    EXPECT_TRUE(Eventually([&] {
        tracker.Press("alt+Tab");
        return desktop.TakeKeys() == "Tab";
    }));
}

TEST_F(GraphTrackInAWindow, ClosingItInMidEchoReleasesTheTransmitter) {
    // Declared before the program and so destroyed after it, the box is still there to be examined
    // once the program has ended.
    BoxOnPty box(Antenna());
    const WindowProgram tracker("ZUVQuor");
    Desktop desktop(tracker.DisplayName());
    ASSERT_NO_FATAL_FAILURE(SetToWork(tracker, box, "shift+F3"));
    desktop.CloseWindow();
    EXPECT_EQ(tracker.ExitStatus(), 0) << tracker.Errors();
    EXPECT_TRUE(ComesToRest(box));
}

// The X library ends the program without unwinding it.
TEST_F(GraphTrackInAWindow, LosingTheDisplayInMidMoveStopsTheMotors) {
    BoxOnPty box(Antenna());
    const WindowProgram tracker("ZUVQuor");
    ASSERT_NO_FATAL_FAILURE(SetToWork(tracker, box, "Up Right"));
    tracker.EndDisplay();
    EXPECT_TRUE(tracker.ExitStatus());
    EXPECT_TRUE(ComesToRest(box));
}

TEST_F(GraphTrackInAWindow, TracksWithABoxWithoutEncodersWhoseProbeReplyWas0) {
    using tracker::Sensing;
    struct Case {
        const char* box;
        Sensing sensing;
        SimulatedBox::Sensors sensors;
        double azimuth;
        int target;  ///< the azimuth typed, in degrees
    };
    const Case cases[] = {
        {"a potentiometer at its 0 V end", Sensing::Analog, SimulatedBox::Sensors::Potentiometers,
         0, 20},
        {"a pulse sensor that is on", Sensing::Pulse, SimulatedBox::Sensors::Pulses, 180.25, 200},
    };
    for (const Case& one : cases) {
        tracker::filedata setup = tracker::DecodeSetup(SlurpBytes(tracker::kSetupFile));
        setup.DigAnalog = one.sensing;
        Spill(tracker::kSetupFile, tracker::EncodeSetup(setup));
        SimulatedBox antenna = Antenna();
        antenna.sensors = one.sensors;
        antenna.probe_reply = 0;
        antenna.az.position = one.azimuth;
        // The simulated sensors take their pulse rates from the same set-up that the tracker
        // reads, so both sides count alike.
        antenna.az.pulses_per_turn = static_cast<double>(setup.az.PulsesPerDegree.Value());
        antenna.el.pulses_per_turn = static_cast<double>(setup.el.PulsesPerDegree.Value());
        BoxOnPty box(antenna);
        const WindowProgram tracker("ZUVQuor");
        ASSERT_NO_FATAL_FAILURE(PassTheSplash(tracker));

        // Only the automatic tracking screen takes a typed target. It goes by the probe.
        tracker.Press("t a");
        ASSERT_TRUE(tracker.Shows("Interface NOT Connected")) << one.box;
        tracker.Press("F2 F10");
        ASSERT_TRUE(tracker.Shows("Azimuth")) << one.box;
        // Press takes names of keys separated by blanks, so 200 has to go in as three presses.
        for (const char digit : std::to_string(one.target)) {
            tracker.Press(std::string(1, digit));
        }
        tracker.Press("Return 1 5 Return Escape g");
        ASSERT_TRUE(ComesToShow(tracker, Red, kPlotArea)) << one.box << ": the grid";
        tracker.Press("F3");
        // Motors at rest prove nothing alone, since they also rest before the move. The starts are
        // 20 and 19.75 degrees from their azimuth targets and 5 from the elevation, well outside
        // the tolerances.
        EXPECT_TRUE(Eventually([&] {
            return box.With([&](SimulatedBox& it) {
                return !it.AnyMotorRuns() && std::abs(it.az.position - one.target) < 3 &&
                       std::abs(it.el.position - 15) < 1;
            });
        })) << one.box;
    }
}

}  // namespace
}  // namespace zuv::test
