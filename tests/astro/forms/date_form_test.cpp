/*
 * Drives the form that asks for a range of dates, and checks its screen, the range it returns and
 * the bells it rings. Open hands the form the range of the previous run and stores the new one in
 * the same place, so a test can chain runs, or reset the range to have the clock's date offered.
 * Home starts the editing, and passing the last field ends the form with the range accepted.
 */
#include "astro/forms/date_form.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using namespace planner;

class DateForm : public MachineTest {
protected:
    void Open() {
        Start([this] { range = Day_Data(setup, dx, range, [this] { setup.PP = Paper::A4; }); });
    }

    filedata setup{.home = {"XX1XX", "Hometown", 1, {45, 30, 0, 'N', 10, 15, 0, 'E'}}};
    std::optional<Station> dx;
    std::optional<DateRange> range;
};

TEST_F(DateForm, OffersTodayAndShowsTheStationsAndThePrinter) {
    SetClock({2005, 3, 5, 12});
    dx = Station{"YY2YY", "Dxtown", -5, {42, 21, 0, 'N', 71, 4, 0, 'W'}};
    Open();
    EXPECT_EQ(Screen(), R"(

         ╔═══════════════════ SELECTED LOCATIONS ════════════════════╗
         ║                                                           ║
         ║  Home Station .. XX1XX      DX Station .. YY2YY           ║
         ║                                                           ║
         ║  45 30 0 N  10 15 0 E       42 21 0 N  71 4 0 W           ║
         ║                                                           ║
         ╚═══════════════════════════════════════════════════════════╝


                         Note.. Date and Times are UTC


╔════════════════════════════════ DATE INPUT ══════════════════════════════════╗
║                                                                              ║
║ Start Day  5 End Day  5 Start Month  3 End Month  3 UTC Start 0000 Year 2005 ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝

                           ┌─────────────────────────┐
                           │ [F10] Printer ..     Off│
                           └─────────────────────────┘

       [CR] Compute this Date        [Home] Change           [Esc] Menu
)");
    Press("x", F10);
    EXPECT_TRUE(Shows(47, 22, "  A4 On", LightRed));
    Press(CarriageReturn);
    // The start is 0000 although the clock says noon: only the date comes from the clock.
    EXPECT_EQ(range, (DateRange{5, 5, 3, 3, 0, 2005}));
}

TEST_F(DateForm, OffersTheLastRangeAgainAndEscAbandonsIt) {
    Open();
    EXPECT_TRUE(Shows(40, 5, "DX Station .. ..Nil"));
    // Two digits fill a field without Return, while a single one needs it. The end day 2 may be
    // less than the start day 7 because the end month is later.
    Press(HomeKey, "07", "2\r", "11", "12", "0945", "26");
    Open();
    EXPECT_TRUE(
        Shows("Start Day  7 End Day  2 Start Month 11 End Month 12 UTC Start 0945 Year 2026"));
    // Within a field Esc keeps the value and moves on as Return does, so these six keys pass all
    // six fields unchanged. Before Home is pressed, Esc abandons the form instead.
    Press(HomeKey, "\r\x1B\r\x1B\r\r");
    ASSERT_EQ(range, (DateRange{7, 2, 11, 12, 945, 2026}));
    // The start 945 stands for 09:45, which is minute 585 of the day.
    EXPECT_EQ(range->StartMinute(), 9 * 60 + 45);
    Open();
    Press(EscapeKey);
    EXPECT_EQ(range, std::nullopt);
}

TEST_F(DateForm, EditsFieldByFieldAndRingsAtWhatItRefuses) {
    // In 3200311302, 32 is refused as a start day and 13 as a month, each with one bell, and the
    // two digits that follow are taken instead. The Returns then keep 6, 1200 and 1994.
    const struct {
        std::string_view keys;
        DateRange accepted;
        int bells;
    } cases[] = {
        {"\r\r\r\r\r80", {1, 1, 6, 6, 1200, 1980}, 0},
        {"\r\r\r\r\r79", {1, 1, 6, 6, 1200, 2079}, 0},
        {"\r\r\r\r\r-500", {1, 1, 6, 6, 1200, 2000}, 1},
        {"3200311302\r\r\r", {0, 31, 2, 6, 1200, 1994}, 2},
        // An end day before the start day is asked for again, with both months.
        {"05030303"
         "09\r\r\r\r",
         {5, 9, 3, 3, 1200, 1994},
         1},
        // An end month before the start month: only the months.
        {"05030302"
         "01\r\r\r",
         {5, 3, 1, 2, 1200, 1994},
         1},
        {"\r\r\r\r"
         "\b3"
         "1\r\b"
         "29"
         "6\r5"
         "9\r",
         {1, 1, 6, 6, 2959, 1994},
         5},
        {"\r\r\r\r"
         "063\r\r",
         {1, 1, 6, 6, 1200, 1994},
         0},
    };
    for (const auto& [keys, accepted, bells] : cases) {
        SCOPED_TRACE(::testing::PrintToString(keys));
        range = DateRange{1, 1, 6, 6, 1200, 1994};
        // The cases share one front, so its count would otherwise run on from case to case.
        front.bells = 0;
        Open();
        Press(HomeKey, keys);
        EXPECT_TRUE(front.Ended());
        EXPECT_EQ(range, accepted);
        EXPECT_EQ(front.bells, bells);
    }
}

TEST_F(DateForm, KeepsAllFourDigitsOfTheClocksYear) {
    // Typed as two digits, 80 means 1980, so a clock year cut to two digits would bring 2085 back
    // as 1985.
    for (const int year : {2005, 2085}) {
        SetClock({year, 3, 5});
        range.reset();
        Open();
        Press(HomeKey, "\r\r\r\r\r");
        EXPECT_TRUE(Shows(70, 17, "Year " + std::to_string(year)));
        Press(CarriageReturn);
        EXPECT_EQ(range.value_or(DateRange{}).YR, year);
    }
}

}  // namespace
}  // namespace zuv::test
