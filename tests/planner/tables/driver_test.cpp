// The time grid, the pause and the keys at the end of a range.

#include "tests/planner/tables/table_test.h"

namespace zuv::test {
namespace {

using namespace planner;

class TableDriver : public TableTest {
protected:
    /// The noise table has a row for every step: the UTC times that it prints, and "|" for a
    /// heading.
    std::string Steps(const DateRange& range) {
        // With paper chosen, the table runs on to Completed without stopping at full screens, so
        // one call covers a range of many days.
        UseA4();
        Tabulate(Home_Noise_Calc, range);
        EXPECT_TRUE(Shows("Completed"));
        std::string steps;
        for (const std::string& line : Printed()) {
            // The date follows " NOISE SOURCES for UTC Wednesday ", which puts day and month at 33
            // to 37, as in " 1/ 6".
            if (line.starts_with(" NOISE")) steps += '|' + line.substr(33, 5) + ' ';
            if (std::isdigit(static_cast<unsigned char>(line[0]))) steps += line.substr(0, 5);
        }
        return steps;
    }
};

TEST_F(TableDriver, TimesRunOnAcrossMidnightAndEveryRangeEnds) {
    // A range gives first and last day, first and last month, start time and year. Times add up in
    // minutes: 1230 plus 500 is 2050, and 500 more is 29:10, or 0510 on the next day. A day that
    // its month lacks rolls over, so 31 February 1994 becomes 3 March; that lies past the end
    // date, 1 March, yet still gives one day.
    const struct {
        int interval;
        DateRange range;
        std::string_view steps;
    } cases[] = {
        {500,
         {1, 3, 6, 6, 1230, 1994},
         "| 1/ 6 1230 2050 | 2/ 6 0510 1330 2150 | 3/ 6 0610 1430 2250 "},
        {1440, {28, 1, 2, 3, 945, 2024}, "|28/ 2 0945 |29/ 2 0945 | 1/ 3 0945 "},
        {1440, {1, 3, 6, 6, 2900, 1994}, "| 1/ 6 0500 | 3/ 6 0500 "},
        {1440, {31, 1, 2, 3, 0, 1994}, "| 3/ 3 0000 "},
        {1440, {0, 1, 1, 1, 0, 1994}, "|31/12 0000 | 1/ 1 0000 "},
        {1440, {-9, -9, -9, -9, 0, 1994}, "|19/ 2 0000 "},
        // From a damaged set-up file.
        {0, {1, 1, 6, 6, 2358, 1994}, "| 1/ 6 2358 2359 "},
        {-30, {1, 1, 6, 6, 2358, 1994}, "| 1/ 6 2358 2359 "},
        {32767, {1, 2, 6, 6, 0, 1994}, "| 1/ 6 0000 | 2/ 6 0000 "},
    };
    // An interval of 0 or -30 acts as one minute and 32767 gives one row a day, so these ranges
    // end too.
    for (const auto& [interval, range, steps] : cases) {
        setup.DT = interval;
        EXPECT_EQ(Steps(range), steps);
    }
}

TEST_F(TableDriver, AnIntervalThatIsNoRoundFractionOfAnHourDoesNotDrift) {
    for (const int interval : {10, 20, 40}) {
        setup.DT = interval;
        // A heading takes 7 characters and a row 5; at 10 minutes that is 7 + 5 * 144 = 727 a day.
        // One row gained or lost in 30 days would change the total.
        const std::size_t a_day = Length("| 1/ 6 ") + Length("0000 ") * 24 * 60 / interval;
        const std::string steps = Steps({1, 30, 6, 6, 0, 1994});
        ASSERT_EQ(steps.size(), 30 * a_day);
        EXPECT_EQ(steps.substr(29 * a_day, 11), "|30/ 6 0000");
    }
}

TEST_F(TableDriver, AFullScreenPausesAndLosesNoRow) {
    Tabulate(Home_Moon_Calc);
    EXPECT_EQ(Row(24), "    [Space] Continue with Pause ... [S] Continuous Scroll ... [Esc] Menu");
    EXPECT_EQ(front.tones, std::vector<HeardTone>({{800, 50ms}}));
    Press("x+\r", ExtendedKey(ScanCode::Delete));  // the scan code of Delete is an 'S'
    EXPECT_TRUE(Shows(6, 22, "0730"));
    Press(SpaceKey);
    EXPECT_TRUE(Shows(7, 3, "UTC Wednesday"));
    EXPECT_TRUE(Shows(6, 7, "0800"));
    EXPECT_TRUE(Shows(5, 24, "Completed ... ", LightRed));
    EXPECT_EQ(front.tones.size(), 2U);

    Tabulate(Home_Moon_Calc);
    Press(EscapeKey);
    EXPECT_TRUE(front.Ended());
    EXPECT_EQ(Screen(), std::string(kRows, '\n'));
}

TEST_F(TableDriver, ABlankRowClosesAPassAndCanFillTheScreen) {
    setup.DT = 45;  // fifteen rows from 0030 to 1100
    Tabulate(Home_Moon_Calc, {1, 2, 6, 6, 30, 1994});
    EXPECT_TRUE(Shows(6, 21, "1100"));
    EXPECT_TRUE(Shows(5, 22, "║    │"));
    EXPECT_TRUE(Shows(11, 3, "Wednesday"));
    Press(SpaceKey);
    EXPECT_TRUE(Shows(11, 3, "Thursday"));
    EXPECT_TRUE(Shows(6, 7, "0030"));
}

TEST_F(TableDriver, WhilePrintingOnlyTheMoonTableSeparatesItsPasses) {
    setup.DT = 240;
    Tabulate(Home_Sun_Calc, {1, 2, 6, 6, 0, 1994});
    EXPECT_EQ(Text(7, 11, 4) + Text(7, 12, 4) + Text(7, 13, 4), "1600    0400");
    UseA4();
    Tabulate(Home_Sun_Calc, {1, 2, 6, 6, 0, 1994});
    EXPECT_EQ(Text(7, 11, 4) + Text(7, 12, 4), "16000400");
    Tabulate(Home_Moon_Calc, {1, 2, 6, 6, 0, 1994});
    EXPECT_TRUE(Shows(5, 10, "║    │"));
    // The top margin is at 0, the heading at 1 to 6 and the rows 0000, 0400 and 0800 at 7 to 9.
    EXPECT_EQ(Printed().at(10), " ");
    EXPECT_EQ(Printed().at(11), "");
}

TEST_F(TableDriver, ContinuousScrollingLastsUntilAMoonTableEnds) {
    Tabulate(Home_Noise_Calc);
    Press("s");
    // Each turn checks the table begun before it, so the moon table, the last one begun, is
    // checked after the loop.
    for (const Table table : {Home_Sun_Calc, Home_Moon_Calc}) {
        EXPECT_TRUE(Shows("Completed"));
        Press(EscapeKey);
        Tabulate(table);
    }
    EXPECT_TRUE(Shows("Completed"));
    Press(EscapeKey);
    Tabulate(Home_Noise_Calc);
    EXPECT_TRUE(Shows("[Space]"));
}

TEST_F(TableDriver, PlusAndMinusWalkDayByDayAcrossTheEndOfAYear) {
    setup.DT = 1440;
    Tabulate(Home_Sun_Calc, {1, 1, 1, 1, 1200, 2000});
    const std::string new_years_day = Row(8);
    Tabulate(Home_Sun_Calc, {31, 31, 12, 12, 1200, 1999});
    Press("x +");
    EXPECT_TRUE(Shows("Saturday   1/ 1/2000"));
    EXPECT_EQ(Row(9), new_years_day);
    Press("-");
    EXPECT_TRUE(Shows("Friday    31/12/1999"));
    EXPECT_EQ(Row(10), Row(8));
    Press("-");
    EXPECT_TRUE(Shows("Thursday  30/12/1999"));
    Press(EscapeKey);
    EXPECT_TRUE(front.Ended());
    // Walking back to 30 December did not touch the remembered range: the form offers the dates as
    // first given.
    Open(Home_Moon_Calc);
    EXPECT_TRUE(Shows("Start Day 31 End Day 31 Start Month 12"));
}

}  // namespace
}  // namespace zuv::test
