/*
 * Types into the tracker's station form, clock field and locator box, and checks what they show,
 * which answers they refuse, and when the setup or the DX station changes.
 */
#include "tracker/screens/editors.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using namespace tracker;

class TrackerEditorsTest : public MachineTest {
protected:
    filedata setup;
    std::optional<Station> dx;
};

TEST_F(TrackerEditorsTest, TheStationFormBeepsAndSavesTheTrackersFile) {
    Start([this] { HomeChange(setup); });
    // Two answers are refused with a tone and asked for again: 90 as degrees of latitude, and x
    // where N or S is wanted. Full fields close by themselves, so 480845 is 48, 08 and 45.
    Press(
        "HOME\r"
        "1\r"
        "Town\r"
        "90"
        "480845"
        "xs"
        "0113730w");
    EXPECT_EQ(front.tones, std::vector(2, HeardTone{800, 50ms}));
    EXPECT_EQ(front.bells, 0);
    EXPECT_EQ(Slurp(kSetupFile), "");
    Press("y");
    EXPECT_EQ(setup.home, (Station{"HOME", "Town", 1, {48, 8, 45, 'S', 11, 37, 30, 'W'}}));
    EXPECT_EQ(DecodeSetup(SlurpBytes(kSetupFile)), setup);
}

TEST_F(TrackerEditorsTest, TheClockFieldIsYellowOnBlue) {
    Start([] { TimeAdjust(); });
    EXPECT_TRUE(Shows(30, 24, "04", Yellow, Blue));
}

TEST_F(TrackerEditorsTest, EscInTheLocatorBoxLeavesTheDxStationOrTheLackOfOne) {
    const auto type = [this](std::string_view keys) {
        Start([this] { DxLocatorChange(dx); });
        EXPECT_TRUE(Shows(63, 4, "│   ......     │"));
        Press(keys);
        EXPECT_TRUE(front.Ended());
    };
    type("fn\x1B");
    EXPECT_EQ(dx, std::nullopt);
    for (const char* keys : {"jn58td", "fn\x1B"}) {
        type(keys);
        // The position is the middle of the square. For the longitude, J5 gives 10 degrees, T adds
        // 19 * 5 = 95 minutes and half a square 2.5, which makes 11 degrees 37 minutes 30 seconds.
        EXPECT_EQ(dx, (Station{"JN58TD", "Grid Square", 0, {48, 8, 45, 'N', 11, 37, 30, 'E'}}));
        EXPECT_TRUE(Shows(67, 4, "JN58td", LightCyan));
        EXPECT_TRUE(Shows(64, 5, " Wait for Calc", LightRed));
    }
}

}  // namespace
}  // namespace zuv::test
