/*
 * Covers the choice of a DX or home station from the paged list, by number, call or locator, and
 * from the small box of the real-time display. The fixture fills the database and plants a few
 * awkward calls before the program starts. What was selected is read from the foot of the menu, or
 * from the setup file after saving.
 */
#include "tests/planner/planner_test.h"

namespace zuv::test {
namespace {

using namespace planner;

class StationSelection : public PlannerTest {
protected:
    StationSelection() {
        // Index 11 is record 12, a heading. Record 30 repeats the call of record 20, record 31 has
        // a call that looks like a number, and record 32 fills the whole call field.
        members[11] = {"**", "A HEADING"};
        members[29].CALL = "C20";
        members[30].CALL = "501";
        members[31].CALL = "EIGHTLTR";
        Store(members);
        StartAtBar();
    }

    std::vector<Member> members = Numbered(MaxMembers);
};

TEST_F(StationSelection, TheListHasSevenPagesOfThreeColumnsAndTwoOfTwo) {
    Press("ds");
    EXPECT_EQ(Row(2),
              "║ 1   C1    Place 1         21  C21   Place 21        41  C41   Place 41       ║");
    EXPECT_TRUE(Shows(55, 21, "60", Yellow));
    EXPECT_TRUE(Shows(59, 21, "C60", LightGreen));
    EXPECT_TRUE(Shows(65, 21, "Place 60", LightCyan));
    EXPECT_TRUE(Shows(3, 13, "    **    "));
    EXPECT_TRUE(Shows(13, 13, "A HEADING", LightRed));
    EXPECT_TRUE(Shows(1, 23, "F3  Input Grid Square"));
    EXPECT_TRUE(Shows(24, 24, "║ Enter DXCC Prefix         for DX    ║"));

    Press("c4", PgUp);
    EXPECT_TRUE(Shows(4, 1, " User Data Base ", LightRed));
    EXPECT_TRUE(Shows(70, 1, " Page 9 ", White));
    EXPECT_EQ(Row(21),
              "║    480   C480        Place 480          500   C500        Place 500          ║");
    EXPECT_TRUE(Shows(44, 24, "C4")) << "what was typed stays in sight";
    Press(PgDn);
    EXPECT_TRUE(Shows(" Page 1 "));

    // From page 1 three steps back pass 9 and 8 to page 7, whose last record is 7 * 60 = 420.
    Press(PgUp, PgUp, PgUp, EscapeKey, "c");
    EXPECT_TRUE(Shows(55, 21, "420 C420")) << "the page outlasts the list";
    EXPECT_TRUE(Shows(64, 23, "F4 Your Home Data"));
    EXPECT_FALSE(Shows("User Data Base"));
    EXPECT_FALSE(Shows("F3"));
}

TEST_F(StationSelection, AStationIsFoundByItsNumberOrElseByItsCall) {
    // A number in range wins. 501 is beyond the last record and so is looked up as a call, and of
    // the two C20 the first is found. Eight letters fill the field and need no Enter.
    const std::pair<std::string, int> cases[] = {
        {"7\r", 7},    {"500\r", 500},   {"12\r", 12},       {"c77\r", 77}, {"C20\r", 20},
        {"501\r", 31}, {"eightltr", 32}, {"c9x\b\t9\r", 99}, {"**\r", 12},
    };
    for (const auto& [typed, number] : cases) {
        // Saving after the choice puts the home station in the setup file, where the whole record
        // can be compared.
        Press("dc", typed, EscapeKey, "gs", EscapeKey);
        EXPECT_EQ(StoredSetup().home, members[number - 1]) << typed;
    }
}

TEST_F(StationSelection, AMissIsSaidAndAskedAgainAndEscSelectsNothing) {
    Press("ds");
    ExpectMessage("0\r", 26, 24, "0 Not found in Data Base.", 2s);
    EXPECT_TRUE(Shows(26, 24, "Enter DXCC Prefix         for DX"));
    Press("c5", EscapeKey);
    EXPECT_TRUE(ShowsStations("N0CALL", "..Nil"));
    Press(EscapeKey, "gh");
    EXPECT_TRUE(Shows("Edit Home Data"));
    Press(EscapeKey, EscapeKey, "c");
    ExpectMessage("c", 26, 19, "Select a DX Station First !!", 3s);
}

TEST_F(StationSelection, TheTwoSelectionsLeaveEachOthersStationAlone) {
    const filedata stored = StoredSetup();
    // "none" is no call in the list, so the prompt comes back and takes the 6.
    Press("ds5\r", "cnone\r", "6\r");
    EXPECT_TRUE(ShowsStations("C6", "C5"));
    // Choosing a home station does not by itself write the setup file.
    EXPECT_EQ(StoredSetup(), stored);

    Press(EscapeKey, "g");
    EXPECT_TRUE(Shows(42, 8, "Home Location Change        C6 "));
    EXPECT_TRUE(Shows(42, 9, "Calculation", Yellow, Magenta)) << "the number of the DX item";
    Press("h");
    EXPECT_TRUE(Shows("Selected DX Data"));
    EXPECT_TRUE(Shows(32, 13, "005 deg 05 min 06 sec W"));

    // F4 brings back the user's own home station in place of C6 and leaves the DX station as it
    // was.
    Press(EscapeKey, EscapeKey, "dc", F4);
    EXPECT_TRUE(ShowsStations("N0CALL", "C5"));
}

TEST_F(StationSelection, ALocatorServesForTheDxStationButNotForTheHomeStation) {
    Press("ds", F3, "qf22\r");
    EXPECT_TRUE(ShowsStations("N0CALL", "QF22LL"));
    Press("s", F3, "jn", EscapeKey, "c");
    ExpectMessage(BytesOf(F3), 26, 24, "This Option is not available here.", 2s);
    EXPECT_TRUE(ShowsStations("N0CALL", "QF22LL"));
}

TEST_F(StationSelection, TheRealTimeDisplayAsksInASmallBox) {
    Press("cr", F4, "zz");
    EXPECT_TRUE(Shows(1, 8, "│ DXCC Prefix│"));
    EXPECT_TRUE(Shows(3, 9, "ZZ", LightCyan));
    ExpectMessage("\r", 2, 9, " Not Found! ", 1s);
    EXPECT_TRUE(Shows(2, 9, " ..         ", Yellow));
    Press("c44\r");
    EXPECT_TRUE(Shows(3, 9, "C44", Yellow));

    Press(F4, "c45", EscapeKey);
    EXPECT_TRUE(Shows(3, 9, "C44 "));
    // PgDn opens the full list from the small box, one page past the first; record 61 is the first
    // on page 2. After the choice the list must be gone again.
    Press(F4, PgDn);
    EXPECT_TRUE(Shows(" Page 2 "));
    Press("61\r");
    EXPECT_TRUE(Shows(3, 9, "C61 "));
    EXPECT_FALSE(Shows("Place"));
}

}  // namespace
}  // namespace zuv::test
