/*
 * Runs the whole planner program against a simulated screen, keyboard and clock, from its two
 * timed titles to the bar menu and the quit box. The tests start it, let time pass or press keys,
 * and then compare text and colours at given screen cells. Where the database is damaged or
 * missing, they read the message left in front.failure as well.
 */
#include <filesystem>

#include "tests/planner/planner_test.h"

namespace zuv::test {
namespace {

using namespace planner;

using PlannerStartUp = PlannerTest;

constexpr std::string_view kWelcome = "Welcome to the BRELK ZUV PLANNER";
constexpr std::string_view kVersionRow = "Oct 93  Version 7:02";

TEST_F(PlannerStartUp, EachTitleLeavesByItselfAfterFiveSeconds) {
    Start(RunPlanner);
    // The checks stand 0.1 s on either side of each deadline: the first title at 4.9 s, the second
    // at 5.1 s and still at 9.9 s, the menu at 10.1 s.
    Pass(4900ms);
    EXPECT_TRUE(Shows(30, 25, kVersionRow, Yellow));
    EXPECT_TRUE(Shows(22, 6, "█████████", LightGreen));
    EXPECT_TRUE(Shows(23, 13, "░░░░░░░░░", Green));
    EXPECT_TRUE(Shows(66, 6, "╞╬╪╪╪╪╪╪╪╡", White));
    Pass(200ms);
    EXPECT_TRUE(Shows(21, 3, kWelcome, Yellow));
    EXPECT_TRUE(Shows(29, 25, "═ [any Key] for Program ═"));
    EXPECT_TRUE(Shows(78, 25, "═╝", Green));
    Pass(4800ms);
    EXPECT_TRUE(Shows(kWelcome));
    Pass(200ms);
    EXPECT_EQ(Row(4), "          Calculations          DX Locations          General Setup");
}

TEST_F(PlannerStartUp, TheVersionWindowLeadsBackToTheFirstTitle) {
    Start(RunPlanner);
    Press(F1);
    EXPECT_TRUE(Shows(44, 13, "Oct 93   Version 7:02", Yellow));
    Press("x");
    EXPECT_FALSE(Shows(44, 13, "Oct 93"));
    EXPECT_TRUE(Shows(kVersionRow));

    Press(DownArrow);
    EXPECT_TRUE(Shows(kWelcome)) << "an extended key is one key";
    // Opened from the second title, the window also goes back to the first, and the next key then
    // leads straight to the menu.
    Press(F1, "x");
    EXPECT_TRUE(Shows(kVersionRow));
    Press("x");
    EXPECT_TRUE(Shows(11, 4, "Calculations", Yellow, Magenta));
}

TEST_F(PlannerStartUp, OnlyYAtTheQuitBoxEndsTheProgram) {
    StartAtBar();
    EXPECT_TRUE(Shows(31, 1, "BRELK ZUV PLANNER", Yellow));
    EXPECT_EQ(Row(25),
              "[Esc] DOS/Menu                  Move ←↑↓→                          [CR] Select");
    Press(EscapeKey);
    EXPECT_TRUE(Shows(18, 11, "║ Are you sure you wish to quit ? [Y] ║"));
    Press("n");
    EXPECT_FALSE(Shows("Are you sure"));
    Press(EscapeKey, "y");
    EXPECT_TRUE(front.Ended());
    EXPECT_EQ(front.failure, std::nullopt);
}

TEST_F(PlannerStartUp, ADatabaseThatDoesNotHoldItsCountIsFaulty) {
    const Bytes whole = EncodeMembers(Numbered(3));
    Bytes negative = whole;
    negative[2] = 0xFF;
    // In order: an empty file, one a byte short of a single record, three members without their
    // last byte, a changed byte 2, and one member more than MaxMembers.
    const Bytes faulty[] = {{},
                            Bytes(kMemberSize - 1),
                            Bytes(whole.begin(), whole.end() - 1),
                            negative,
                            EncodeMembers(Numbered(MaxMembers + 1))};
    for (const Bytes& file : faulty) {
        Spill(kDatabaseFile, file);
        // Without the reset, the message of the previous file could pass for this one's.
        front.failure.reset();
        Start(RunPlanner);
        EXPECT_EQ(front.failure, "Data File is Faulty !") << file.size();
    }
}

TEST_F(PlannerStartUp, AMissingDatabaseIsReportedInYellowOnAClearScreen) {
    std::filesystem::remove(kDatabaseFile);
    TextColor(LightGrey);  // as a terminal starts
    Start(RunPlanner);
    Pass(1900ms);
    EXPECT_TRUE(Shows(1, 1, "Data File was Not Found !!", Yellow));
    Settle();
    EXPECT_EQ(front.failure, "Data File was Not Found !!");
}

TEST_F(PlannerStartUp, ADatabaseThatGoesMissingLaterEndsTheProgramToo) {
    StartAtBar();
    std::filesystem::remove(kDatabaseFile);
    TypeAhead("ds");
    // At 1.9 s the message is up and the program is still running; it ends after that.
    Pass(1900ms);
    EXPECT_EQ(Row(1), "Data File was Not Found !!");
    EXPECT_FALSE(front.Ended());
    Settle();
    EXPECT_EQ(front.failure, "Data File was Not Found !!");
}

}  // namespace
}  // namespace zuv::test
