// The time tables of the built planner, in both its editions.

#include <csignal>
#include <filesystem>
#include <sstream>

#include "real/text.h"
#include "tests/support/machine_test.h"
#include "tests/support/real_planner.h"

namespace zuv::test {
namespace {

/// All four tables for three weeks, as `edition` prints them.
std::string PrintedBy(const std::string& edition) {
    SetUpPrinting(20);
    const RealPlanner planner(edition);
    planner.Type("DS");  // DX Locations, Select
    planner.Type("ZS");
    planner.Press("Enter");
    EXPECT_TRUE(planner.Shows("DX ... ZS"));
    planner.Press("Escape");
    for (const char table : {'M', 'C', 'S', 'N'}) {
        planner.StartTable(table, "20100203000028");
        EXPECT_TRUE(planner.Shows("Completed"));
        planner.Press("Escape Escape");
        EXPECT_TRUE(planner.Shows("Calculations"));
        if (::testing::Test::HasFailure()) break;
    }
    return Slurp("LPT1");
}

/// Whether two words are the same, or numbers that are one apart in their last digit.
bool Agree(std::string a, std::string b) {
    if (a == b) return true;
    std::erase(a, '.');
    std::erase(b, '.');
    const std::optional<int> first = ParseWhole(a);
    const std::optional<int> second = ParseWhole(b);
    return first && second && std::abs(*first - *second) <= 1;
}

TEST(RealTables, BothEditionsPrintTheSameRowsToTheLastDigit) {
    const ScratchDirectory directory;
    const std::string plain = PrintedBy("ZUV");
    const std::string wide = PrintedBy("ZUV87");
    for (const char* title : {"MOON LOCATION", "COMMON MOON", "SUN and MOON", "NOISE SOURCES"}) {
        EXPECT_NE(plain.find(title), std::string::npos) << title;
    }
    ASSERT_EQ(plain.size(), wide.size());
    std::istringstream plain_words(plain);
    std::istringstream wide_words(wide);
    for (std::string a, b; plain_words >> a && wide_words >> b;) {
        ASSERT_TRUE(Agree(a, b)) << a << " and " << b << " at byte " << plain_words.tellg();
    }
}

TEST(RealTables, CtrlCEndsAYearLongRun) {
    const ScratchDirectory directory;
    SetUpPrinting(1);
    // The slowest table there is, so that it cannot end before the key arrives.
    const RealPlanner planner("ZUV87");
    planner.StartTable('N', "01310112000027");
    ASSERT_TRUE(Eventually([] { return std::filesystem::file_size("LPT1") > 1; }));
    planner.Press("C-c");
    EXPECT_EQ(planner.ExitStatus(), 128 + SIGINT);
    EXPECT_TRUE(planner.TerminalIsRestored());
    EXPECT_EQ(Slurp("LPT1").find("31/12/2027"), std::string::npos);
}

}  // namespace
}  // namespace zuv::test
