// What the programs say on standard error, which their screens cannot: why a device or a data
// file fails them.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

struct Causes : ::testing::Test {
    ScratchDirectory directory;
};

TEST_F(Causes, AComPortThatIsMissingOrLeadsNowhereIsNamedOncePerStart) {
    CopyStarterFiles();
    const std::string folder = fs::current_path();
    struct Case {
        const char* link;  ///< where COM1 leads, or nothing for no COM1 at all
        std::string line;
    };
    const Case cases[] = {
        {"gone/ttyUSB0", "ZUVQuor: COM1 -> gone/ttyUSB0: No such file or directory\n"},
        {nullptr, "ZUVQuor: COM1 is missing (looked for in " + folder +
                      "): link the serial adapter with ln -s /dev/serial/by-id/NAME COM1\n"},
    };
    for (const Case& c : cases) {
        fs::remove("COM1");
        if (c.link != nullptr) fs::create_symlink(c.link, "COM1");
        const TerminalProgram program("ZUVQuor");
        ASSERT_TRUE(program.Shows("Tracking Modes"));
        EXPECT_TRUE(Eventually([&] { return program.Errors() == c.line; })) << program.Errors();

        // A tracking screen opens the port afresh.
        program.Press("Enter Down Enter");
        ASSERT_TRUE(program.Shows("Manual Track"));
        program.Press("Escape");
        ASSERT_TRUE(program.Shows("Tracking Modes"));
        EXPECT_EQ(program.Errors(), c.line);
    }
}

/// Targets for a link that would steer the terminal if they reached it as they are, and how the
/// tracker's cause must write them.
struct Steering {
    const char* target;
    const char* shown;
};

constexpr Steering kSteering[] = {
    {"\033]2;forged title\a\033[2J\033[31mred", "\\033]2;forged title\\a\\033[2J\\033[31mred"},
    {"gone\nZUVQuor: the antenna is parked", "gone\\nZUVQuor: the antenna is parked"},
};

/// The tracker's warning of a port that it could not open.
constexpr const char* kNoPort = "is not available on this computer";

std::string CauseOf(const Steering& link) {
    return std::string("ZUVQuor: COM1 -> ") + link.shown + ": No such file or directory";
}

TEST_F(Causes, ALinkThatWouldSteerTheTerminalIsNamedOnALineOfPlainText) {
    CopyStarterFiles();
    for (const Steering& link : kSteering) {
        fs::remove("COM1");
        fs::create_symlink(link.target, "COM1");
        const TerminalProgram program("ZUVQuor");
        // The port is tried before its warning, and not again until a tracking screen.
        ASSERT_TRUE(program.Shows(kNoPort));
        EXPECT_EQ(program.Errors(), CauseOf(link) + "\n");
    }
}

TEST_F(Causes, ALinkThatWouldSteerTheTerminalLeavesItsTitleAndContentsAlone) {
    CopyStarterFiles();
    for (const Steering& link : kSteering) {
        fs::remove("COM1");
        fs::create_symlink(link.target, "COM1");
        const TerminalProgram program("ZUVQuor", "", ErrorsGo::ToThePane);
        const std::string title = program.Tmux("display -p '#{pane_title}'");
        ASSERT_TRUE(program.Shows(kNoPort));
        program.Press("C-c");
        EXPECT_EQ(program.ExitStatus(), 128 + SIGINT);
        // Joined, as a line longer than the pane is wrapped.
        EXPECT_TRUE(Eventually([&] {
            return program.Tmux("capture-pane -p -J").find(CauseOf(link)) != std::string::npos;
        })) << "cleared or forged:\n"
            << program.Tmux("capture-pane -p -J");
        EXPECT_EQ(program.Tmux("display -p '#{pane_title}'"), title);
        EXPECT_THAT(program.Tmux("capture-pane -p -e"),
                    ::testing::Not(::testing::HasSubstr("\033[")))
            << "no colour";
    }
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

/// What the planner says in a folder without data files, which it names as `folder`.
std::string CausesOfAnEmptyFolder(const std::string& folder) {
    return "ZUV: File ZUV0.DAT not found on Disk !! (looked for in " + folder +
           ")\nZUV: " + folder +
           " holds none of the data files: start in a copy of the starter files, which are in " +
           fs::canonical(ZUV_STARTER_DIR).string() + "\n";
}

TEST_F(Causes, AFolderWithoutDataFilesIsNamedWithTheStarterFiles) {
    const std::string folder = fs::current_path();
    const TerminalProgram program("ZUV");
    EXPECT_EQ(program.ExitStatus(), 1);
    EXPECT_EQ(program.Errors(), CausesOfAnEmptyFolder(folder));
}

TEST_F(Causes, AFolderThatWouldSteerTheTerminalIsNamedInPlainText) {
    const std::string parent = fs::current_path();
    fs::create_directory("\033[31mred\nZUV: forged");
    fs::current_path("\033[31mred\nZUV: forged");
    const std::string folder = parent + "/\\033[31mred\\nZUV: forged";
    const TerminalProgram program("ZUV");
    EXPECT_EQ(program.ExitStatus(), 1);
    EXPECT_EQ(program.Errors(), CausesOfAnEmptyFolder(folder));
}

}  // namespace
}  // namespace zuv::test
