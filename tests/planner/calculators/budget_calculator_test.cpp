/*
 * Runs the link budget calculator against the starter set-up and checks its table, cursor, entries
 * and saving. The fixture hands its own setup to the calculator, which changes it in place, so a
 * test can look at the screen, at setup and, through HOMEDATA, at what is on disk. Reading the
 * file again is how a test tells a change in memory from a saved one.
 */
#include "planner/calculators/budget_calculator.h"

#include "tests/support/machine_test.h"

namespace zuv::planner {
namespace {

class BudgetCalculator : public test::MachineTest {
protected:
    BudgetCalculator() {
        // HOMEDATA reads the files copied here, so the order matters.
        test::CopyStarterFiles();
        setup = HOMEDATA();
    }

    void Open() {
        // The calculator goes on working with this setup while the test presses keys, so it has to
        // be a member and not a local of this function.
        Start([this] { ZUV_Calc(setup); });
    }

    // Collects the yellow on cyan characters of the whole screen. With one cell under the cursor
    // that is its text, padding included, as in " 500".
    static std::string Highlighted() {
        std::string text;
        for (const ScreenChars& cell : TextMemory()) {
            if (cell.at == Attribute(Yellow, Cyan)) text += cell.ch;
        }
        return text;
    }

    filedata setup;
};

// The four results check one another: both echoes and both crossed signals use each station's
// sending and receiving side once, so in dB their sums agree: 2.26 - 6.88 = 0.63 - 5.25 = -4.62.
TEST_F(BudgetCalculator, ShowsBothEchoesAndBothSignals) {
    Open();
    EXPECT_EQ(Screen(), R"(                             ZUV BUDGET CALCULATOR

                              Frequency Selection

                                 ┌───────────┐
                                 │   432 MHz │
                                 └───────────┘

          ╔════════╦═══════╦═══╦═══════╦═════╦════════╦═════════╦═══════╗
          ║TX Power║TX Feed║RX ║RX Feed║RX BW║ANT Gain║Path Loss║ S/N of║
          ║OUTPUT W║ Loss  ║N/F║ Loss  ║in Hz║ in dBi ║(Perigee)║ Echo  ║
          ╠════════╬═══════╬═══╬═══════╬═════╬════════╬═════════╬═══════╣
Station A ║  1000  ║  1.0  ║0.5║  0.3  ║  250║  25.0  ║  261.0  ║ 2.26  ║
          ╠════════╬═══════╬═══╬═══════╬═════╬════════╬═════════╬═══════╣
Station B ║   500  ║  0.5  ║0.8║  0.2  ║  100║  20.0  ║  261.0  ║ -6.88 ║
          ╚════════╩═══════╬═══╩═══════╩═════╩════════╩═════════╬═══════╣
                           ║ Station A as received by Station B ║ 0.63  ║
                           ╠════════════════════════════════════╬═══════╣
                           ║ Station B as received by Station A ║ -5.25 ║
                           ╚════════════════════════════════════╩═══════╝



    [F2] Save Data           [+/-] Change Frequency        [F3] Ant Gain Calc.
    [Esc] to Exit            [Return] to Enter Data        ←↕→  to Move Cursor
)");
    EXPECT_TRUE(Shows(11, 9, "╔═", Green));
    EXPECT_TRUE(Shows(14, 13, "1000", Yellow, Cyan));
    EXPECT_TRUE(Shows(58, 15, "261.0", LightCyan));
    EXPECT_TRUE(Shows(67, 19, "-5.25", LightRed));
    EXPECT_TRUE(Shows(55, 17, "Station B", LightCyan));
    Press(EscapeKey);
    EXPECT_TRUE(front.Ended());
}

TEST_F(BudgetCalculator, PlusAndMinusGoRoundTheBands) {
    const std::pair<std::string, std::string> bands[] = {
        {"  1296", "-7.24"},  {"  2304", "-12.24"}, {"  3300", "-15.34"}, {"  5600", "-20.04"},
        {" 10000", "-25.04"}, {" 24000", "-32.64"}, {"    50", "8.08"},   {"   144", "6.70"},
    };
    Open();
    for (const auto& [megahertz, echo] : bands) {
        Press("+");
        EXPECT_TRUE(Shows(35, 6, megahertz + " MHz"));
        EXPECT_TRUE(Shows(67, 13, echo));
    }
    // From 144 MHz the first step goes to 50 and the second wraps backwards to 24000.
    Press("--");
    EXPECT_EQ(setup.B, Band::MHz24000);
    EXPECT_EQ(setup.BAND, -24000e6) << "the tables work at the band chosen here";
}

TEST_F(BudgetCalculator, TheArrowsWrapAndEnterEditsTheCellUnderThem) {
    Open();
    // The cursor starts on Station A's power. Left wraps to the gain at the end of that row, Up
    // wraps to Station B, and Right wraps to B's power. The last move leaves it on B's TX feed
    // loss, where the typing below begins.
    const std::pair<KeyType, std::string> moves[] = {
        {LeftArrow, "25.0"}, {UpArrow, "20.0"},  {RightArrow, " 500"},
        {RightArrow, "0.5"}, {DownArrow, "1.0"}, {DownArrow, "0.5"},
    };
    for (const auto& [key, highlighted] : moves) {
        Press(key);
        EXPECT_EQ(Highlighted(), highlighted);
    }
    // Entries that fill their field, such as 0.3, 25.0 and 1000, end by themselves; shorter ones
    // need Return.
    Press("\r1\r", RightArrow, "\r.5\r", RightArrow, "\r0.3", RightArrow, "\r250\r", RightArrow,
          "\r25.0", RightArrow, "\r1000");
    EXPECT_EQ(setup.station_b, setup.station_a);
    EXPECT_EQ(Text(11, 15, 63), Text(11, 13, 63)) << "an entry has left its traces";
    EXPECT_TRUE(Shows(67, 17, "2.26"));

    // The file must still hold the old values here, which shows that it is F2 that saves.
    EXPECT_NE(HOMEDATA(), setup);
    Press(F2);
    EXPECT_EQ(HOMEDATA(), setup);
}

TEST_F(BudgetCalculator, AnEntryThatLeavesNoResultRingsAndIsAskedAgain) {
    const std::vector<std::string> refused_by_column[] = {
        {"0.9\r"}, {"10\r"}, {"-2\r"}, {"-2\r"}, {"0\r", "-5\r"}, {"70.1"},
    };
    Open();
    const filedata before = setup;
    int bells = 0;
    for (const auto& entries : refused_by_column) {
        Press("\r");
        for (const std::string& entry : entries) {
            Press(entry);
            EXPECT_EQ(front.bells, ++bells) << entry;
        }
        // Escape gives up the open entry and keeps the old value. It must not leave the
        // calculator, as the last check confirms.
        Press(EscapeKey, RightArrow);
        EXPECT_EQ(setup, before);
    }
    EXPECT_FALSE(front.Ended());
}

TEST_F(BudgetCalculator, BeamWidthsGiveStationAItsGain) {
    Open();
    // The cursor is moved to Station B first to show that the result goes to Station A all the
    // same.
    Press(DownArrow, F3);
    EXPECT_TRUE(Shows(10, 18, "-3dB E Plane 10.1°"));
    Press("\r\r");
    EXPECT_EQ(Highlighted(), "25.0");

    // The character = has the code 61, which is also the scan code of F3, and opens the same
    // questions. The 0 and the -1 each ring and are asked again, while 20 is taken for the E
    // plane.
    Press("=0\r20\r-1\r");
    EXPECT_EQ(front.bells, 2);
    EXPECT_TRUE(Shows(10, 19, "-3dB H Plane  20.0"));
    Press("30\r", "\r\r");
    EXPECT_TRUE(Shows(49, 13, "17.3", Yellow, Cyan));
    // BW holds the H plane's width, the last one given.
    EXPECT_EQ(setup.BW, 30);
    EXPECT_EQ(setup.station_b.Ant_Gain, 20);
    EXPECT_FALSE(Shows("Plane"));
}

TEST_F(BudgetCalculator, ValuesFromAFileThatGiveNoResultShowPlaceholders) {
    // A value spoils only the results it enters into. Power belongs to A as sender, the receiver
    // values to A as listener, and the gain to both. A's own echo is lost in each case, B's never.
    const struct {
        Real Equipment::*field;
        Real value;
        std::string at_b, at_a;
    } cases[] = {
        {&Equipment::Tx_Output, 0, "xx.xx", "-5.25"},
        {&Equipment::Rx_BW, 0, "0.63", "xx.xx"},
        {&Equipment::Rx_NF, -5, "0.63", "xx.xx"},
        {&Equipment::Rx_Feed, 1e30, "0.63", "xx.xx"},
        {&Equipment::Ant_Gain, -1e30, "xx.xx", "xx.xx"},
    };
    for (const auto& [field, value, at_b, at_a] : cases) {
        // Reading the file again undoes the previous case, so that one value at a time is
        // impossible.
        setup = HOMEDATA();
        setup.station_a.*field = value;
        Open();
        EXPECT_TRUE(Shows(67, 13, "xx.xx ║"));
        EXPECT_TRUE(Shows(67, 15, "-6.88"));
        EXPECT_TRUE(Shows(67, 17, at_b));
        EXPECT_TRUE(Shows(67, 19, at_a));
    }

    setup = HOMEDATA();
    setup.B = Band{};
    Open();
    EXPECT_TRUE(Shows(58, 15, "xxx.x  ║ xx.xx"));
}

TEST_F(BudgetCalculator, TwoImpossibleValuesCanBeMendedOneAfterTheOther) {
    // An entry that leaves no result is normally refused. Here the first repair still leaves none,
    // because the other value is still -50, and it must be accepted all the same or neither could
    // ever be mended.
    setup.station_a.Rx_NF = setup.station_a.Rx_Feed = -50;
    Open();
    Press(RightArrow, RightArrow, "\r0.5", RightArrow, "\r0.3");
    EXPECT_TRUE(Shows(67, 13, "2.26"));
}

}  // namespace
}  // namespace zuv::planner
