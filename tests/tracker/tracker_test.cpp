/*
 * Runs the whole tracker, from its start-up checks and splash through the menus into the tracking
 * modes, with a simulated box on the serial port. The setup exists twice, in the file and in the
 * running program, and many tests turn on which of the two a key changes. The fixture's own copy
 * is a third: it is saved before the start to prepare a run, and afterwards serves as the expected
 * value. Menu items are chosen by initial letter or by screen row.
 */
#include "tracker/tracker.h"

#include "tests/support/machine_test.h"
#include "tests/support/picture.h"
#include "tests/support/simulated_box.h"
#include "tracker/setup.h"
#include "tracker/speed_factor.h"

namespace zuv::tracker {
namespace {

using namespace test;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Tracker : public MachineTest {
protected:
    Tracker() {
        CopyStarterFiles();
        setup = HOMEDATA();
        front.serial_lines = [this](int) { return box.Connect(); };
    }

    // The program reads its setup from the file, so changes to `setup` must be made before this
    // call. The space bar ends the splash.
    void StartAtBar() {
        HomeSave(setup);
        Start(RunTracker);
        Press(" ");
    }

    void OpenAutoTrackSetup() {
        StartAtBar();
        Press("A");
    }

    /// Moves to the item on row `y` of the innermost open menu, and chooses it.
    void Choose(int y) {
        // The chosen item is known by its magenta background. Going down past the last row comes
        // round to the first, so 16 steps are enough for the longest menu here, which fills rows 7
        // to 22.
        for (int step = 0; step < 16 && ColoursAt(40, y).Background() != Magenta; ++step) {
            Press(DownArrow);
        }
        Press(CarriageReturn);
    }

    /// The labels on `count` rows from (x, y), without their trailing blanks.
    static std::vector<std::string> Labels(int x, int y, int count, int width) {
        std::vector<std::string> labels;
        for (int i = 0; i < count; ++i) {
            const std::string label = Text(x, y + i, width);
            // On a blank row find_last_not_of() returns npos, and npos + 1 wraps to 0, which gives
            // an empty label.
            labels.push_back(label.substr(0, label.find_last_not_of(' ') + 1));
        }
        return labels;
    }

    static filedata Saved() { return DecodeSetup(SlurpBytes(kSetupFile)); }

    filedata setup;
    SimulatedBox box;
};

TEST_F(Tracker, WithoutItsSetUpItEndsBeforeThePortIsTouched) {
    std::filesystem::remove(kSetupFile);
    Start(RunTracker);
    EXPECT_EQ(front.failure, "File ZUVQUOR.DAT not found on Disk !!");
    EXPECT_EQ(box.bytes_heard, 0);
}

TEST_F(Tracker, WarnsOfAMissingPortAndAdapterAndGoesOn) {
    front.serial_lines = nullptr;
    front.adapter = Adapter::ColourText;
    // Loaded and then moved on by hand, because the warnings come and go with time: the port at 5
    // seconds, the monitor at 12, and the bar at 13. No key is needed, as a text adapter gets no
    // splash.
    front.Load(RunTracker);
    Pass(5s);
    EXPECT_TRUE(Shows("The Communication Port you have selected"));
    Pass(7s);
    EXPECT_TRUE(Shows(20, 12, " A EGA or VGA Monitor has not been found. ", Yellow));
    Pass(1s);
    EXPECT_TRUE(Shows(30, 1, "BRELK ZUV AUTOTRACK ", Yellow));

    Press("T");
    const std::string menu = Row(7) + Row(12);
    // Graph Track is refused without a graphics adapter, and the menu rows must come through
    // unharmed.
    Press("G");
    EXPECT_FALSE(machine.display.graphics.shown);
    EXPECT_EQ(Row(7) + Row(12), menu);
}

TEST_F(Tracker, TheSpeedFactorIsRightAcrossMidnight) {
    // Measuring starts one second before midnight, where the time of day falls back to zero and a
    // plain difference would be wrong.
    SetClock({1994, 12, 31, 23, 59, 59});
    EXPECT_EQ(MeasureSpeedFactor(), 1);
    // 17.5 ms comes out as 18, so delays are rounded to whole milliseconds.
    EXPECT_EQ(Scaled(17500us, 1), 18ms);
    EXPECT_EQ(Scaled(220ms, 0.5), 110ms);
}

TEST_F(Tracker, StarsComeAndGoTwentyTimesAndOnlySomeKeysEndTheSplash) {
    const auto stars = [] { return PixelsOf(LightMagenta); };
    Start(RunTracker);
    EXPECT_TRUE(Pictures({10, 340}, Anchor::BottomLeft, "Version 6.00", LightGrey, kSmallFont));
    EXPECT_EQ(GetPixel({480, 60}), White);
    EXPECT_EQ(GetPixel({495, 60}), Black);

    // A round of stars takes 10 seconds, full at 5 and empty at 10. The few extra milliseconds
    // keep the checks clear of the exact moment of change.
    Pass(5005ms);
    const std::vector<Point> full_sky = stars();
    EXPECT_GT(full_sky.size(), 20);
    Pass(5s);
    EXPECT_THAT(stars(), IsEmpty());
    // This leads to 195 seconds, the middle of the twentieth round (19 * 10 + 5). At 205 seconds a
    // further round would be full, but the sky stays empty.
    Pass(185s);
    EXPECT_EQ(stars(), full_sky);
    Pass(10s);
    EXPECT_THAT(stars(), IsEmpty());

    Press(F1, "7", EscapeKey);
    EXPECT_TRUE(machine.display.graphics.shown);
    Press("x");
    EXPECT_FALSE(machine.display.graphics.shown);
}

TEST_F(Tracker, TheBarShowsTheVersionAndAsksBeforeQuitting) {
    StartAtBar();
    EXPECT_EQ(Row(4), "          Tracking Modes          General Setup          Auto Track Setup");
    EXPECT_EQ(Row(25),
              "[Esc] DOS/Menu           [F1] Version          ←↑↓→ Move           [CR] Select");
    Press(F1);
    EXPECT_TRUE(Shows(13, 13, "║ By the ZUV Project.    February 1994    Version 6:00 ║"));
    // The x closes the version window, and Esc then brings up the question.
    Press("x", EscapeKey);
    EXPECT_TRUE(Shows(21, 13, "║ Are you sure you wish to quit ? [Y] ║"));
    box.TakeCommands();
    Press("y");
    EXPECT_TRUE(front.Ended());
    // Both motors are told to stop on the way out.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(0, 16));
}

TEST_F(Tracker, GeneralSetupChangesEachSettingInMemoryUntilItIsSaved) {
    // The band and the period start near the end of their choices, so that O is seen to step round
    // from 24 GHz to 50 MHz, and P to reach 2½ minutes.
    setup.FBand = Band::MHz24000;
    setup.schedule.Period = PeriodLength::TwoMinutes;
    StartAtBar();
    Press("G", "L", "O", "U", "D", F7, "T", "P", "W", "\x01", "C", EscapeKey, "H", EscapeKey);
    EXPECT_THAT(
        Labels(26, 7, 10, 34),
        ElementsAre("Home Location Change        N0CALL",  //
                    "Local Winter/Summer Time   Summer", "Operating Frequency        50 MHz",
                    "UTC/Local Computer Time     Local", "Display Source Target  Sagittarius",
                    "Transmit Sequence          Second", "Period of Transmission 2½ Minutes",
                    "Warning Sound On/Off          Off", "Save Set up Parameters to Disk.",
                    "Change Computer Time"));
    EXPECT_EQ(Row(20), "") << "nothing is left of the screens that were opened";
    // All the changes so far are in memory, and the file still holds what the fixture saved.
    EXPECT_EQ(Saved(), setup);
    // One more step takes the period from 2½ minutes round to one minute, and S then writes it.
    Press("P", "S", EscapeKey);
    EXPECT_EQ(Saved().schedule.Period, PeriodLength::OneMinute);
    EXPECT_EQ(Row(7), "") << "one Esc returns to the bar";
}

TEST_F(Tracker, AutoTrackSetupEditsEveryNumberOnItsOwnRow) {
    OpenAutoTrackSetup();
    // Pairs of a menu row and what is typed there. In the first, 361 is refused with the single
    // tone and 360 is then accepted. Entries that fill their field need no "\r", and rows with
    // nothing to type change or act at once. Row 22 comes last since it saves.
    const std::pair<int, std::string_view> entries[] = {
        {10, "361360"}, {11, "-5\r"}, {12, "7\r"}, {15, "5\r"}, {16, "45\r"},
        {17, "-10"},    {18, "85"},   {19, ""},    {7, ""},     {22, ""},
    };
    for (const auto& [y, typed] : entries) {
        Choose(y);
        Press(typed);
    }
    EXPECT_THAT(front.tones, ElementsAre(HeardTone{800, 50ms}));
    EXPECT_THAT(Labels(28, 7, 16, 32),
                ElementsAre("Mode Selected ......... Digital",  //
                            "Analog ...... Set Up Parameters", "Pulse ....... Set Up Parameters",
                            "Home Position Azimuth .... 360°", "              Elevation .. -5°",
                            "Drive Update Period Mins .. 07", "Az Motor Hysteresis .. ± 00.05°",
                            "El Motor Hysteresis .. ± 00.05°", "Azimuth    Endstop #1 .... 005°",
                            "           Endstop #2 .... 045°", "Elevation  Endstop #1 .... -10°",
                            "           Endstop #2 ..... 85°", "Communication Port ...... COMM2",
                            "Antennae Mount .......... Az/El", "Motor Speed Option ........ Off",
                            "Save Set up Parameters to Disk."));
    setup.DigAnalog = Sensing::Digital;
    setup.ComPort = Port::Com2;
    setup.DriveUpdate = 7;
    std::tie(setup.az.Park, setup.az.EndStop1, setup.az.EndStop2) = std::tuple(360, 5, 45);
    std::tie(setup.el.Park, setup.el.EndStop1, setup.el.EndStop2) = std::tuple(-5, -10, 85);
    EXPECT_EQ(Saved(), setup);

    // The mount changes to polar, and the labels of the angles change with it.
    Choose(20);
    EXPECT_TRUE(Shows(28, 10, "Home Position G.H.A ...... 360°"));
    EXPECT_TRUE(Shows(28, 17, "Dec        Endstop #1 .... -10°"));
}

TEST_F(Tracker, TheSubmenusStayOpenAndTheMenuUnderThemFollows) {
    OpenAutoTrackSetup();
    // Three characters close these fields, so 265 and -12 need no "\r" while 10 and 9 do.
    Press("A", "\r10\r", DownArrow, "\r265", DownArrow, "\r-12", DownArrow, "\r9\r");
    EXPECT_THAT(Labels(33, 11, 4, 21), ElementsAre("Azimuth    0v = 010°", "          +5v = 265°",
                                                   "Elevation  0v = -12°", "          +5v =  09°"));
    Press(EscapeKey);
    // The voltages now span 265 - 10 = 255 degrees, and the row in the menu underneath has
    // followed with a new width.
    EXPECT_TRUE(Shows(26, 13, "║ Az Motor Hysteresis .. ± 01.00° ║"));

    Press("P", "\r0\r", DownArrow, "\r12345", DownArrow, "\r3\r", DownArrow, "\r12");
    EXPECT_THAT(Labels(30, 11, 4, 28),
                ElementsAre("Azimuth   Pulses/360°     0", "Elevation Pulses/360° 12345",
                            "Azimuth   Motor Run-On   03", "Elevation Motor Run-On   12"));
    Press(EscapeKey, "S", EscapeKey, "G");
    // A count of 0 pulses is how the user says that there is no sensor, and it is stored as
    // kNotFitted rather than as a plain 0.
    EXPECT_EQ(Saved().az.PulsesPerDegree, kNotFitted);
    EXPECT_EQ(Saved().el.MotorRunOn, 12);
    EXPECT_TRUE(Shows(26, 9, "Operating", Yellow, Magenta));
}

TEST_F(Tracker, TooWideABandIsRefusedButFactorOneNeverIs) {
    setup.DigAnalog = Sensing::Pulse;
    setup.el.PulsesPerDegree = kNotFitted;
    OpenAutoTrackSetup();
    Choose(14);
    // Without a sensor on this axis a factor of 2 makes the band too wide and is refused. The 0
    // typed next is taken as 1, the smallest factor, which is accepted here too.
    Press("\r2\r");
    EXPECT_THAT(front.tones, ElementsAre(HeardTone{800, 50ms}));
    Press("0\r");
    EXPECT_TRUE(Shows(30, 14, "El Hysteresis Factor ... 1 ", Yellow, Magenta));

    Press(EscapeKey, UpArrow, "\r\r99", EscapeKey);
    // The azimuth has a sensor, so even 99 steps of 0.25 degrees, 24.75 in all, are accepted
    // without another tone.
    EXPECT_TRUE(Shows(28, 13, "Az Motor Hysteresis .. ± 24.75°"));
    EXPECT_THAT(front.tones, SizeIs(1));
}

TEST_F(Tracker, TheTwoSpeedOptionBelongsToOneAxisAtATime) {
    OpenAutoTrackSetup();
    Choose(21);
    Press("\r5\r");
    EXPECT_THAT(Labels(30, 20, 2, 28),
                ElementsAre("Motor Window Azimuth . ± 05°", "Motor Window Elevation . --"));
    // Choosing elevation takes the option away from azimuth and carries the window of 5 degrees
    // over.
    Press(DownArrow, "\r", EscapeKey);
    EXPECT_THAT(Labels(30, 20, 2, 28),
                ElementsAre("Motor Window Azimuth ... --", "Motor Window Elevation ± 05°"));
    Press(EscapeKey);
    EXPECT_TRUE(Shows(28, 21, "Motor Speed El Window ... ± 05°"));
    Press("\r", UpArrow, "\r", EscapeKey, EscapeKey);
    EXPECT_TRUE(Shows(28, 21, "Motor Speed Option ........ Off"));
}

TEST_F(Tracker, TheDemonstrationModeIsAnnouncedAndGuardsItsSettings) {
    StartAtBar();
    Press("T", "R", HomeKey);
    EXPECT_TRUE(Shows(30, 2, "Demonstration  Mode ", LightCyan));
    EXPECT_TRUE(Shows(11, 7, "Real Time Track"));

    Press(EscapeKey, LeftArrow, CarriageReturn);
    EXPECT_TRUE(Shows("Mode Selected ........... Pulse"));
    // Drops earlier tones so that the count belongs to the rows tried below.
    front.tones.clear();
    // The first four rows are refused with a low tone in this mode. Row 22 still saves.
    for (const int y : {7, 8, 19, 20, 22}) {
        Choose(y);
    }
    EXPECT_THAT(front.tones, AllOf(SizeIs(4), Each(HeardTone{400, 50ms})));
    EXPECT_EQ(Saved(), setup) << "the station's own sensing is saved, not the simulated pulses";

    // Neither reading the file again nor saving from the tracking screen may mix the two: the
    // screen stays on pulses and the file on analog.
    Press(EscapeKey, "T", "A", ShiftF7, F7);
    EXPECT_TRUE(Shows("Mode   Pulse"));
    EXPECT_EQ(Saved().DigAnalog, Sensing::Analog);
}

TEST_F(Tracker, TheMenusFollowASetUpThatTheTrackingScreenReadsAgain) {
    StartAtBar();
    // The band and the mode are changed but not saved, so Shift-F7 on the tracking screen replaces
    // them with the file's values. Leo is chosen after that and therefore remains.
    Press("G", "O", EscapeKey, "A", "M", EscapeKey, "T", "A", ShiftF7, F2, F4, EscapeKey);
    Press(EscapeKey, "G");
    EXPECT_TRUE(Shows("Operating Frequency       432 MHz"));
    EXPECT_TRUE(Shows("Display Source Target  Leo"));
    Press(EscapeKey, "A");
    EXPECT_TRUE(Shows("Mode Selected .......... Analog"));
}

TEST_F(Tracker, EncodersAtAnyAzimuthAreABoxToTheStartAndBothTrackingModes) {
    setup.DigAnalog = Sensing::Digital;
    box.sensors = SimulatedBox::Sensors::Encoders;
    // The start and both modes ask the box for a position, and no valid reading may be mistaken
    // for a missing box.
    for (const double azimuth : {100.4, 165.3}) {
        box.az.position = azimuth;
        HomeSave(setup);
        front.Load(RunTracker);
        Pass(1s);
        EXPECT_FALSE(Shows("The BRELK Interface is not working or it")) << azimuth;
        Settle();
        Press(" ", "T", "A");
        EXPECT_TRUE(Shows("Manual Track")) << azimuth;
        EXPECT_FALSE(Shows("Interface NOT Connected")) << azimuth;
        Press(EscapeKey, "G");
        EXPECT_TRUE(machine.display.graphics.shown) << azimuth;
    }
}

TEST_F(Tracker, SilentEncodersRefuseTrackingAndLeaveTheMenuAsItWas) {
    setup.DigAnalog = Sensing::Digital;
    StartAtBar();
    box.unplugged = true;
    Press("T");
    // Cuts the screen off before the date and clock, which go on changing and would spoil the
    // comparison.
    const std::string menu = Screen().substr(0, Screen().find("June") - 11);
    for (const std::string_view item : {"A", "G"}) {
        // Typed ahead, with a stated wait, so that the warning is still up when it is checked.
        // Settle() then lets it pass.
        TypeAhead(item);
        Pass(2s);
        EXPECT_TRUE(Shows("The BRELK Interface is not working or it"));
        Settle();
        EXPECT_FALSE(machine.display.graphics.shown);
        EXPECT_THAT(Screen(), ::testing::StartsWith(menu));
    }

    // M moves the sensing on from digital to pulses, and Auto Track now opens with the box still
    // unplugged.
    Press(EscapeKey, "A", "M", EscapeKey, "T", "A");
    Pass(1s);
    EXPECT_TRUE(Shows("Interface NOT Connected")) << "pulse sensing starts regardless";
}

/// Graph Track tries the box once more, and leaves when that exchange times out.
TEST_F(Tracker, WithoutEncodersASilentBoxLetsBothModesStartAndGraphTrackStopsItsMotors) {
    for (const Sensing sensing : {Sensing::Analog, Sensing::Pulse}) {
        setup.DigAnalog = sensing;
        StartAtBar();
        box.unplugged = true;
        Press("T", "A");
        Pass(1s);
        EXPECT_TRUE(Shows("Interface NOT Connected")) << static_cast<int>(sensing);

        // It hears and obeys, but no longer answers, and has kept its motors running.
        box.unplugged = false;
        box.replies_left = 0;
        // The motors are switched on in the box itself, behind the program's back, so that the
        // stops seen later cannot come from its own record of what it started.
        box.az.Switch(1);
        box.el.Switch(1);
        box.TakeCommands();
        TypeAhead(EscapeKey, "G");
        Pass(2s);
        EXPECT_FALSE(Shows("The BRELK Interface is not working or it"));
        EXPECT_THAT(box.TakeCommands(), ElementsAre(0, 0, 16)) << static_cast<int>(sensing);
        EXPECT_FALSE(box.AnyMotorRuns());
        Settle();
        EXPECT_TRUE(Shows("Graph Track")) << "back at the menu";
        // The box is shared by both rounds and must answer again before the next start.
        box.replies_left.reset();
    }
}

}  // namespace
}  // namespace zuv::tracker
