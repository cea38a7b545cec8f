// What the build makes of data/, and what it refuses to make.

#include <cstdlib>

#include "astro/setup/planner_setup.h"
#include "astro/setup/sky_temperature_file.h"
#include "planner/database/station_database.h"
#include "tests/support/machine_test.h"
#include "tracker/setup.h"

namespace zuv::test {
namespace {

// GoogleTest builds the fixture anew for each test and constructs the base class first, so the
// starter files arrive after its set-up and before the test body reads them.
struct StarterFiles : MachineTest {
    StarterFiles() { CopyStarterFiles(); }
};

TEST_F(StarterFiles, BothProgramsStartAtGreenwichWithTheClockOnUtc) {
    const planner::filedata planner = planner::HOMEDATA();
    const tracker::filedata tracker = tracker::HOMEDATA();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The coordinates match the 51.4778 N of home-station.txt: 0.4778 x 60 = 28.67
    // minutes, and 0.67 x 60 gives 40 seconds.
    EXPECT_EQ(planner.home, (Station{"N0CALL", "Greenwich", 0, {51, 28, 40, 'N', 0, 0, 0, 'E'}}));
    EXPECT_EQ(tracker.home, planner.home);
    EXPECT_EQ(planner.ComputerTime, planner::ClockMode::Utc);
    EXPECT_EQ(tracker.Local_UTC, tracker::ClockMode::Utc);
    EXPECT_EQ(planner.B, Band::MHz432);
    EXPECT_EQ(planner.DT, 30);
    EXPECT_EQ(planner.PP, planner::Paper::Off);
}

TEST_F(StarterFiles, TheTrackersSettingsAgreeAndItsDemonstrationIsQuick) {
    constexpr int kSimulatedPulsesPerSecond = 10;
    const tracker::filedata setup = tracker::HOMEDATA();
    for (const tracker::AxisSetup& axis : {setup.az, setup.el}) {
        EXPECT_TRUE(axis.IsFitted());
        EXPECT_EQ(axis.EndStop1, axis.At0v);
        EXPECT_EQ(axis.EndStop2, axis.At5v);
        EXPECT_GT(axis.Park, axis.EndStop1);
        EXPECT_LT(axis.Park, axis.EndStop2);
        // The longer way from the park position to a stop decides the time. Dividing by 360 makes
        // PulsesPerDegree count here for a whole turn, whatever its name says. At 10 pulses a
        // second, staying under 60 means fewer than 600 pulses.
        const int farthest = std::max(axis.Park - axis.EndStop1, axis.EndStop2 - axis.Park);
        EXPECT_LT(farthest * axis.PulsesPerDegree / 360 / kSimulatedPulsesPerSecond, 60);
    }
}

TEST_F(StarterFiles, TheSkyTableGoesRoundTheSkyAndPeaksAtTheGalacticCentre) {
    const SkyTable table = Noise_Data();
    EXPECT_EQ(table.front().H, 0);
    // With a first row at 0 and a last one beyond 24, an hour of the day has a row on either side.
    EXPECT_GT(table.back().H, 24);
    EXPECT_EQ(*std::ranges::max_element(table, {}, &SkyRow::H1), (SkyRow{18, 2662, 201}));
}

TEST_F(StarterFiles, TheMainBaseIsFullAndItsPlacesLieWhereTheyShould) {
    planner::StationDatabase database;
    ASSERT_TRUE(ReadMembers(database));
    EXPECT_EQ(database.Membership(), 420);
    EXPECT_EQ(std::ranges::count(database.Members, planner::kHeadingCall, &Station::CALL), 6);

    const Station places[] = {
        {"JA", "Japan", 9, {36, 24, 0, 'N', 138, 22, 48, 'E'}},
        {"VK5", "Adelaide", 9.5, {34, 55, 48, 'S', 138, 36, 0, 'E'}},
        {"KH6", "Hawaii", -10, {21, 7, 12, 'N', 157, 28, 48, 'W'}},
        {"CE", "Chile", -4, {30, 0, 0, 'S', 71, 0, 0, 'W'}},
    };
    for (const Station& place : places) {
        ASSERT_NE(database.Find(place.CALL), nullptr) << place.CALL;
        EXPECT_EQ(*database.Find(place.CALL), place) << place.CALL;
    }

    // A sign turned round would put a place's clock hours away from its Sun.
    for (const Station& place : database.Members) {
        // The longitude, in degrees at 15 to the hour, is the Sun's own offset from Greenwich. For
        // Adelaide 138.6 / 15 = 9.24, so a clock at +9.5 is 0.26 hours ahead. With W for E the sum
        // would be 18.74, which folds to -5.26 and fails.
        const double ahead = AsDouble(place.GMT - SiteOf(place.position).E * RD / 15);
        // The remainder folds the difference into -12 to 12, so that a clock at +13 near 180 W, 25
        // hours ahead by plain subtraction, counts as 1.
        EXPECT_LT(std::abs(std::remainder(ahead, 24)), 2.5) << place.CALL;
        EXPECT_LT(place.position.LAD, 90) << "no azimuth can be given at " << place.CALL;
    }
}

TEST(StarterTool, NamesWhatIsWrongAndWritesNothing) {
    const struct {
        std::string file, right, wrong, complaint;
    } cases[] = {
        {"stations.txt", "3B8 ", "3B6 ", "3B6 is there twice"},
        {"stations.txt", "3B8 ", "388 ", "388 cannot be typed"},
        {"stations.txt", "3B8 ", "3b8 ", "3b8 cannot be typed"},
        {"stations.txt", "Mauritius", "Mauritius Island", "over 15 characters"},
        {"stations.txt", "3B8 ", "# ", "419 entries in place of 420"},
        {"home-station.txt", "51.4778 N", "51.4778 E", "home-station.txt:4: \"E\" is neither"},
        {"sky-temperature.txt", " 1.0 ", " 0.5 ", "must ascend"},
        {"planner-setup.txt", "interval = 30", "interval = 0", "\"0\" is not a number from 1.0"},
        {"planner-setup.txt", "interval", "# ", "interval is not set"},
        {"tracker-setup.txt", "= analog", "= analogue", "no choice for sensing"},
        {"tracker-setup.txt", "port =", "speed = 1\nport =", "speed is no setting"},
    };
    for (const auto& [file, right, wrong, complaint] : cases) {
        // A new directory for each case keeps one case's damage, and its "errors" file, out of the
        // next.
        const ScratchDirectory directory;
        std::filesystem::copy(ZUV_DATA_DIR, ".");
        std::string text = Slurp(file);
        // Only the first match is changed. If the data no longer holds the text, find gives npos
        // and replace throws, so a stale case cannot pass unnoticed.
        Spill(file, text.replace(text.find(right), right.size(), wrong));

        EXPECT_NE(std::system("'" ZUV_STARTER_TOOL "' . . 2>errors"), 0) << complaint;
        EXPECT_THAT(Slurp("errors"), ::testing::HasSubstr(complaint));
        // A refusal must come before any output: not even the files whose own sources are sound
        // may be left behind.
        EXPECT_EQ(FindFiles("*.DAT"), std::vector<std::string>{}) << complaint;
    }
}

}  // namespace
}  // namespace zuv::test
