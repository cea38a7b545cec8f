/*
 * Drives the tracker's real-time text screen from a set clock and reads back its rows. The setup,
 * target selection, DX station and drive live in the fixture, so a change made during one run of
 * the screen is still there when a test opens it again.
 */
#include "tracker/screens/track.h"

#include "console/write.h"
#include "tests/support/machine_test.h"
#include "tests/support/readouts.h"

namespace zuv::test {
namespace {

using namespace tracker;

class TrackerTrackTest : public MachineTest {
protected:
    void OpenAt(const DateTime& clock) {
        SetClock(clock);
        Start([this] { Track(setup, selection, dx, drive); });
    }

    filedata setup{.home = {"HOME", "Old Town", 1, {48, 8, 45, 'N', 11, 37, 30, 'E'}}};
    TargetSelection selection;
    std::optional<Station> dx;
    Drive drive;
};

TEST_F(TrackerTrackTest, HomeStartsTheDemonstrationOnce) {
    OpenAt({1994, 6, 1, 9, 0, 5});
    Press(HomeKey);
    EXPECT_TRUE(front.Ended());
    EXPECT_TRUE(drive.Demo && drive.InternalPulses);
    EXPECT_EQ(setup.DigAnalog, Sensing::Pulse);

    // The drive is already in demonstration mode, so this time Home does nothing and the screen
    // stays open, as it does for F4.
    OpenAt({1994, 6, 1, 9, 0, 5});
    Press(HomeKey, F4);
    EXPECT_FALSE(front.Ended());
    EXPECT_EQ(Row(25),
              "[F2]  Target Source          [Esc] Return to Menu          [F3]  DX Grid Square");
}

TEST_F(TrackerTrackTest, OnlyALocatorBringsTheDxBlockAndOnlyACommonWindowItsDoppler) {
    OpenAt({1994, 6, 1, 13, 0, 5});
    Press(F3, "FN", EscapeKey);
    EXPECT_EQ(dx, std::nullopt);
    EXPECT_FALSE(Shows("DX STATION"));
    Press(F3, "fn20xr", F3, EscapeKey);
    EXPECT_TRUE(Shows(3, 9, "FN20XR"));
    // The DX station has the target 40.81 degrees up, but without a common window the Doppler and
    // offset fields stay blank.
    EXPECT_EQ(Row(12),
              "│ Azimuth 216.46°    Elevation 40.81°   Doppler       Hz   Spatial Offset      │");
}

TEST_F(TrackerTrackTest, AUserTargetStaysOnTheHorizonAndNoOtherCanBeChosenHere) {
    setup.AntennaeMount = Mount::Polar;
    // The elevation of -20 and the set flag are there to be changed: the screen shows 00.00 and
    // clears the flag.
    selection = {.UserAz = 123.4, .UserEl = -20, .TrackFlag = true};
    selection.Select(Source::Typed);
    OpenAt({1994, 6, 1, 9, 0, 5});
    Press(F2, ShiftF10, F3);
    EXPECT_TRUE(Shows(1, 23, "║ User Azimuth ║"));
    EXPECT_EQ(ShownAngles(15), "123.40 00.00");
    EXPECT_EQ(Row(14), "");
    EXPECT_FALSE(selection.TrackFlag);
}

TEST_F(TrackerTrackTest, SagittariusAndCygnusStandWhereThePlannerHasThem) {
    setup.AntennaeMount = Mount::Polar;
    OpenAt({1994, 6, 1, 0, 0, 5});  // sidereal time is 249.25 degrees
    Press(F2, F7);
    // The hour angle is sidereal time less right ascension, 249.25 - 265.95 = -16.70, and 360 more
    // brings it into range as 343.30.
    EXPECT_NEAR(std::stod(ShownAngles(15)), 249.25 - 265.95 + 360, 0.05);
    Press(F2, F8);
    EXPECT_THAT(ShownAngles(15), testing::EndsWith(" 40.60"));
    Press(F2, ShiftF9);
    EXPECT_THAT(ShownAngles(15), testing::EndsWith(" 41.30"));
}

TEST_F(TrackerTrackTest, ThereIsNoPeriodOfHalfAMinute) {
    setup.schedule.Period = PeriodLength::HalfMinute;
    OpenAt({1994, 6, 1, 9, 0, 5});
    // At 9:00:55 a half-minute period would be over, yet the first one still runs. Ten seconds
    // later, at 9:01:05, the second begins, so the setting is worked as one minute.
    Pass(50s);
    EXPECT_TRUE(Shows("Calibrating"));
    Pass(10s);
    EXPECT_TRUE(Shows(19, 10, "Receive      1 Minute Sequence   2nd Period"));
}

}  // namespace
}  // namespace zuv::test
