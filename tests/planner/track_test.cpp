/*
 * Runs the tracking display against a simulated clock, keyboard and screen. OpenAt sets the clock
 * and starts Track on the fixture's set-up, source, DX station and database. The tests then press
 * keys or let time pass, and check both the screen and what Track left in those objects.
 */
#include "planner/track.h"

#include "console/write.h"
#include "tests/support/machine_test.h"
#include "tests/support/readouts.h"

namespace zuv::test {
namespace {

using namespace planner;

const Station kWest{"WEST", "Far Away", -5, {40, 43, 45, 'N', 74, 2, 30, 'W'}};

class PlannerTrackTest : public MachineTest {
protected:
    void OpenAt(const DateTime& clock) {
        SetClock(clock);
        Start([this] { Track(setup, source, dx, database); });
    }

    filedata setup{.home = {"HOME", "Old Town", 1, {48, 8, 45, 'N', 11, 37, 30, 'E'}}};
    Source source = Source::Moon;
    DxStation dx;
    StationDatabase database;
};

TEST_F(PlannerTrackTest, EscInTheLocatorBoxLeavesTheDxStationOrTheLackOfOne) {
    for (const std::optional<Station>& before : {std::optional<Station>(), std::optional(kWest)}) {
        dx.station = before;
        OpenAt({1994, 6, 1, 9, 0, 5});
        const std::string screen = Screen();
        EXPECT_EQ(static_cast<bool>(Shows("DX STATION")), before.has_value());
        Press(F3, "JN5");
        EXPECT_TRUE(Shows(5, 9, "JN5..."));
        Press(EscapeKey);
        EXPECT_EQ(Screen(), screen);
        EXPECT_EQ(machine.display.text.cursor, CursorShape::Hidden);
        EXPECT_EQ(dx.station, before);
        // The station was assigned directly, so a true value here would come from the abandoned
        // entry.
        EXPECT_FALSE(dx.DXSelected);
    }
}

TEST_F(PlannerTrackTest, ANewDxStationShowsAtOnceWithNothingLeftOfTheLast) {
    database.Members = {{kWest}};
    OpenAt({1994, 6, 1, 9, 0, 5});
    Press(F4, "west\r");
    EXPECT_EQ(dx.station, kWest);
    EXPECT_TRUE(Shows(3, 12, "Azimuth 137.84°    Elevation 37.56°   Doppler  -225 Hz"));

    // A locator of four characters is completed to QF22LL. The -225 Hz of the last station must
    // give way to blanks, or it would seem to belong to the new one.
    Press(F3, "qf22\r");  // where the Moon is down
    EXPECT_EQ(dx.DXCALL(), "QF22LL");
    EXPECT_TRUE(Shows(1, 6, Blanks(14)));
    EXPECT_TRUE(Shows(1, 9, "│ QF22LL     │"));
    EXPECT_TRUE(Shows(22, 12, "Elevation -"));
    EXPECT_TRUE(Shows(41, 12, "Doppler       Hz"));
}

TEST_F(PlannerTrackTest, APeriodThatBeganDuringAnEntryIsShownAfterIt) {
    OpenAt({1994, 6, 1, 8, 59, 59});
    Pass(10s);
    EXPECT_TRUE(Shows(19, 10, "Transmit"));
    EXPECT_EQ(setup.schedule.Sequence, Phase::Transmitting);
    Press(F3);
    // The clock runs from 9:00:09 to 9:01:09 while the locator box is open, so the receiving
    // minute begins behind it. The tones are cleared next to show that catching up after Esc is
    // silent.
    Pass(60s);
    front.tones.clear();
    Press(EscapeKey);
    EXPECT_TRUE(Shows(19, 10, "Receive      1 Minute Sequence   2nd Period"));
    EXPECT_EQ(setup.schedule.Sequence, Phase::Receiving);
    EXPECT_THAT(front.tones, testing::IsEmpty());

    Press(F2, F1);
    EXPECT_TRUE(Shows("Calibrating"));
}

TEST_F(PlannerTrackTest, TheDxKeysWorkForTheMoonOnly) {
    OpenAt({1994, 6, 1, 9, 0, 5});
    EXPECT_TRUE(Shows(60, 24, "[F3]  DX Grid Square"));
    EXPECT_EQ(Row(25),
              "[F2]  Target Source          [Esc] Return to Menu          [F4]  DXCC Location");
    setup.AntennaeMount = Mount::Polar;
    Press(F2, F6);
    EXPECT_TRUE(Shows(1, 23, "║ Cassiopeia ║"));
    // A polar mount turns in hour angle and declination, so the last figure is the declination of
    // the source and does not depend on the clock.
    EXPECT_THAT(ShownAngles(15), testing::EndsWith(" 58.53"));
    // For a source other than the Moon F3 and F4 bring up no DX station, and neither they nor Home
    // and x end the display.
    Press(F3, F4, HomeKey, "x");
    EXPECT_FALSE(Shows("DX STATION"));
    EXPECT_FALSE(front.Ended());
    Press(EscapeKey);
    EXPECT_TRUE(front.Ended());
}

}  // namespace
}  // namespace zuv::test
