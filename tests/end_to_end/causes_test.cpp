// What the programs say on standard error, which their screens cannot: why a device or a data
// file fails them.

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

struct Causes : ::testing::Test {
    ScratchDirectory directory;
};

TEST_F(Causes, AComPortThatLeadsNowhereIsNamedOncePerStart) {
    CopyStarterFiles();
    fs::create_symlink("gone/ttyUSB0", "COM1");
    const TerminalProgram program("ZUVQuor");
    ASSERT_TRUE(program.Shows("Tracking Modes"));
    const std::string line = "ZUVQuor: COM1 -> gone/ttyUSB0: No such file or directory\n";
    EXPECT_TRUE(Eventually([&] { return program.Errors() == line; })) << program.Errors();

    // A tracking screen opens the port afresh.
    program.Press("Enter Down Enter");
    ASSERT_TRUE(program.Shows("Manual Track"));
    program.Press("Escape");
    ASSERT_TRUE(program.Shows("Tracking Modes"));
    EXPECT_EQ(program.Errors(), line);
}

/// Prints a design twice into an LPT1 that is a directory, and leaves.
void PrintTwiceAndQuit(const TerminalProgram& program) {
    ASSERT_TRUE(program.Shows("Centre Frequency"));
    for (const char* answer : {"435", "8", "404", "12", "30"}) {
        program.Type(answer);
        program.Press("Enter");
    }
    ASSERT_TRUE(program.Shows("Another Design"));
    for (int time = 0; time < 2; ++time) {
        program.Press("p");
        ASSERT_TRUE(program.Shows("Turn Printer On!!"));
        ASSERT_TRUE(Eventually([&] { return !program.Shows("Turn Printer On!!", 0s); }));
    }
}

TEST_F(Causes, WaitForTheEndWhenTheyWouldWriteOnTheScreen) {
    fs::create_directory("LPT1");
    const std::string line = "interdig: LPT1: Is a directory";

    const TerminalProgram aside("interdig");
    PrintTwiceAndQuit(aside);
    EXPECT_EQ(aside.Errors(), line + "\n") << "at once, and once only";
    aside.Press("Escape");
    EXPECT_EQ(aside.ExitStatus(), 0);

    const TerminalProgram on_screen("interdig", "", ErrorsGo::ToThePane);
    PrintTwiceAndQuit(on_screen);
    EXPECT_THAT(on_screen.Screen(), ::testing::Not(::testing::HasSubstr(line)));
    on_screen.Press("Escape");
    EXPECT_EQ(on_screen.ExitStatus(), 0);
    EXPECT_TRUE(on_screen.TerminalIsRestored());
    EXPECT_TRUE(on_screen.Shows(line));
}

TEST_F(Causes, AFolderWithoutDataFilesIsNamedWithTheStarterFiles) {
    const std::string folder = fs::current_path();
    const TerminalProgram program("ZUV");
    EXPECT_EQ(program.ExitStatus(), 1);
    EXPECT_EQ(program.Errors(),
              "ZUV: File ZUV0.DAT not found on Disk !! (looked for in " + folder + ")\nZUV: " +
                  folder + " holds none of the data files: start in a copy of the starter files, " +
                  "which are in " + fs::canonical(ZUV_STARTER_DIR).string() + "\n");
}

}  // namespace
}  // namespace zuv::test
