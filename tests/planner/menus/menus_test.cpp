/*
 * Walks through the pull-down menus of the whole planner by keys, checking that items open their
 * screens and that settings show, step and get saved as they should. The fixture reads General
 * Setup labels by item number and reaches an item by counting Down arrows from the first. Settings
 * live in the running program until the save item writes them, so a test that starts the program
 * again is back at the stored ones.
 */
#include <filesystem>

#include "console/clock_line.h"
#include "tests/planner/planner_test.h"

namespace zuv::test {
namespace {

using namespace planner;

class PlannerMenus : public PlannerTest {
protected:
    /// The text of an item of the General Setup pull-down.
    static std::string SetupLabel(int item) { return Text(42, 7 + item, 33); }

    // Reads the rows before the clock's, so that two pictures of a menu can be compared although
    // the clock has moved on.
    static std::string AboveTheClock() { return Text(1, 1, (kClockRow - 1) * kColumns); }

    /// From the first item of a pull-down.
    void MoveTo(int item) {
        // Item 1 needs no key, as a pull-down opens on its first item.
        for (int at = 1; at < item; ++at) {
            Press(DownArrow);
        }
    }

    void OpenSetupAt(int item) {
        StartAtBar();
        Press("g");
        MoveTo(item);
    }
};

TEST_F(PlannerMenus, EveryItemOpensItsScreenAndComesBack) {
    struct Case {
        std::string menu;
        int item;
        std::string screen;
        std::string to_get_there;
    };
    const Case cases[] = {
        {"c", 1, "Universal Time Coordinated"},
        {"c", 2, "│  AZ  │ EL  │ DEC  ", "\r"},
        {"c", 4, "  AZ │ EL │  RA ", "\r"},
        {"c", 5, "Cygnus", "\r"},
        {"c", 6, "to Move Cursor"},
        {"c", 7, "▀ Leo"},
        {"d", 1, "for DX"},
        {"d", 2, "for Home"},
        {"d", 3, "Enter Record # to Edit"},
        {"d", 4, "New Prefix"},
        {"d", 5, "Enter Record # to Delete"},
        {"d", 6, "HOME STATION"},
        {"g", 1, "Edit Home Data"},
        {"g", 2, "Currently set to   30 mins"},
        {"g", 6, "Currently    10.1°"},
        {"g", 11, "AVAILABLE SOURCES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu + Whole(c.item));
        StartAtBar();
        Press(c.menu);
        MoveTo(c.item);
        // The picture is taken with the item already marked, so the comparison after Esc also
        // covers the place of the marking.
        const std::string pull_down = AboveTheClock();
        Press(CarriageReturn, c.to_get_there);
        EXPECT_TRUE(Shows(c.screen));
        Press(EscapeKey);
        EXPECT_EQ(AboveTheClock(), pull_down);
    }
}

TEST_F(PlannerMenus, EachSettingStepsThroughItsValuesAndRoundAgain) {
    struct Case {
        int item;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {4, {"Local Winter/Summer Time   Winter", "Local Winter/Summer Time   Summer"}},
        {5,
         {"Operating Frequency       432 MHz", "Operating Frequency      1296 MHz",
          "Operating Frequency      2304 MHz", "Operating Frequency      3300 MHz",
          "Operating Frequency      5600 MHz", "Operating Frequency     10000 MHz",
          "Operating Frequency     24000 MHz", "Operating Frequency        50 MHz",
          "Operating Frequency       144 MHz"}},
        {7, {"Antennae Mount              Az/El", "Antennae Mount              Polar"}},
        {8, {"UTC/Local Computer Time       UTC", "UTC/Local Computer Time     Local"}},
        {9, {"Transmit Sequence           First", "Transmit Sequence          Second"}},
        {10,
         {"Period to Transmit       1 Minute", "Period to Transmit      2 Minutes",
          "Period to Transmit     2½ Minutes", "Period to Transmit     30 Seconds"}},
        {12, {"Warning Sound On/Off           On", "Warning Sound On/Off          Off"}},
    };
    for (const Case& c : cases) {
        OpenSetupAt(c.item);
        // Each label is checked before the Enter that leaves it, the first being the value in the
        // starter files. After the last Enter the first must be back: 144 MHz is followed by 432
        // MHz.
        for (const std::string& label : c.labels) {
            EXPECT_TRUE(Shows(42, 7 + c.item, label, Yellow, Magenta));
            Press(CarriageReturn);
        }
        EXPECT_EQ(SetupLabel(c.item), c.labels.front());
        Press(EscapeKey);
        EXPECT_EQ(Row(7 + c.item), "") << "one Esc returns to the bar";
    }
}

TEST_F(PlannerMenus, SettingsReachTheFileOnlyWhenSaved) {
    // Read before any key is pressed, so that fields no key has touched must also come through the
    // saving unchanged.
    filedata expected = StoredSetup();
    OpenSetupAt(1);
    Press("olat", "c5\r", "b0.5\r");
    EXPECT_EQ(SetupLabel(2), "Calculation Interval in Mins 0005");
    EXPECT_EQ(SetupLabel(6), "Beam Width   (-3dB Point)   00.5°");
    EXPECT_EQ(StoredSetup(), expected);

    Press("s");
    expected.B = Band::MHz1296;
    expected.T = Season::Summer;
    expected.AntennaeMount = Mount::Polar;
    expected.schedule.Tx = Turn::Second;
    // The one key for the transmit sequence changes two fields, the turn and the present phase.
    expected.schedule.Sequence = Phase::Transmitting;
    expected.DT = 5;
    expected.BW = 0.5;
    EXPECT_EQ(StoredSetup(), expected);
}

TEST_F(PlannerMenus, TheIntervalAndTheBeamWidthStayAboveZeroAndWithinTheirLimits) {
    OpenSetupAt(1);
    // The four refusals are 0, 0.9, -5 and 1441. The limit itself, 1440 minutes or one day, fills
    // the field and is taken without Enter.
    Press("c", "0\r", "0.9\r", "-5\r", "1441", "1440");
    EXPECT_EQ(front.bells, 4);
    EXPECT_EQ(SetupLabel(2), "Calculation Interval in Mins 1440");
    Press("b", "0\r", "-1\r", "100\r", "99.9");
    // The count runs on from the interval: 4 bells and 3 more for 0, -1 and 100.
    EXPECT_EQ(front.bells, 7);
    EXPECT_EQ(SetupLabel(6), "Beam Width   (-3dB Point)   99.9°");
}

TEST_F(PlannerMenus, ThePrinterStepsThroughItsPapersAndAsksForTheUsersPage) {
    OpenSetupAt(3);
    Press("\r");
    EXPECT_EQ(SetupLabel(3), "Printer On/Off             11\" On");
    Press("\r");
    EXPECT_EQ(SetupLabel(3), "Printer On/Off              A4 On");
    Press("\r");
    EXPECT_TRUE(Shows(10, 16, "  Page   Length  66"));
    // Enter leaves the first value at 3, the second becomes 4, and the page length comes last,
    // although it is the first member of PageLayout.
    Press("\r", "4\r", "72");
    EXPECT_EQ(SetupLabel(3), "Printer On/Off    User Defined On");
    Press("s");
    EXPECT_EQ(StoredSetup().page, (PageLayout{72, 3, 4}));

    Press("p");
    // The printer is a file named LPT1 here, and removing it stands for a printer that does not
    // answer.
    std::filesystem::remove("LPT1");
    ExpectMessage("p", 33, 22, "Turn Printer On!!", 4s);
    EXPECT_EQ(SetupLabel(3), "Printer On/Off                Off");
}

TEST_F(PlannerMenus, AStoredNumberWithoutANameHasAnEmptyLabelUntilItIsStepped) {
    filedata setup = StoredSetup();
    // Neither 10 nor -1 belongs to a named band or paper, so both labels are 33 blanks. A step
    // from the unknown band leads to 50 MHz, the lowest one.
    setup.B = static_cast<Band>(10);
    setup.PP = static_cast<Paper>(-1);
    Spill(kSetupFile, EncodeSetup(setup));
    OpenSetupAt(5);
    EXPECT_EQ(SetupLabel(3), std::string(33, ' '));
    EXPECT_EQ(SetupLabel(5), std::string(33, ' '));
    Press("\r");
    EXPECT_EQ(SetupLabel(5), "Operating Frequency        50 MHz");
}

TEST_F(PlannerMenus, LabelsFollowWhatTheRealTimeDisplayHasChanged) {
    StartAtBar();
    // Both pull-downs are shown once beforehand, so that labels or stations kept from that first
    // time would give themselves away later.
    Press("d", EscapeKey, "g", EscapeKey);
    // Six characters fill the locator without Enter. F2 then opens the choice of source, where F7
    // is Sagittarius.
    Press("cr", F3, "jn58td", F2, F7, EscapeKey, EscapeKey, "d");
    EXPECT_TRUE(ShowsStations("N0CALL", "JN58TD"));
    Press(EscapeKey, "g");
    EXPECT_EQ(SetupLabel(11), "Display Source Target Sagittarius");
}

TEST_F(PlannerMenus, TheDistanceCalculatorNeitherMakesNorLosesADxStation) {
    StartAtBar();
    // The refusal that follows proves that leaving the calculator has not selected a DX station.
    Press("dg", EscapeKey, EscapeKey, "c");
    ExpectMessage("c", 26, 19, "Select a DX Station First !!", 3s);

    // With a station chosen first, a visit to the calculator and an abandoned selection must both
    // leave it in the menu.
    Press(EscapeKey, "ds", "3b8\r", "g", EscapeKey, "s", EscapeKey);
    EXPECT_TRUE(ShowsStations("N0CALL", "3B8"));
    Press(EscapeKey, "gh");
    EXPECT_TRUE(Shows("Edit Home Data"));
}

TEST_F(PlannerMenus, TheClockItemSetsTheClockOfTheMenus) {
    OpenSetupAt(1);
    // Up from the first item goes round to the last, the clock item on row 21, which is 7 + 14.
    Press(UpArrow, CarriageReturn, "+", EscapeKey);
    EXPECT_TRUE(Shows(42, 21, "   *** Change Computer Time ***", Yellow, Magenta));
    EXPECT_TRUE(Shows("0500:00 01 June 1994"));
}

}  // namespace
}  // namespace zuv::test
