#include <gmock/gmock.h>

#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

using ::testing::HasSubstr;

struct Interdig : ::testing::Test {
    Interdig() { CopyStarterFiles(); }

    /// `enter` is what the program's driver calls that key.
    template <class Program>
    static void DesignDrawAndPrint(const std::string& enter) {
        const Program program("interdig");
        ASSERT_TRUE(program.Shows("Centre Frequency"));
        for (const char* answer : {"435", "8", "404", "12", "30"}) {
            program.Type(answer);
            program.Press(enter);
        }
        ASSERT_TRUE(program.Shows("Another Design"));
        EXPECT_TRUE(program.Shows("│   ┌ Input ─────████        ████        ████"));
        EXPECT_TRUE(program.Shows("21.0 mm   40.0 mm    44.2 mm      40.0 mm    21.0 mm"));
        EXPECT_TRUE(program.Shows("Design is VALID for Parameters Given"));

        program.Press("p Escape");
        EXPECT_EQ(program.ExitStatus(), 0);
        const std::string paper = Slurp("LPT1");
        EXPECT_THAT(paper, HasSubstr("\r\nInput/Output Tap (50 ohms) = 18.3 mm\r\n"));
        EXPECT_THAT(paper, ::testing::EndsWith("-----\r\n"));
    }

    ScratchDirectory directory;
};

TEST_F(Interdig, DesignsDrawsAndPrintsInATerminal) { DesignDrawAndPrint<TerminalProgram>("Enter"); }

TEST_F(Interdig, DesignsDrawsAndPrintsInAWindow) { DesignDrawAndPrint<WindowProgram>("Return"); }

}  // namespace
}  // namespace zuv::test
