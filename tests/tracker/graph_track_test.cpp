/*
 * Runs the whole graph screen against a simulated antenna box and checks what a user would see,
 * where the antenna goes and which command bytes the box hears. The fixture wires setup, link,
 * drive, target and graph together; Open starts the screen on them, PressAndWait types keys and
 * lets simulated time run, and the tests then read pixels, positions or commands. Since the state
 * lives in the fixture, a test may change the box or the target in the middle of a run. A test
 * that opens the screen again must first have ended the earlier run, by Esc, a failed link or
 * Interrupt.
 */
#include "tracker/graph/graph_track.h"

#include <cmath>
#include <numbers>

#include "real/text.h"
#include "tests/support/machine_test.h"
#include "tests/support/picture.h"
#include "tests/support/random_input.h"
#include "tests/support/simulated_box.h"
#include "tracker/graph/pattern.h"
#include "tracker/graph/scales.h"
#include "tracker/graph/status_line.h"
#include "tracker/graph/time_plots.h"

namespace zuv::test {
namespace {

using namespace tracker;
using ::testing::AssertionResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Font kReadout{.size = 3};

/// As measured on a real host, whose waits end a little late.
constexpr Real kSpeedFactor = 0.9999;

/// A northern station with encoders, whose antenna stands near a typed target at 151 and 40.
class GraphTrackTest : public MachineTest {
protected:
    // The antenna starts at its park position, 6 degrees of azimuth and 3 of elevation short of
    // the target, so a drive needs both motors and elevation arrives first. An XFac of 2 means a
    // band of 0.1 degree, within which an axis counts as on target.
    GraphTrackTest() {
        setup.home = {"HOME", "Old Town", 1, {48, 8, 45, 'N', 11, 37, 30, 'E'}};
        setup.DigAnalog = Sensing::Digital;
        setup.az = {.At5v = 359, .Park = 145, .EndStop2 = 359, .PulsesPerDegree = 3600, .XFac = 2};
        setup.el = {.At5v = 90, .Park = 37, .EndStop2 = 90, .PulsesPerDegree = 3600, .XFac = 2};
        target = {.Source = Source::Typed, .UserAz = 151, .UserEl = 40};
        box.sensors = SimulatedBox::Sensors::Encoders;
        box.az.position = 145;
        box.el.position = 37;
        box.receiver.source_az = 151;
        box.receiver.source_el = 40;
        front.serial_lines = [this](int) { return box.Connect(); };
    }

    // The commands sent while opening are thrown away at the end, so that a test sees just those
    // its own keys cause. Whatever a test sets in setup must be set before this call.
    void Open() {
        link.Initialise_Port(Port::Com1, setup.DigAnalog);
        Start([this] { GraphRoutines(setup, link, drive, target, graph, kSpeedFactor); });
        box.TakeCommands();
    }

    template <class... Keys>
    void PressAndWait(Duration length, const Keys&... keys) {
        TypeAhead(keys...);
        Pass(length);
    }

    static AssertionResult Status(std::string_view text, Colour colour) {
        return Pictures(kStatusCentre, Anchor::Centre, text, colour);
    }
    static AssertionResult IsTracking() {
        return Pictures({317, 286}, Anchor::Centre, "Tracking", LightRed);
    }
    // The date appears when a plot is complete, so tests use it as the sign of the end.
    static AssertionResult HasDate() {
        return Pictures({520, 10}, Anchor::Top, "1 Jun 1994", Cyan);
    }

    /// What Shift-F7 gives as the mean half width, in degrees; 0 when it is not from 1 to 3.
    static double HalfWidthShown() {
        // A picture can be compared with a text but not read, so the 201 texts from 1.00 to 3.00
        // are tried in turn.
        for (int hundredths = 100; hundredths <= 300; ++hundredths) {
            const std::string text = Fixed(Real(hundredths) / 100, 2, 2) + "°";
            if (Pictures({320, 200}, Anchor::Bottom, text, LightCyan)) return hundredths / 100.0;
        }
        return 0;
    }

    /// The level is a voltage, which is 3 dB down at 0.707 and not at a half.
    void SetBeam(double half_power_width) {
        // Without noise and at full signal the curve depends on the beam alone. A half power width
        // of 4 degrees becomes a beam_width of about 5.66. The narrow span shows 5 degrees to
        // either side at 50 pixels a degree.
        box.receiver.noise = 0;
        box.receiver.signal = 255;
        box.receiver.beam_width = half_power_width * std::numbers::sqrt2;
        graph.DegSelect = PatternSpan::Narrow;
    }

    SimulatedBox box;
    BoxLink link;
    filedata setup;
    Drive drive;
    TargetSelection target;
    GraphState graph;
};

TEST_F(GraphTrackTest, ShowsBothPositionsAndDrivesToTheTarget) {
    Open();
    EXPECT_TRUE(Status("MANUAL TRACK", LightCyan));
    EXPECT_TRUE(Pictures({1, 290}, Anchor::Left, "Defined Az", Yellow));
    EXPECT_TRUE(Pictures({51, 326}, Anchor::TopLeft, "151.00", Yellow, kReadout));
    EXPECT_TRUE(Pictures({51, 301}, Anchor::TopLeft, " 40.00", Yellow, kReadout));
    EXPECT_TRUE(Pictures({431, 326}, Anchor::TopLeft, "145.00", LightCyan, kReadout));

    PressAndWait(2s, F3);
    EXPECT_TRUE(Status("Moving to Defined Az", LightRed));
    EXPECT_TRUE(Pictures({315, 296}, Anchor::Centre, "Updating Az/El", LightRed));
    EXPECT_TRUE(Pictures({335, 328}, Anchor::Centre, "►", LightRed));
    Pass(2s);
    EXPECT_TRUE(IsTracking());
    EXPECT_THAT(PixelsOf(LightRed, {200, 290, 430, 349}), IsEmpty());
    // The drive stops as soon as it is within the band, so coming up from 37 it rests at 39.90 and
    // not at 40.
    EXPECT_TRUE(Pictures({431, 301}, Anchor::TopLeft, " 39.90", LightCyan, kReadout));
    // 18 starts elevation upwards and 1 azimuth to the right; 16 and 0 stop them. Elevation has
    // the shorter way, so its stop comes first.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(18, 1, 16, 0));

    PressAndWait(5s, F4);
    EXPECT_TRUE(Status("Parked", LightCyan));
    box.TakeCommands();
    Press(EscapeKey);
    Pass(1s);
    EXPECT_TRUE(front.Ended());
    EXPECT_FALSE(machine.display.graphics.shown);
    // Leaving sends the stops again even though the antenna is parked and nothing runs.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(16, 16, 0, 0, 0));
}

TEST_F(GraphTrackTest, HelpPagesComeRoundAndSurviveTheTargetPanel) {
    setup.AntennaeMount = Mount::Polar;
    Open();
    EXPECT_TRUE(Pictures({611, 118}, Anchor::Centre, "PosGHA", Yellow));
    const auto first_page = PixelsOf(Yellow, {580, 0, 639, 280});
    // Three presses reach the last page, and F2 then opens the target panel, where F5 picks
    // Pictor. The page must be back once the panel closes, and a fourth F1 must give the first
    // page again to the pixel.
    Press(F1, F1, F1, F2, F5);
    EXPECT_TRUE(Pictures({611, 243}, Anchor::Centre, "Print", Yellow));
    EXPECT_TRUE(Pictures({1, 290}, Anchor::Left, "Pictor", Yellow));
    EXPECT_TRUE(Pictures({51, 301}, Anchor::TopLeft, " -44.99", Yellow, kReadout));
    Press(F1);
    EXPECT_EQ(PixelsOf(Yellow, {580, 0, 639, 280}), first_page);
}

TEST_F(GraphTrackTest, TheSpanGoesRoundOnlyForAPattern) {
    Open();
    Press(F8);
    EXPECT_TRUE(Pictures({70, 260}, Anchor::Top, "-5°", Cyan));
    Press(F8);
    // The medium span covers 25 degrees in 500 pixels, 20 to a degree. Column 120 is 50 pixels in
    // from -12.5, hence -10.0.
    EXPECT_TRUE(Pictures({120, 260}, Anchor::Top, "-10.0°", Cyan));
    PressAndWait(1s, F9);
    // A receiver plot now stands on the screen, so F8 must leave the span as it was.
    PressAndWait(1s, F8);
    EXPECT_EQ(graph.DegSelect, PatternSpan::Medium);
}

// One way of plotting a pattern: scan is the key that takes the antenna to the edge of the span,
// plot the key that sweeps it across.
struct PatternCase {
    const char* name;
    Sensing sensing;
    KeyType scan;
    KeyType plot;
};

class PatternTest : public GraphTrackTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(PatternTest, AKnownBeamIsPlottedFromBothSidesAndItsWidthReadBack) {
    const auto [name, sensing, scan, plot] = GetParam();
    setup.DigAnalog = sensing;
    if (sensing != Sensing::Digital) setup.az.XFac = setup.el.XFac = 1;
    if (sensing == Sensing::Pulse) box.sensors = SimulatedBox::Sensors::Pulses;
    if (sensing == Sensing::Analog) {
        box.sensors = SimulatedBox::Sensors::Potentiometers;
        // The box turns a position into a voltage and the program turns it back, so both need the
        // same end points. The 20 degrees between them leave room for the sweep of 5 to either
        // side.
        box.az.at_0v = setup.az.At0v = 140;
        box.az.at_5v = setup.az.At5v = 160;
        box.el.at_0v = setup.el.At0v = 30;
        box.el.at_5v = setup.el.At5v = 50;
    }
    SetBeam(4);
    Open();
    PressAndWait(10s, scan);
    ASSERT_TRUE(IsTracking());

    const bool azimuth = scan == F5;
    const SimulatedRotator& axis = azimuth ? box.az : box.el;
    const double centre = azimuth ? 151 : 40;
    EXPECT_NEAR(axis.position, centre - 5, 0.2);
    // The first sweep ends 5 degrees above the target, which is where the second one starts, so
    // the order of the two sides matters.
    for (const int side : {1, -1}) {
        SCOPED_TRACE(side > 0 ? "from the left" : "from the right");
        const Colour colour =
            azimuth ? (side > 0 ? Yellow : LightGreen) : (side > 0 ? White : LightMagenta);
        PressAndWait(10s, F7, plot);
        EXPECT_NEAR(axis.position, centre + side * 5, 0.2);
        EXPECT_TRUE(Status(azimuth ? "Plotting Azimuth" : "Plotting Elevation", LightRed));
        EXPECT_GT(BoundsOf(colour, kPlotArea).Width(), 475);
        // The beam is 2 degrees wide to either side at half power, so at 50 pixels a degree the
        // curve crosses that row near 320 - 100 and 320 + 100. The tolerance of 12 pixels is about
        // a quarter of a degree.
        const Rect flanks = BoundsOf(colour, {70, kHalfPowerRow, 570, kHalfPowerRow});
        EXPECT_NEAR(flanks.x1, 220, 12);
        EXPECT_NEAR(flanks.x2, 420, 12);

        Press(ShiftF7);
        EXPECT_NEAR(HalfWidthShown(), 2, 0.05);
        // One plane alone has been plotted, so its width stands for both; two patterns give E+H
        // instead.
        EXPECT_TRUE(Pictures({320, 210}, Anchor::Bottom, "E=H", LightCyan));
    }
}

// The names become part of the test names, so they have to differ and hold letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, PatternTest,
    ::testing::Values(PatternCase{"DigitalAzimuth", Sensing::Digital, F5, ShiftF5},
                      PatternCase{"DigitalElevationNonLinear", Sensing::Digital, F6, AltF6},
                      PatternCase{"PulseElevation", Sensing::Pulse, F6, ShiftF6},
                      PatternCase{"PulseAzimuthNonLinear", Sensing::Pulse, F5, AltF5},
                      PatternCase{"AnalogAzimuth", Sensing::Analog, F5, ShiftF5},
                      PatternCase{"AnalogElevation", Sensing::Analog, F6, ShiftF6}),
    [](const auto& info) { return info.param.name; });

TEST_F(GraphTrackTest, ASouthernStationPlotsThroughNorth) {
    setup.home.position.LAS = 'S';
    // The stops lie to either side of south, so the antenna turns through north and its azimuth
    // runs on below zero: from -3 to 7 for a target at 2.
    setup.az.EndStop1 = 170;
    setup.az.EndStop2 = 190;
    target.UserAz = 2;
    box.receiver.source_az = 2;
    box.az.position = 1;
    SetBeam(4);
    Open();
    PressAndWait(10s, F5);
    EXPECT_NEAR(box.az.position, -3, 0.2);
    PressAndWait(10s, AltF5);
    EXPECT_NEAR(box.az.position, 7, 0.2);
    // Column 220 is 2 degrees left of the target, which is azimuth 0. The curve must have no gap
    // where the bearing passes north.
    EXPECT_THAT(PixelsOf(Yellow, {220, 0, 220, 250}), ::testing::Not(IsEmpty()));
    Press(ShiftF7);
    EXPECT_NEAR(HalfWidthShown(), 2, 0.05);
}

TEST_F(GraphTrackTest, ANonLinearPlotKeepsItsStartWhileTheTargetMovesOn) {
    SetBeam(4);
    Open();
    PressAndWait(10s, F5);
    ASSERT_TRUE(IsTracking());
    PressAndWait(2s, AltF5);
    ASSERT_NEAR(box.az.position, 150, 0.5);
    // As the next working out of the target would have it.
    target.UserAz = 152;
    // The set point is in hundredths of a degree, and both it and the target change as they would
    // together.
    drive.set_point.az = 15200;
    Pass(10s);
    // The sweep ends 5 degrees past the new target, but the curve is still placed by the old
    // start. Had it followed the target, the flanks would stand 50 pixels off, well outside the
    // tolerance.
    EXPECT_NEAR(box.az.position, 157, 0.2);
    const Rect flanks = BoundsOf(Yellow, {70, kHalfPowerRow, 570, kHalfPowerRow});
    EXPECT_NEAR(flanks.x1, 220, 12);
    EXPECT_NEAR(flanks.x2, 420, 12);
}

TEST_F(GraphTrackTest, APlotIsRefusedUntilTheAntennaHasSettled) {
    Open();
    // Nothing has driven the antenna to the target yet, so the key earns a short tone and no motor
    // command.
    PressAndWait(1s, ShiftF5);
    EXPECT_THAT(front.tones, ElementsAre(HeardTone{800, 50ms}));
    EXPECT_THAT(box.TakeCommands(), IsEmpty());
}

TEST(GraphInc, IsThePixelsOfOneSensingStep) {
    // The band is in hundredths of a degree, and the spans give 50, 20 or 10 pixels a degree.
    // Analog keeps the fraction: 1.408 * 50 = 70.4. Digital rounds to whole pixels: 0.05 * 50 =
    // 2.5 becomes 3, and 0.05 * 10 = 0.5 becomes 1.
    const struct {
        Sensing sensing;
        Real band;
        PatternSpan span;
        double pixels;
    } cases[] = {
        {Sensing::Analog, 140.8, PatternSpan::Narrow, 70.4},
        {Sensing::Digital, 5, PatternSpan::Narrow, 3},
        {Sensing::Digital, 5, PatternSpan::Wide, 1},
        {Sensing::Digital, 250, PatternSpan::Medium, 50},
        {Sensing::Pulse, 5, PatternSpan::Medium, 2},
    };
    for (const auto& [sensing, band, span, pixels] : cases) {
        EXPECT_NEAR(AsDouble(GraphInc(sensing, {.PulsesPerDegree = 3600}, band, span)), pixels,
                    1e-6);
    }
}

TEST_F(GraphTrackTest, TheGainComesFromTwoPatternsOnceForEachPlot) {
    graph.DegSelect = PatternSpan::Narrow;
    Open();
    Press(ShiftF8);
    // The outermost pixels of a colour count, so the yellow one at 210 changes nothing. Yellow
    // spans 100 pixels, half of which is 1 degree, and white 60, which gives 0.6; their mean is
    // the 0.80 expected below.
    for (const auto& [x, colour] :
         {std::pair{200, Yellow}, {210, Yellow}, {221, White}, {281, White}, {300, Yellow}}) {
        PutPixel({x, kHalfPowerRow}, colour);
    }
    // This first request must draw nothing; the gain appears when it is asked for again after F1.
    Press(ShiftF7);
    EXPECT_THAT(PixelsOf(LightCyan, kPlotArea), IsEmpty());
    Press(F1, ShiftF7);
    EXPECT_TRUE(Pictures({320, 190}, Anchor::Bottom, "43.81", LightCyan));
    EXPECT_TRUE(Pictures({320, 200}, Anchor::Bottom, "0.80°", LightCyan));
    EXPECT_TRUE(Pictures({320, 210}, Anchor::Bottom, "E+H", LightCyan));
    EXPECT_EQ(BoundsOf(White, kPlotArea), (Rect{216, 68, 286, 78}));
}

TEST_F(GraphTrackTest, AnEchoShowsAtItsDelay) {
    box.receiver.echo = 200;
    box.receiver.echo_delay = 2600ms;
    Open();
    PressAndWait(4100ms, ShiftF3);
    EXPECT_TRUE(HasDate());
    // Seven pulses, 4 to transmit and 0 to release, with a tone of 200 ms to each.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(4, 0, 4, 0, 4, 0, 4, 0, 4, 0, 4, 0, 4, 0));
    EXPECT_EQ(front.tones, std::vector(7, HeardTone{800, 200ms}));
    EXPECT_TRUE(Pictures({220, 260}, Anchor::Top, "2.6", Cyan));
    // The time axis starts at 2 seconds and runs 250 pixels a second, so a delay of 2.6 s falls at
    // 70 + 150 = 220. Rows down to 200 leave out the low trace before the echo.
    EXPECT_NEAR(BoundsOf(LightGreen, {70, 0, 570, 200}).x1, 220, 2);
    EXPECT_EQ(BoundsOf(LightGreen, kPlotArea).x2, 570);
}

TEST_F(GraphTrackTest, ASluggishLineDoesNotShiftTheEcho) {
    box.reply_time = 18ms;  // as through a USB adapter that gathers its bytes
    box.receiver.echo = 200;
    box.receiver.echo_delay = 2600ms;
    Open();
    PressAndWait(4300ms, ShiftF3);
    // 18 ms would be 4.5 pixels on this axis, so the tolerance allows about one slow reply and no
    // build-up of them.
    EXPECT_NEAR(BoundsOf(LightGreen, {70, 0, 570, 200}).x1, 220, 5);
}

TEST_F(GraphTrackTest, TheEchosWaitGoesByTheSpeedFactorAndStopsGrowing) {
    // Pairs around the steps at 0.8 and 1.5, and two far above them to show that the wait stays at
    // 2.5 s.
    const std::pair<Real, Duration> cases[] = {{0.79, 1s},    {0.8, 2s},     {1.49, 2s},
                                               {1.5, 2500ms}, {2.1, 2500ms}, {9, 2500ms}};
    link.Initialise_Port(Port::Com1, setup.DigAnalog);
    Receiver receiver(link, drive);
    for (const auto& [factor, length] : cases) {
        const Duration start = Uptime();
        PlotMoonEcho(receiver, factor);
        EXPECT_NEAR((Uptime() - start) / 1.0ms, length / 1.0ms, 3) << AsDouble(factor);
    }
}

TEST_F(GraphTrackTest, TheTransmitterIsReleasedWhenTheProgramIsEndedInMidPulse) {
    Open();
    PressAndWait(350ms, ShiftF3);
    ASSERT_TRUE(box.Transmits());
    front.Interrupt();
    EXPECT_FALSE(box.Transmits());
}

TEST_F(GraphTrackTest, ALinkThatFailsInMidPulseReleasesTheTransmitterAndEndsGraphTrack) {
    Open();
    PressAndWait(220ms, ShiftF3);
    // The box stops answering but still hears commands, so the release can only come from the
    // program after it notices the silence. At 220 ms the first pulse is over, and the failure
    // falls into the next one.
    box.replies_left = 0;
    Pass(100ms);
    ASSERT_TRUE(box.Transmits());
    Pass(250ms);
    EXPECT_FALSE(box.Transmits());
    Pass(5s);
    EXPECT_FALSE(box.Transmits());
    EXPECT_TRUE(front.Ended());
}

TEST_F(GraphTrackTest, EncodersAtAnAzimuthOf100AreUsedAndASilentBoxIsLeft) {
    box.az.position = 100;  // whose tens and units are the probe's reply
    Open();
    PressAndWait(1min, F3);
    EXPECT_TRUE(IsTracking());
    Press(EscapeKey);

    // Unlike the lost replies of the test before, the line is dead from the start, and the screen
    // must give up within a second.
    box.unplugged = true;
    Open();
    Pass(1s);
    EXPECT_TRUE(front.Ended());
}

TEST_F(GraphTrackTest, ReceiverPlotsLastTheirSpanAndGrowMeanwhile) {
    box.receiver.noise = 102;
    Open();
    for (const auto& [key, span] : {std::pair{F9, Duration(10s)}, {ShiftF9, 50s}}) {
        // Half the span reaches the middle column, 320. The two later looks, at 98 and 102
        // percent, enclose the moment at which the plot ends.
        PressAndWait(span / 2, key);
        EXPECT_NEAR(BoundsOf(LightGreen, kPlotArea).x2, 320, 3);
        Pass(span * 48 / 100);
        EXPECT_FALSE(HasDate());
        Pass(span * 4 / 100);
        EXPECT_TRUE(HasDate());
        // A level of 102 out of 255 is 0.4 of 250 rows, or 100, so the flat trace lies at row 249
        // - 100 = 149.
        EXPECT_EQ(BoundsOf(LightGreen, kPlotArea), (Rect{71, 149, 569, 149}));
    }
    EXPECT_TRUE(Pictures({520, 260}, Anchor::Top, "45", Cyan));

    PressAndWait(1s, F9);
    // The key breaks off the plot and also does its own work: the trace stays at the column of the
    // first second while the help page turns.
    PressAndWait(1s, F1);
    EXPECT_NEAR(BoundsOf(LightGreen, kPlotArea).x2, 120, 3);
    EXPECT_TRUE(Pictures({611, 68}, Anchor::Centre, "Echo", Yellow));
}

TEST_F(GraphTrackTest, NothingOfOneKindOfPlotIsLeftUnderTheNext) {
    Open();
    // The black pixels are compared, so a leftover in any other colour shows as a hole in them.
    const auto look = [] { return PixelsOf(Black, {0, 4, 639, 279}); };
    const auto fresh = look();
    for (const KeyType key : {F9, ShiftF3, AltF2, CtrlF8}) {
        PressAndWait(20s, ShiftF8, key);
        PressAndWait(30s, F5);
        EXPECT_TRUE(look() == fresh) << static_cast<int>(key);
    }
    PressAndWait(1s, ShiftF8, F9);
    EXPECT_EQ(GetPixel({300, kHalfPowerRow}), Black);
    EXPECT_THAT(PixelsOf(LightRed, {200, 280, 430, 300}), IsEmpty());
}

TEST_F(GraphTrackTest, TheScanPlotsThePeakOfEachSweepAndTracksBetweenSweeps) {
    box.receiver.noise = 128;
    Open();
    PressAndWait(10s, AltF2);
    EXPECT_TRUE(IsTracking());
    EXPECT_TRUE(Pictures({556, 131}, Anchor::TopRight, " 0.0dB", Cyan));
    EXPECT_EQ(BoundsOf(LightCyan, kPlotArea).y1, 249 - 62);
    box.receiver.noise = 181;
    Pass(3s);
    EXPECT_TRUE(Pictures({556, 131}, Anchor::TopRight, " 2.9dB", Cyan));
    // The first peak is the reference, 0 dB at row 62, and a decibel takes 10 rows, so 2.9 dB
    // stands at row 33.
    EXPECT_EQ(BoundsOf(Yellow, kPlotArea).y1, 62 - 29);

    box.az.position = 150;
    Pass(15s);
    // The antenna, pushed a degree off, must be left alone for the time being; correcting it at
    // once would disturb the sweep.
    EXPECT_EQ(box.az.position, 150);
    Pass(10s);
    EXPECT_NEAR(box.az.position, 151, 0.2);

    Pass(10min);
    // A sweep fills a column in about a second, so the 499 columns from 71 to 569 are done well
    // within ten minutes. The scan then ends and gives up tracking.
    EXPECT_EQ(BoundsOf(Yellow, kPlotArea), (Rect{71, 33, 569, 62}));
    EXPECT_TRUE(HasDate());
    EXPECT_FALSE(drive.Auto);
    EXPECT_TRUE(Status("MANUAL TRACK", LightCyan));

    PressAndWait(1s, CtrlF2, "\r0\r6");
    EXPECT_TRUE(Pictures({476, 141}, Anchor::TopLeft, "Scan...6", Cyan));
    // With the 6 typed before, this makes 600, which is cut to 499, the number of columns.
    PressAndWait(1s, "00");
    EXPECT_TRUE(Pictures({556, 141}, Anchor::TopRight, "499", Cyan));
}

TEST_F(GraphTrackTest, TheLevelBarFollowsTheReceiver) {
    Open();
    PressAndWait(100ms, CtrlF8);
    box.receiver.noise = 204;
    Pass(100ms);
    // 204 out of 255 is 0.8, which makes the bar 199 rows high, from 51 to 249.
    EXPECT_EQ(BoundsOf(Yellow, kPlotArea), (Rect{81, 51, 110, 249}));
    PressAndWait(100ms, "x");
    EXPECT_THAT(PixelsOf(Yellow, kPlotArea), IsEmpty());
}

TEST_F(GraphTrackTest, NoCommandThatHoldsUpTheControlPassLeavesAMotorRunning) {
    for (const KeyType key : {F2, F9, F10, ShiftF2, ShiftF3, ShiftF5, ShiftF9, ShiftF10, AltF2,
                              AltF10, CtrlF2, CtrlF8, CtrlF10}) {
        Open();
        graph.DSP = true;
        graph.ScreenSelect = Scale::Scan;
        PressAndWait(40ms, UpArrow, RightArrow, key);
        std::vector<int> commands = box.TakeCommands();
        // Padding with -1 keeps a short list from passing, and cutting to four leaves out what the
        // key itself sends once both motors are stopped.
        commands.resize(4, -1);
        EXPECT_THAT(commands, ElementsAre(18, 1, 16, 0)) << static_cast<int>(key);
        front.Interrupt();
    }
}

TEST_F(GraphTrackTest, NoKeyLetsAMotorRunOnUnwatched) {
    // A degree off, so that half a second without a control pass takes the antenna past a stop.
    setup.az.EndStop2 = 146;
    setup.el.EndStop2 = 38;
    // Every code but Esc, which leaves, and those that stand for many keys.
    for (int code = 1; code < static_cast<int>(EscapeKey); ++code) {
        const auto key = static_cast<KeyType>(code);
        if (BytesOf(key).empty()) continue;
        // A key may have changed the drive or moved the antenna, so both start afresh for the next
        // one.
        drive = {};
        box.az.position = 145;
        box.el.position = 37;
        Open();
        PressAndWait(5s, UpArrow, RightArrow, key);
        EXPECT_LT(box.az.position, 146.3) << code;
        EXPECT_LT(box.el.position, 38.3) << code;
        front.Interrupt();
    }
}

TEST_F(GraphTrackTest, KeysWhileAMotorRunsStopItButNeverTouchTheSetupOrTheIndicator) {
    setup.DigAnalog = Sensing::Pulse;
    box.sensors = SimulatedBox::Sensors::Pulses;
    Open();
    PressAndWait(100ms, LeftArrow);
    PressAndWait(1s, F6, F7, ShiftF7, ShiftF1, F5, ShiftF3, F9);
    // The 2 is the start of the motor to the left. The keys typed after it are dropped while it
    // runs, so they neither plot nor transmit.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(2));
    // With pulses the program has to count its way, so agreement with the box shows that no key
    // upset the count.
    EXPECT_NEAR(AsDouble(drive.az.IndReal) / 100, box.az.position, 0.2);
    EXPECT_THAT(FindFiles("*.DAT"), IsEmpty());

    // While a motor runs Esc stops it and stays in the graph screen; leaving takes another press.
    PressAndWait(1s, EscapeKey);
    EXPECT_FALSE(box.AnyMotorRuns());
    EXPECT_FALSE(front.Ended());

    PressAndWait(100ms, F3);
    // The first F2 just stops the drive begun by F3. The second is the one that reaches the target
    // panel.
    PressAndWait(1s, F2);
    EXPECT_FALSE(box.AnyMotorRuns());
    PressAndWait(1s, F2);
    EXPECT_EQ(target.Source, Source::Sun);
    EXPECT_FALSE(box.AnyMotorRuns());
    EXPECT_TRUE(Pictures({35, 70}, Anchor::Top, " -3dB", Cyan));
}

TEST_F(GraphTrackTest, NoKeysTakeTheAntennaPastItsStopsOrLeaveAMotorUnwatched) {
    constexpr int kKeys = 3000;
    setup.az.EndStop1 = 140;
    setup.az.EndStop2 = 160;
    setup.el.EndStop1 = 30;
    setup.el.EndStop2 = 50;
    // A fixed seed gives the same keys on each run, so the index in a failure message leads back
    // to the same place.
    RandomInput random(6);
    for (int i = 0; i < kKeys; ++i) {
        if (front.Ended()) Open();
        TypeAhead(random.AnyKey());
        // One key in three is followed by the next without any time passing, so keys also pile up
        // in the buffer.
        if (random.OneIn(3)) continue;
        Pass(random.Below(3000) * 1ms);

        const long heard = box.bytes_heard;
        const bool ran = box.AnyMotorRuns();
        Pass(10ms);
        // If a motor ran at the start of these 10 ms, the box must have heard something during
        // them, for a running motor needs constant polling. The two checks below allow half a
        // degree past the stops.
        ASSERT_FALSE(ran && box.bytes_heard == heard) << i;
        ASSERT_NEAR(box.az.position, 150, 10.5) << i;
        ASSERT_NEAR(box.el.position, 40, 10.5) << i;
    }
}

TEST_F(GraphTrackTest, AnEndStopEndsASweep) {
    setup.az.EndStop1 = 140;
    Open();
    // The start of the sweep lies beyond the stop at 140, so the drive to it is cut short and
    // automatic driving must stay off.
    PressAndWait(2700ms, F5);
    EXPECT_TRUE(Status("End Stop", LightRed));
    Pass(5s);
    EXPECT_NEAR(box.az.position, 140, 0.2);
    EXPECT_FALSE(drive.Auto);
}

TEST_F(GraphTrackTest, NoMotorRunsOnceTheTargetHasSet) {
    target.Select(Source::Sun);
    // Shortly before sunset at the station: the sun can still be tracked for a minute but is below
    // the horizon ten minutes later.
    SetClock({1994, 6, 1, 18, 55, 0});
    box.az.position = 301;
    box.el.position = 1;
    Open();
    PressAndWait(1min, F3);
    EXPECT_TRUE(IsTracking());
    Pass(10min);
    EXPECT_TRUE(Status("Below Horiz", LightRed));
    box.TakeCommands();
    PressAndWait(1min, UpArrow);
    // The hand key starts the motor once and the stop follows by itself, with no second start in
    // the minute.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(18, 16));
}

TEST_F(GraphTrackTest, TheDemonstrationPlotsNoiseAtThePaceOfALineAndSendsNothing) {
    StartDemonstration(setup, drive);
    Open();
    PressAndWait(5s, ShiftF3);
    EXPECT_EQ(front.tones.size(), 7);
    EXPECT_GT(BoundsOf(LightGreen, kPlotArea).Height(), 200);
    EXPECT_THAT(box.TakeCommands(), IsEmpty());

    front.Interrupt();
    // From here no serial line can be opened at all, so the pace cannot come from waiting for one.
    front.serial_lines = nullptr;
    Open();
    PressAndWait(10s, F3);
    PressAndWait(10s, AltF2);
    // Ten seconds still give about nine columns after the first, a sweep a second as with a real
    // box.
    EXPECT_NEAR(BoundsOf(Yellow, kPlotArea).x2, 71 + 9, 1);
}

TEST_F(GraphTrackTest, WithoutGraphicsItOnlyStopsTheMotors) {
    front.adapter = Adapter::ColourText;
    link.Initialise_Port(Port::Com1, setup.DigAnalog);
    // Called directly, because with a text adapter it returns at once after sending the stops that
    // also end a normal run.
    GraphRoutines(setup, link, drive, target, graph, 1);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(16, 16, 0, 0, 0));
    EXPECT_THAT(PixelsOf(Red), IsEmpty());
}

TEST_F(GraphTrackTest, TheWidestLabelOfTheMediumSpanStaysClearOfTheHelpColumn) {
    Open();
    Press(F8, F8);
    EXPECT_TRUE(Pictures({120, 260}, Anchor::Top, "-10.0°", Cyan));
    const Rect right_label = BoundsOf(Cyan, {546, 251, 639, 269});
    // The label belongs near column 570 and is too wide to be centred there without running into
    // the help column at 580. It has to be moved and not cut.
    EXPECT_GT(right_label.Width(), 30) << "the whole of 12.5°";
    EXPECT_LE(right_label.x2, 580);
}

TEST_F(GraphTrackTest, AnElevationPlotAfterAnAzimuthPlotStepsByItsOwnAxis) {
    setup.az.XFac = 1;  // 3 pixels a step at 50 a degree, and the elevation 5
    SetBeam(4);
    Open();
    PressAndWait(10s, F5);
    PressAndWait(10s, ShiftF5);
    ASSERT_NEAR(box.az.position, 156, 0.2);

    // The azimuth stands beyond the target, so this plot comes from the right.
    PressAndWait(10s, ShiftF6);
    EXPECT_NEAR(box.el.position, 35, 0.2);
    // Elevation goes from 40 down to 35 in 50 steps of 0.1 degree. At 5 pixels a step the trace
    // covers 250 columns from the right edge at 570 and ends at 320; with the azimuth's 3 it would
    // end at 420.
    EXPECT_NEAR(BoundsOf(LightMagenta, kPlotArea).x1, 320, 15);
}

TEST_F(GraphTrackTest, AnElevationPlotComesFromTheLeftWhileACoarseAzimuthIsOnTarget) {
    setup.az.XFac = 30;  // a band of 1.5 degrees
    box.az.position = 152.2;
    SetBeam(4);
    Open();
    PressAndWait(10s, F6);
    ASSERT_TRUE(IsTracking());
    // 152.2 is 1.2 degrees off the target but within the band, so the azimuth does not move. Such
    // a rest must not be taken for the far side of a sweep, which would turn the plot round.
    ASSERT_NEAR(box.az.position, 152.2, 0.05);
    PressAndWait(10s, ShiftF6);
    EXPECT_NEAR(box.el.position, 45, 0.2);
}

TEST_F(GraphTrackTest, APlotEndsWhereTheAntennaSettlesAfterItsSweep) {
    SetBeam(4);
    Open();
    PressAndWait(10s, F5);
    PressAndWait(10s, AltF5);
    ASSERT_NEAR(box.az.position, 156, 0.2);
    const auto plot = PixelsOf(Yellow, kPlotArea);
    // An empty plot would make the comparison at the end pass without showing anything.
    ASSERT_THAT(plot, ::testing::Not(IsEmpty()));

    // Set off its mark and with a level that the plot would show, the antenna comes back.
    box.receiver.signal = 0;
    box.az.position = 155.5;
    Pass(2min);
    ASSERT_NEAR(box.az.position, 156, 0.2);
    EXPECT_EQ(PixelsOf(Yellow, kPlotArea), plot);
}

TEST_F(GraphTrackTest, AnEchoAfterAPlotSaysTrackingOnceTheAntennaIsBackOnTarget) {
    graph.DegSelect = PatternSpan::Narrow;
    Open();
    PressAndWait(10s, F5);
    PressAndWait(10s, ShiftF5);
    ASSERT_NEAR(box.az.position, 156, 0.2);
    ASSERT_TRUE(Status("Plotting Azimuth", LightRed));
    // The antenna still stands at the end of its sweep, 5 degrees off. The echo must clear the
    // plotting message and let the drive return to the target.
    PressAndWait(5s, ShiftF3);
    EXPECT_FALSE(Status("Plotting Azimuth", LightRed));
    Pass(10s);
    EXPECT_NEAR(box.az.position, 151, 0.2);
    EXPECT_TRUE(IsTracking());
}

}  // namespace
}  // namespace zuv::test
