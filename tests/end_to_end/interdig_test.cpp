/*
 * Runs the interdig program through one filter design, once in a terminal and once in a window.
 * Both tests share the same answers and the same checks of screen and printout, and differ in the
 * name of the enter key and in how the drawing is checked.
 */
#include <gmock/gmock.h>

#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

using ::testing::HasSubstr;

struct Interdig : ::testing::Test {
    Interdig() { CopyStarterFiles(); }

    /// `enter` is what the program's driver calls that key.
    static void Design(const auto& program, const std::string& enter) {
        // Typing starts only once the first question is on the screen.
        ASSERT_TRUE(program.Shows("Centre Frequency"));
        for (const char* answer : {"435", "8", "404", "12", "30"}) {
            program.Type(answer);
            program.Press(enter);
        }
        ASSERT_TRUE(program.Shows("Another Design"));
        EXPECT_TRUE(program.Shows("│   ┌ Input ─────"));
        EXPECT_TRUE(program.Shows("21.0 mm   40.0 mm    44.2 mm      40.0 mm    21.0 mm"));
        EXPECT_TRUE(program.Shows("Design is VALID for Parameters Given"));
    }

    static void PrintAndQuit(const auto& program) {
        program.Press("p Escape");
        // The exit status comes before the printout is read, so the program has finished writing
        // by then.
        EXPECT_EQ(program.ExitStatus(), 0);
        const std::string paper = Slurp("LPT1");
        EXPECT_THAT(paper, HasSubstr("\r\nInput/Output Tap (50 ohms) = 18.3 mm\r\n"));
        EXPECT_THAT(paper, ::testing::EndsWith("-----\r\n"));
    }

    ScratchDirectory directory;
};

TEST_F(Interdig, DesignsDrawsAndPrintsInATerminal) {
    const TerminalProgram program("interdig");
    ASSERT_NO_FATAL_FAILURE(Design(program, "Enter"));
    EXPECT_TRUE(program.Shows("172.4 mm  ████      ████        ████        ████        ████"));
    PrintAndQuit(program);
}

TEST_F(Interdig, DesignsDrawsAndPrintsInAWindow) {
    const WindowProgram program("interdig");
    ASSERT_NO_FATAL_FAILURE(Design(program, "Return"));

    // Read as text, a solid block is a blank; only its colour tells.
    const std::vector<Colour> picture = program.Picture();
    const auto colour_of_cell = [&](int x, int y) {
        // Cells count from 1 and measure 8 x 14 pixels on a page 640 wide; the pixel taken is near
        // the middle. Cell (12, 11) gives x = 92, y = 147, so index 147 * 640 + 92 = 94172.
        return picture.at((y * 14 - 7) * 640 + x * 8 - 4);
    };
    EXPECT_EQ(colour_of_cell(12, 11), Yellow) << "the wall";
    EXPECT_EQ(colour_of_cell(17, 11), Black);
    EXPECT_EQ(colour_of_cell(22, 11), LightRed) << "the first rod";
    PrintAndQuit(program);
}

}  // namespace
}  // namespace zuv::test
