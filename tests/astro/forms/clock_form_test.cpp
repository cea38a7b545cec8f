/*
 * Drives the form that adjusts the running clock by key presses, and checks the line it draws and
 * the time the clock then tells. The form opens on the hour, so the tests count arrows from there
 * to reach another field.
 */
#include "astro/forms/clock_form.h"

#include "console/clock_line.h"
#include "console/write.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

class ClockFormTest : public MachineTest {
protected:
    void OpenAt(const DateTime& time) {
        machine.clock_offset = {};
        SetClock(time);
        Start([] { TimeAdjust(White, Red); });
    }
};

TEST_F(ClockFormTest, TheArrowsGoRoundTheFieldsOfARunningClock) {
    OpenAt({1994, 9, 30, 23, 59, 59});
    EXPECT_TRUE(Shows(27, 24, "2359:59 30 September 1994"));
    Pass(1010ms);
    EXPECT_EQ(Row(24), Blanks(27) + "0000:00 01 October 1994");

    // The line begins in column 28, so the colon at 32 puts the seconds at 33, and the seven
    // letters of October put the year at 47.
    const std::pair<int, std::string> fields[] = {{28, "00"}, {30, "00"},      {33, "00"},
                                                  {36, "01"}, {39, "October"}, {47, "1994"}};
    for (const auto& [x, text] : fields) {
        EXPECT_TRUE(Shows(x, 24, text, White, Red));
        Press(RightArrow, UpArrow, "M\r");  // the scan code of the right arrow is the code of 'M'
        EXPECT_TRUE(Shows(x, 24, text, Yellow));
    }
    EXPECT_TRUE(Shows(28, 24, "00", White, Red));
    Press(LeftArrow, EscapeKey);
    EXPECT_TRUE(front.Ended());
    EXPECT_TRUE(Shows(47, 24, "1994", White, Red));
}

TEST_F(ClockFormTest, StepsWrapAndImpossibleDatesAreRefused) {
    enum Field { Hour, Minute, Second, Day, Month, Year };
    // An hour that wraps takes the day with it: 23 plus 1 on 5 March gives 0 on 6 March, but on
    // the 31st the day stays, as there is no 32 March. A minute or second wraps alone, and 30
    // March does not step back to 30 February.
    const struct {
        DateTime from;
        Field field;
        std::string keys;
        std::string line;
    } cases[] = {
        {{1994, 3, 5, 23, 15, 7}, Hour, "+", "0015:07 06 March 1994"},
        {{1994, 3, 5, 0, 15, 7}, Hour, "-", "2315:07 04 March 1994"},
        {{1994, 3, 31, 23, 15, 7}, Hour, "+", "0015:07 31 March 1994"},
        {{1994, 3, 5, 8, 0, 7}, Minute, "-", "0859:07 05 March 1994"},
        {{1994, 3, 5, 8, 15, 58}, Second, "++", "0815:00 05 March 1994"},
        {{1996, 2, 28, 8, 15, 7}, Day, "++", "0815:07 29 February 1996"},
        {{1994, 3, 1, 8, 15, 7}, Day, "-", "0815:07 01 March 1994"},
        {{1994, 12, 5, 8, 15, 7}, Month, "+", "0815:07 05 January 1994"},
        {{1994, 1, 5, 8, 15, 7}, Month, "-", "0815:07 05 December 1994"},
        {{1994, 3, 30, 8, 15, 7}, Month, "-", "0815:07 30 March 1994"},
        {{1981, 3, 5, 8, 15, 7}, Year, "--", "0815:07 05 March 1980"},
    };
    for (const auto& [from, field, keys, line] : cases) {
        OpenAt(from);
        // Field lists the fields in their order on the line, so its value is the number of arrows
        // needed.
        for (int i = Hour; i < field; ++i) {
            Press(RightArrow);
        }
        Press(keys);
        EXPECT_TRUE(Shows(line)) << line;
        EXPECT_EQ(ClockLineFor(Now()).text, line);
    }
}

TEST_F(ClockFormTest, SettingTheDateLosesNoTime) {
    OpenAt({1994, 3, 5, 8, 15, 7});
    Pass(900ms);
    Press(LeftArrow, "+");
    // The 90 hundredths gone since the clock was set must survive the change of year.
    EXPECT_EQ(Now(), (DateTime{1995, 3, 5, 8, 15, 7, 90}));
}

}  // namespace
}  // namespace zuv::test
