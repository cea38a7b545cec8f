// Switching the printer on, its pages, and its failures.

#include <fcntl.h>
#include <sys/stat.h>

#include "tests/planner/tables/table_test.h"

namespace zuv::test {
namespace {

using namespace planner;

class TablePrinting : public TableTest {
protected:
    /// The printout as runs of lines: "T" for text, "e" for empty, "b" for a single blank.
    static std::string Runs() {
        std::string kinds;
        for (const std::string& line : Printed()) {
            kinds += line.empty() ? 'e' : line == " " ? 'b' : 'T';
        }
        std::string runs;
        for (std::size_t at = 0; at < kinds.size();) {
            const std::size_t end = std::min(kinds.find_first_not_of(kinds[at], at), kinds.size());
            runs += std::to_string(end - at) + kinds[at] + ' ';
            at = end;
        }
        return runs;
    }
};

TEST_F(TablePrinting, F10StepsThroughThePapersAndTestsThePrinterForEach) {
    memory.user_page = {50, 3, 4};
    Open(Home_Moon_Calc);
    const std::pair<std::string_view, PageLayout> papers[] = {{" 11\" On", {68, 1, 5}},
                                                              {"  A4 On", {70, 1, 1}},
                                                              {"User On", {50, 3, 4}},
                                                              {"    Off", {50, 3, 4}}};
    for (const auto& [state, page] : papers) {
        Press(F10);
        EXPECT_TRUE(Shows(47, 22, state));
        EXPECT_EQ(setup.page, page);
    }
    Press(CarriageReturn);
    EXPECT_EQ(Slurp("LPT1"), std::string(3, '\0'));
}

TEST_F(TablePrinting, AnAbsentPrinterIsAskedForAndSwitchedOff) {
    UseA4();
    Open(Home_Moon_Calc);
    std::filesystem::remove("LPT1");
    TypeAhead(F10);
    Pass(3900ms);
    EXPECT_TRUE(Shows(29, 22, "    Turn Printer On!!    ", LightRed));
    Pass(200ms);
    EXPECT_TRUE(Shows(28, 22, "│ [F10] Printer ..     Off│"));

    UseA4();
    TypeAhead(CarriageReturn);
    Pass(1s);
    EXPECT_TRUE(Shows("Turn Printer On!!"));
    Settle();
    EXPECT_TRUE(Shows("[Space]"));
    EXPECT_EQ(setup.PP, Paper::Off);
}

TEST_F(TablePrinting, WhenThePrinterFailsTheTableGoesOnUnharmedOnTheScreen) {
    setup.DT = 240;
    Tabulate(Home_Moon_Calc);
    Press("+");
    const std::string unprinted = Screen();

    UseA4();
    Open(Home_Moon_Calc);
    std::filesystem::remove("LPT1");
    ASSERT_EQ(mkfifo("LPT1", 0600), 0);
    FileDescriptor printer(open("LPT1", O_RDONLY | O_NONBLOCK));
    Press(CarriageReturn);
    ASSERT_EQ(setup.PP, Paper::A4);
    printer = FileDescriptor();
    TypeAhead("+");
    Pass(1s);
    EXPECT_TRUE(Shows("Turn Printer On!!"));
    Settle();
    EXPECT_EQ(Screen(), unprinted);
    EXPECT_EQ(setup.PP, Paper::Off);
}

TEST_F(TablePrinting, PagesBreakAndFeedAsThePaperDemands) {
    const struct {
        Table table;
        PageLayout page;
        int interval;
        DateRange range;
        std::string_view runs;
    } cases[] = {
        // The Moon table fills the paper: 6 lines of heading, then 69 rows and a separator.
        {Home_Moon_Calc, {70, 1, 1}, 10, {1, 1, 6, 6, 0, 1994}, "1e 67T 3e 8T 61b "},
        {Home_Moon_Calc, {68, 1, 5}, 10, {1, 1, 6, 6, 0, 1994}, "1e 61T 7e 14T 49b "},
        // A day without rows has its page too.
        {Home_Moon_Calc, {70, 1, 1}, 1440, {1, 2, 6, 6, 1800, 1994}, "1e 6T 64e 6T 63b "},
        // The other tables end a page after 63 lines: 10 of heading, then 72 rows.
        {Home_Noise_Calc, {70, 1, 1}, 20, {1, 1, 6, 6, 0, 1994}, "1e 63T 3b 19T 50b "},
        {Home_Noise_Calc, {68, 1, 5}, 20, {1, 1, 6, 6, 0, 1994}, "1e 61T 7e 21T 42b "},
        // Margins that leave no room, negative ones, and those of a damaged file.
        {Home_Noise_Calc, {5, 3, 3}, 720, {1, 1, 6, 6, 0, 1994}, "3e 10T 7e 1T 7e 1T 1b "},
        {Home_Noise_Calc, {-9, -9, -9}, 720, {1, 1, 6, 6, 0, 1994}, "12T "},
        {Home_Noise_Calc, {32767, 32767, -32768}, 720, {1, 1, 6, 6, 0, 1994}, "255e 12T 498b "},
    };
    UseA4();
    for (const auto& [table, page, interval, range, runs] : cases) {
        setup.page = page;
        setup.DT = interval;
        Tabulate(table, range);
        EXPECT_TRUE(Shows("Completed"));
        EXPECT_EQ(Runs(), runs);
    }
}

}  // namespace
}  // namespace zuv::test
