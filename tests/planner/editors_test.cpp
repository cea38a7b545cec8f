/*
 * Calls the station form and the source list directly, without the menus, and checks the variables
 * they work on and the setup file. The form edits the home station unless a DX station is
 * selected; Esc keeps the edits in memory, and Y also writes them to the file.
 */
#include "planner/editors.h"

#include "platform/code_page.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using namespace planner;

const Station kHome{"HOME", "Old Town", 1, {48, 8, 45, 'N', 11, 37, 30, 'E'}};
const Station kDx{"WEST", "Far Away", -5, {40, 43, 45, 'N', 74, 2, 30, 'W'}};

/// Another zone, and another place on the other side of the equator and of Greenwich.
constexpr std::string_view kEdit =
    "\r9.5\r\r"
    "334455s"
    "151\r\re";

class PlannerEditorsTest : public MachineTest {
protected:
    void OpenStationForm() {
        Start([this] { HomeChange(setup, dx); });
    }

    filedata setup{.home = kHome};
    DxStation dx;
    Source source = Source::Sun;
};

TEST_F(PlannerEditorsTest, TheHomeStationChangesAtOnceButIsSavedOnlyByY) {
    const Station edited{"HOME", "Old Town", 9.5, {33, 44, 55, 'S', 151, 37, 30, 'E'}};
    dx.station = kDx;  // but no longer selected
    OpenStationForm();
    EXPECT_TRUE(Shows(" Edit Home Data"));
    Press(kEdit, EscapeKey);
    EXPECT_EQ(setup.home, edited);
    EXPECT_EQ(dx.station, kDx);
    EXPECT_EQ(Slurp(kSetupFile), "");
    EXPECT_EQ(Screen(), std::string(kRows, '\n'));

    OpenStationForm();
    // Eleven fields come before the question whether to save, and Enter keeps the value of each.
    Press(std::string(11, kEnter), "Y");
    EXPECT_EQ(DecodeSetup(SlurpBytes(kSetupFile)).home, edited);
}

TEST_F(PlannerEditorsTest, ASelectedDxStationIsEditedApartFromTheHomeStationUntilY) {
    // The Enters in kEdit keep the DX station's own 2 minutes and 30 seconds of longitude, where
    // the home station has 37 and 30.
    const Station edited{"WEST", "Far Away", 9.5, {33, 44, 55, 'S', 151, 2, 30, 'E'}};
    dx.Select(kDx);
    OpenStationForm();
    EXPECT_TRUE(Shows(31, 8, "Selected DX Data", Green));
    Press(kEdit, EscapeKey);
    ComputerChange(setup);
    EXPECT_EQ(dx.station, edited);
    EXPECT_EQ(setup.home, kHome);

    // The first round left its edits in the DX station, so it is selected afresh.
    dx.Select(kDx);
    OpenStationForm();
    Press(kEdit, "y");
    // Y makes the edited data the home station, and the DX station has its former data again.
    EXPECT_EQ(dx.station, kDx);
    EXPECT_EQ(setup.home, edited);
    EXPECT_EQ(DecodeSetup(SlurpBytes(kSetupFile)).home, edited);
}

TEST_F(PlannerEditorsTest, OnlyF1ToF9ChooseASource) {
    Start([this] { SourceChange(source); });
    EXPECT_TRUE(Shows(19, 8, "│   [F1]   Moon                          │"));
    EXPECT_TRUE(Shows(19, 16, "│   [F9]   ΩM17            Noise Source  │"));
    EXPECT_TRUE(Shows(46, 10, "Quiet Source", LightCyan));
    Press(F10, ShiftF1, ";\r");  // the scan code of F1 is the code of ';'
    EXPECT_FALSE(front.Ended());
    Press(EscapeKey);
    EXPECT_TRUE(front.Ended());
    EXPECT_EQ(source, Source::Sun);

    Start([this] { SourceChange(source); });
    Press(F9);
    EXPECT_EQ(ToUtf8(SourceName(source)), "       ΩM17");
}

}  // namespace
}  // namespace zuv::test
