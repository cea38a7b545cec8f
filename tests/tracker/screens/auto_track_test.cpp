/*
 * Runs the automatic tracking screen against a simulated box of motors and sensors, with typed
 * keys and a clock that the tests move on. The fixture holds the setup, the link, the drive, the
 * target and the DX station that the screen works on. A test prepares these, opens the screen,
 * queues keys, lets a stated time pass, and then checks the text and colours shown or the command
 * bytes that the box took. In those bytes 18 starts the elevation motor upwards and 1 the azimuth
 * motor to the right, while 16 and 0 stop them.
 */
#include "tracker/screens/auto_track.h"

#include <filesystem>

#include "tests/support/random_input.h"
#include "tests/support/readouts.h"
#include "tests/tracker/antenna_test.h"

namespace zuv::tracker {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// The raw string starts with the line break after its opening bracket, so the comparison puts a
// '\n' in front of Screen().
constexpr std::string_view kFirstScreen = R"(
┌──────────────┐  ▄▄▄      ▄     ▄▄▄    ▄▄▄       ▄▄▄    ▄▄▄  ┌──────────────┐
│ Mode   Pulse │ █   █    ██    █   █  █   █     █   █  █   █ │  Local Date  │
│ Update 015 S │ █   █   █ █    █   █  █   █  ▀  █   █  █   █ │ 31 May       │
│ Park   045 3 │ █   █  █▄▄█▄   █   █  █   █  ▄  █   █  █   █ │ 1994 Winter  │
│ 000 359 10 90│ █   █     █    █   █  █   █     █   █  █   █ │ 23:00        │
└──────────────┘  ▀▀▀      ▀     ▀▀▀    ▀▀▀       ▀▀▀    ▀▀▀  └──────────────┘
  ┌─────────────────────────────────────────────────────────────────────────┐
  │     ▄    ▄▄▄▄▄   ▄▄▄       ▄▄▄                 ▄▄▄   ▄▄▄▄▄        ▄     │
  │    ▀█    █      █   ▀     ▀   █               ▀   █  █           ██     │
  │     █    █▄▄▄   █▄▄▄         █        Moon      ▄▄▀  █▄▄▄       █ █     │
  │     █        █  █   █  ▀    █   ┌┐                █      █  ▀  █▄▄█▄ ┌┐ │
  │     █    ▄   █  █   █      █    ├┐            ▄   █  ▄   █        █  └┤ │
  │    ▀▀▀    ▀▀▀    ▀▀▀      ▀▀▀▀▀ └┘             ▀▀▀    ▀▀▀         ▀  └┘ │
  │                     Doppler Shift   432 MHz   168 Hz                    │
  │    ▄▄▄      ▄   ▄▄▄▄▄      ▄▄▄                 ▄▄▄    ▄▄▄       ▄▄▄     │
  │   █   █    ██   █         █   █               █   █  ▀   █     █   █    │
  │   █   █   █ █   █▄▄▄      █   █               █   █    ▄▄▀     █   █    │
  │   █   █  █▄▄█▄      █  ▀  █   █ ┌┐       ▀▀▀  █   █      █  ▀  █   █ ┌┐ │
  │   █   █     █   ▄   █     █   █ ││            █   █  ▄   █     █   █ ││ │
  │    ▀▀▀      ▀    ▀▀▀       ▀▀▀  └┘ Antennae    ▀▀▀    ▀▀▀       ▀▀▀  └┘ │
  └────────────Azimuth──────────────────────────────────Elevation───────────┘
   [F2]  Target Source                    ▲            [F4] Park Antennae
   [F3]  Manual/Auto Track              ◄─┼─►          [F5] Re-Calibrate Az/El
   [↑F3] DX Grid Square [ZUV only]        ▼            [F6] Make Az/El = Source
   [Esc] Return to Menu             Manual Track       [F7] Save [↑F7] Read Ind
)";

class AutoTrackTest : public AntennaTest {
protected:
    // The commands sent while the screen opens are thrown away here, so a later TakeCommands()
    // holds just what the test's own keys caused. Tests that need those first commands, or the
    // state before 100 ms have gone by, call Start() themselves.
    void Open() {
        Start([this] { AutoTrack(setup, link, drive, target, dx); });
        Pass(100ms);
        box.TakeCommands();
    }

    // Queues the keys together and then lets exactly `length` pass, which lets a test stop the
    // clock while a motor still runs or a message is still up.
    template <class... Keys>
    void PressAndWait(Duration length, const Keys&... keys) {
        TypeAhead(keys...);
        Pass(length);
    }

    static std::string ShownTarget() { return ShownAngles(8); }
    static std::string ShownAntenna() { return ShownAngles(15); }

    std::optional<Station> dx;
};

TEST_F(AutoTrackTest, ShowsTheSettingsTheClocksAndBothPositions) {
    Use(Sensing::Pulse);
    // The big clock reads 04:00, and five hours less makes the date box show 23:00 on the day
    // before, 31 May.
    setup.home.GMT = -5;
    setup.az.Park = 45;
    setup.el.Park = -3;
    setup.el.EndStop1 = -10;
    Open();
    EXPECT_EQ('\n' + Screen(), kFirstScreen);
    // A negative angle has no minus sign in this box and is told by its colour: -3 appears as a
    // red 3, and -10 as a red 10.
    EXPECT_TRUE(Shows(14, 4, "3", LightRed));
    EXPECT_TRUE(Shows(11, 5, "10", LightRed));
    EXPECT_TRUE(Shows(3, 2, "Mode", LightGreen));
    EXPECT_EQ(ColoursAt(37, 18).Foreground(), LightCyan);

    PressAndWait(100ms, EscapeKey);
    EXPECT_TRUE(front.Ended());
    EXPECT_THAT(box.TakeCommands(), ElementsAre(16, 16, 0, 0, 0));
}

TEST_F(AutoTrackTest, WarnsOfAnalogEndStopsThatDifferFromTheVoltageRange) {
    Use(Sensing::Analog);
    // Azimuth now starts at 2 degrees for 0 volts, which no longer agrees with its end stop. The
    // screen is started without Open(), because the warning has to be seen before the key help,
    // such as [F5], is drawn.
    setup.az.At0v = 2;
    Start([this] { AutoTrack(setup, link, drive, target, dx); });
    EXPECT_TRUE(Shows(40, 16, "End Stops", LightRed));
    EXPECT_TRUE(Shows(40, 17, "Incorrect", LightRed));
    EXPECT_EQ(front.tones, kThreeBeeps);
    EXPECT_FALSE(Shows("[F5]"));
}

TEST_F(AutoTrackTest, DrivesToATypedTargetWithTheClockFrozen) {
    // The window of 2 degrees decides the speed shown for azimuth: the motor is marked Fast while
    // the target is further off than that, and Slow once the antenna has arrived.
    setup.MotorSpeed = SpeedAxis::Azimuth;
    setup.MotorWindowDegrees = 2;
    Open();
    // The azimuth needs its "\r" since 190 does not fill the field, but 12.5 fills the elevation
    // field and closes it, so F3 already reaches the tracking screen.
    PressAndWait(500ms, F2, F10, "190\r12.5", F3);
    EXPECT_EQ(ShownTarget(), "190.00 12.50");
    EXPECT_TRUE(Shows(37, 25, " Auto Track ", LightRed));
    EXPECT_TRUE(Shows(40, 17, " Frozen  ", LightRed));
    EXPECT_TRUE(Shows(41, 21, " Fast ", LightRed));
    EXPECT_TRUE(Shows(45, 23, "►", LightRed));
    EXPECT_TRUE(Shows(43, 22, "▲", LightRed));

    Pass(5s);
    EXPECT_EQ(ShownAntenna(), "190.00 12.50");
    EXPECT_TRUE(Shows(41, 21, " Slow ", LightCyan));
    EXPECT_TRUE(Shows(41, 23, "◄─┼─►", White));
    EXPECT_FALSE(Shows("Frozen"));
}

// F3 is waiting before the screen starts, so it is handled at the first chance. The two zeros that
// lead the list belong to the opening; 18 and 1 then show a drive up and to the right, towards 182
// and 12, and 16 and 0 end it.
TEST_F(AutoTrackTest, AKeyTypedAheadDrivesToTheTargetAndNotToZero) {
    ChooseTyped(182, 12);
    TypeAhead(F3);
    Start([this] { AutoTrack(setup, link, drive, target, dx); });
    Pass(5s);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(0, 0, 18, 1, 16, 0));
}

TEST_F(AutoTrackTest, RefusesATargetBelowTheHorizon) {
    ChooseTyped(100, -2.5);
    Open();
    // Both keys are refused, F3 to track and F6 to take over the source's position, which gives
    // the two tones, and no byte reaches the box.
    PressAndWait(1s, F3, F6);
    EXPECT_EQ(ShownTarget(), "100.00 -02.50");
    EXPECT_TRUE(Shows(37, 25, "Below Horiz.", LightRed));
    EXPECT_EQ(front.tones, std::vector<HeardTone>(2, {800, 50ms}));
    EXPECT_THAT(box.TakeCommands(), IsEmpty());
}

TEST_F(AutoTrackTest, ATypedDeclinationHasItsOwnSign) {
    Use(Sensing::Pulse);
    setup.AntennaeMount = Mount::Polar;
    // Pictor lies south of the equator, so the 20 typed next must not inherit a minus sign from
    // the source chosen before it.
    target.Select(Source::Pictor);
    Open();
    EXPECT_TRUE(Shows(56, 21, " Declination ", LightGreen));
    PressAndWait(1s, F2, F10, "100\r20\r", F6);
    EXPECT_EQ(ShownAntenna(), "100.00 20.00");
    // The bare "\r" keeps the azimuth of 100 that was typed earlier, although another source was
    // chosen in between.
    PressAndWait(1s, F2, F6, F2, F10, "\r-20\r", F6);
    EXPECT_EQ(ShownAntenna(), "100.00 -20.00");
    // Five characters fill the azimuth field, so the "\r" after 123.4 answers the declination and
    // leaves it at -20.
    PressAndWait(1s, F5, "123.4\r");
    EXPECT_EQ(ShownAntenna(), "123.40 -20.00") << "a declination that is kept";
    PressAndWait(1s, F5, "\r-5.5");
    EXPECT_EQ(ShownAntenna(), "123.40 05.50");
}

// Among these keys are some that open a box or use the disk. Whatever the key, both motors must be
// stopped within the 20 ms that follow it, so the list has to end in 16 and 0 by then.
TEST_F(AutoTrackTest, NoKeyHoldsUpThePassWhileAMotorRuns) {
    Use(Sensing::Pulse);
    for (const KeyType key : {F2, ShiftF3, F5, F7, ShiftF7, SpaceKey, HomeKey}) {
        Open();
        PressAndWait(100ms, UpArrow, RightArrow);
        PressAndWait(20ms, key);
        EXPECT_THAT(box.TakeCommands(), ElementsAre(18, 1, 16, 0)) << static_cast<int>(key);
    }
}

TEST_F(AutoTrackTest, AKeyWithoutACodeRepeatsNothing) {
    Open();
    // If a key without a code were taken for the last one with a code, the Up arrow would act
    // again and a further 18 would appear.
    PressAndWait(100ms, UpArrow, UpArrow, ExtendedKey(ScanCode::AltF1, 2), "\x01");
    EXPECT_THAT(box.TakeCommands(), ElementsAre(18, 16));
}

TEST_F(AutoTrackTest, MarksTheEndStopWhileItSounds) {
    GoSouth();
    // One degree short of the stop at 170, so that the Right arrow soon runs into it.
    Place(169, 10);
    Open();
    PressAndWait(700ms, RightArrow);
    EXPECT_TRUE(Shows(40, 17, "End Stop", LightRed));
    EXPECT_TRUE(Shows(3, 5, "170", LightRed));
    Pass(1s);
    EXPECT_TRUE(Shows(3, 5, "170", LightCyan));

    PressAndWait(1s, F4);
    EXPECT_TRUE(Shows(40, 16, "Parking ", LightRed));
    // The drive to the park position takes more than a minute of simulated time, and "Parked" may
    // appear only at its end.
    Pass(74400ms);
    EXPECT_TRUE(Shows(40, 16, " Parked ", LightCyan));
}

TEST_F(AutoTrackTest, TheDxStationTakesTheDateBoxAndOutlivesEscape) {
    Open();
    // Esc with nothing typed leaves no station, so the date box stays where it is.
    PressAndWait(1s, ShiftF3, EscapeKey);
    EXPECT_TRUE(Shows(66, 2, "Local Date"));

    // The second visit to the locator box ends with Esc, which must keep IO91wm from the first.
    PressAndWait(1s, ShiftF3, "io91wm", ShiftF3, EscapeKey);
    std::string box_text;
    for (int y = 1; y <= 5; ++y) {
        box_text += Text(63, y, 16) + '\n';
    }
    EXPECT_EQ(box_text,
              "┌─── IO91wm ───┐\n"
              "│ AZ    144.10°│\n"
              "│ EL     28.75°│\n"
              "│ Doppler   238│\n"
              "│ Spacial    6°│\n");

    // The first F2 opens the source list and the second picks the Sun from it. The date box is
    // back afterwards, even though Shift-F3 is pressed again.
    PressAndWait(1s, F2, F2, ShiftF3);
    EXPECT_TRUE(Shows(66, 2, "Local Date"));
}

TEST_F(AutoTrackTest, CountsPulsesAndStoresThePosition) {
    Use(Sensing::Pulse);
    Open();
    PressAndWait(1s, F1, RightArrow);
    PressAndWait(100ms, F7);
    EXPECT_TRUE(Shows(33, 21, "   20", LightRed));
    // The position is stored in hundredths of a degree: 182.00 degrees become 18200.
    EXPECT_EQ(HOMEDATA().az.ParkTemp, 18200);

    // A period of 7 minutes is shown in seconds, 7 * 60 = 420. It is changed in memory but not in
    // the file, so Shift-F7, which reads the file again, brings back 015 and also the stored
    // position that F6 had replaced.
    setup.DriveUpdate = 7;
    PressAndWait(100ms, F6, F1);
    EXPECT_TRUE(Shows(33, 21, "─────"));
    EXPECT_TRUE(Shows(3, 3, "Update 420 S"));
    PressAndWait(100ms, ShiftF7);
    EXPECT_EQ(ShownAntenna(), "182.00 10.00");
    EXPECT_TRUE(Shows(3, 3, "Update 015 S"));

    std::filesystem::remove(kSetupFile);
    // With the file gone the reading fails. The motor has to be stopped before that failure ends
    // the program, so it is checked first.
    PressAndWait(100ms, UpArrow, ShiftF7);
    EXPECT_FALSE(box.AnyMotorRuns());
    Pass(3s);
    EXPECT_TRUE(front.failure);
}

TEST_F(AutoTrackTest, ASilentBoxIsReportedUntilHomeFindsItAgain) {
    Open();
    PressAndWait(100ms, UpArrow);
    // The box still hears commands but answers none. The stops for both axes, 0 and 16, must go
    // out without waiting for an answer.
    box.replies_left = 0;
    Pass(1s);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(18, 0, 16));
    EXPECT_TRUE(Shows(18, 7, "Interface NOT Connected - Reset with Home Key", LightRed));
    EXPECT_TRUE(Shows(43, 22, "▲", White));

    PressAndWait(1s, HomeKey);
    EXPECT_TRUE(Shows(20, 12, " The BRELK Interface is not working or it ", Yellow));
    // An empty count lets the box answer without limit again.
    box.replies_left.reset();
    PressAndWait(3s, HomeKey);
    EXPECT_FALSE(Shows("Interface"));
}

TEST_F(AutoTrackTest, APortWithNoUartShowsItsImpossibleReading) {
    front.serial_lines = nullptr;
    Open();
    PressAndWait(5s, HomeKey);
    EXPECT_TRUE(Shows(20, 13, "    is not available on this computer !", Yellow));
    Pass(1s);
    EXPECT_EQ(ShownAntenna(), "999.99 99.99");
}

TEST_F(AutoTrackTest, TheDemonstrationMovesOnSimulatedPulsesAndSendsNothing) {
    HomeSave(setup);
    StartDemonstration(setup, drive);
    ChooseTyped(2, 1);
    // Clears the count of what was heard before the screen opened, so that the final 0 covers the
    // opening, the keys and the whole drive.
    box.bytes_heard = 0;
    Open();
    PressAndWait(1s, ShiftF7, ShiftF1, F3);
    EXPECT_EQ(front.tones, std::vector<HeardTone>(1, {400, 50ms}));
    EXPECT_TRUE(Shows(45, 23, "►", LightRed));
    Pass(1500ms);
    EXPECT_EQ(ShownAntenna(), "002.00 01.00");
    // The same cell is light cyan in the first test, where the position comes from the box.
    EXPECT_EQ(ColoursAt(37, 18).Foreground(), LightRed);
    EXPECT_EQ(box.bytes_heard, 0);
}

TEST_F(AutoTrackTest, RandomKeysNeverLeaveAMotorUnwatched) {
    // Not Shift-F1, which is how an operator does without the sensors.
    const Phrases keys =
        AnyOf(F1, F2, F3, F3, F4, F5, F6, F7, F10, ShiftF3, ShiftF7, UpArrow, DownArrow, LeftArrow,
              RightArrow, HomeKey, EscapeKey, "\r", " ", "7");
    setup.az.EndStop1 = 170;
    setup.az.EndStop2 = 190;
    setup.el.EndStop1 = 5;
    setup.el.EndStop2 = 30;
    setup.MotorSpeed = SpeedAxis::Azimuth;
    // Shift-F7 is among the keys and reads the file, so the narrow end stops must be stored or
    // they would be lost on the way.
    HomeSave(setup);
    RandomInput random(1);
    for (int i = 0; i < 1500; ++i) {
        if (front.Ended() || i == 0) Open();
        // About one time in fifty the box falls silent after a few more answers; otherwise it
        // answers without limit.
        box.replies_left = random.OneIn(50) ? std::optional(random.Below(9)) : std::nullopt;
        PressAndWait(random.Below(2000) * 1ms, random.Say(keys));
        ASSERT_LT(box.longest_unwatched, 300ms) << "after key " << i;
        // The end stops at 170 and 190 leave 2 degrees for running on, since 180 +- 12 is 168 to
        // 192. Elevation gets 1 degree: 17.5 +- 13.5 is 4 to 31 for stops at 5 and 30.
        ASSERT_NEAR(box.az.position, 180, 12);
        ASSERT_NEAR(box.el.position, 17.5, 13.5);
    }
}

}  // namespace
}  // namespace zuv::tracker
