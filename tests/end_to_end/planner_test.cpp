// The two editions of the planner, run in a terminal on the starter files.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "astro/setup/planner_setup.h"
#include "console/clock_line.h"
#include "planner/database/member.h"
#include "platform/random.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

using namespace planner;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

struct RealPlanner : ::testing::Test {
    RealPlanner() { CopyStarterFiles(); }

    ScratchDirectory directory;
};

/// On the bar a blank does nothing, so it is no matter if a title has left by itself.
void LeaveTitles(const TerminalProgram& program) {
    program.Type("  ");
    EXPECT_TRUE(program.Shows("General Setup"));
}

/// Esc, and a wait for the program to have read it: the next key must not pass for Alt and a key.
void LeaveBehind(const TerminalProgram& program, const std::string& text) {
    ASSERT_TRUE(program.Shows(text));
    program.Press("Escape");
    ASSERT_TRUE(Eventually([&] { return program.Screen().find(text) == std::string::npos; }));
}

void Quit(const TerminalProgram& program) {
    program.Press("Escape");
    ASSERT_TRUE(program.Shows("Are you sure"));
    program.Type("y");
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_EQ(program.Errors(), "");
    EXPECT_TRUE(program.TerminalIsRestored());
}

/// Types the answers to a form, one after another.
void Answer(const TerminalProgram& program, std::initializer_list<std::string> answers) {
    for (const std::string& answer : answers) {
        program.Type(answer);
    }
}

void SetUpTwoStations(const TerminalProgram& program) {
    program.Type("gh");
    Answer(program, {"N0HOME\r", "1\r", "Munich\r", "480845n", "0113730e", "y"});
    Answer(program, {"c", "60\r", "p"});
    LeaveBehind(program, "11\" On");
    program.Type("da");
    Answer(program, {"n0dx\r", "Boston\r", "-5\r", "422130n", "0710335w"});
}

/// Of 1 June 1994, between the home station and the one added; it returns to the bar.
std::string PrintCommonWindow(const TerminalProgram& program) {
    Spill("LPT1", "");
    Answer(program, {"s", "n0dx\r"});
    LeaveBehind(program, "Home ... N0HOME      DX ... N0DX");
    program.Type("cc");
    program.Press("Home");
    Answer(program, {"01", "01", "06", "06", "0000", "94"});
    LeaveBehind(program, "Completed");
    LeaveBehind(program, "Common ZUV Windows");
    return Slurp("LPT1");
}

TEST_F(RealPlanner, WhatOneEditionSetsUpTheOtherFindsAgain) {
    for (const auto& [first, second] : {std::pair("ZUV", "ZUV87"), std::pair("ZUV87", "ZUV")}) {
        SCOPED_TRACE(first);
        CopyStarterFiles();
        const TerminalProgram setting_up(first);
        LeaveTitles(setting_up);
        SetUpTwoStations(setting_up);
        const std::string printout = PrintCommonWindow(setting_up);
        EXPECT_THAT(printout, AllOf(HasSubstr("N0HOME"), HasSubstr("Munich"), HasSubstr("N0DX"),
                                    HasSubstr("Boston"), HasSubstr("0700"), HasSubstr("0800")));
        setting_up.Type("gs");
        LeaveBehind(setting_up, "Save Set up");
        Quit(setting_up);

        const TerminalProgram next_day(second);
        LeaveTitles(next_day);
        next_day.Type("de");
        LeaveBehind(next_day, "421   N0DX        Boston");
        EXPECT_EQ(PrintCommonWindow(next_day), printout);
        Quit(next_day);
    }
}

TEST_F(RealPlanner, TheFirstRunShowsUtcWhateverTheHostsZone) {
    const TerminalProgram program("ZUV", "TZ=Australia/Adelaide");
    const auto shows_time_in = [&](auto... offsets) {
        const auto now = std::chrono::floor<Duration>(std::chrono::system_clock::now());
        const std::string screen = program.Screen();
        const auto minute = [&](auto offset) {
            return ClockText(ToDateTime(now + offset)).substr(0, sizeof "hhmm");
        };
        return ((screen.find(minute(offsets)) != std::string::npos) || ...);
    };
    LeaveTitles(program);
    program.Type("g");
    EXPECT_TRUE(Eventually([&] { return shows_time_in(0h); })) << program.Screen();
    program.Type("u");
    EXPECT_TRUE(Eventually([&] { return shows_time_in(9h + 30min, 10h + 30min); }))
        << program.Screen();
}

TEST_F(RealPlanner, AMissingOrFaultyFileEndsItWithStatusOneAndAMessage) {
    struct Case {
        std::string file;
        bool missing;
        std::string message;
    };
    const Case cases[] = {
        {"ZUV0.DAT", true, "File ZUV0.DAT not found on Disk !!"},
        {"ZUV0.DAT", false, "File ZUV0.DAT is Faulty !!"},
        {"ZUV1.DAT", true, "File ZUV1.DAT not found on Disk !!"},
        {"ZUV2.DAT", true, "Data File was Not Found !!"},
        {"ZUV2.DAT", false, "Data File is Faulty !"},
    };
    for (const Case& c : cases) {
        CopyStarterFiles();
        if (c.missing) {
            fs::remove(c.file);
        } else {
            fs::resize_file(c.file, 100);
        }
        const TerminalProgram program("ZUV");
        program.Type("  cm");
        EXPECT_EQ(program.ExitStatus(), 1);
        EXPECT_EQ(program.Errors(),
                  "ZUV: " + c.message + " (looked for in " + fs::current_path().string() + ")\n");
        EXPECT_TRUE(program.TerminalIsRestored());
    }
}

/// Has the planner repeat `cycle` in a pull-down as often as its keyboard holds, and kills it
/// soon after it starts to save `file`.
void KillWhileSaving(const std::string& menu, const std::string& cycle, std::string_view file,
                     Random& random) {
    constexpr std::size_t kKeyboardHolds = 15;
    std::string keys = menu;
    while (keys.size() + cycle.size() <= kKeyboardHolds) {
        keys += cycle;
    }
    const fs::file_time_type long_ago = fs::last_write_time(file) - 1h;
    fs::last_write_time(file, long_ago);

    const TerminalProgram program("ZUV");
    LeaveTitles(program);
    const fs::path beside = "." + std::string(file) + "." + std::to_string(program.Pid()) + ".tmp";
    program.Signal(SIGSTOP);
    program.Type(keys);
    program.Signal(SIGCONT);
    // A save lasts a few milliseconds, which a poll at leisure would miss.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!fs::exists(beside) && fs::last_write_time(file) == long_ago) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "it never saved " << file;
    }
    std::this_thread::sleep_for(random.Below(2000) * 1us);
    program.Signal(SIGKILL);
    ASSERT_EQ(program.ExitStatus(), 128 + SIGKILL);
}

TEST_F(RealPlanner, AKillWhileSavingLeavesTheOldFileOrTheNewOne) {
    const Bytes winter = SlurpBytes(kSetupFile);
    filedata setup = DecodeSetup(winter);
    setup.T = Season::Summer;
    const Bytes summer = EncodeSetup(setup);

    const Bytes main_base = SlurpBytes(kDatabaseFile);
    std::vector<Member> members = DecodeMembers(main_base).value();
    members.push_back({"A", "B"});
    const Bytes one_more = EncodeMembers(members);

    Random random(1);
    for (int round = 0; round < 20; ++round) {
        CopyStarterFiles();
        KillWhileSaving("g", "ls", kSetupFile, random);
        ASSERT_THAT(SlurpBytes(kSetupFile), AnyOf(winter, summer));
        KillWhileSaving("d", "aA\rB\r\r\r\r\rn\r\r\re", kDatabaseFile, random);
        ASSERT_THAT(SlurpBytes(kDatabaseFile), AnyOf(main_base, one_more));
    }

    const TerminalProgram next("ZUV");
    LeaveTitles(next);
    next.Type("gs");
    LeaveBehind(next, "Save Set up");
    Quit(next);
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        left.insert(entry.path().filename());
    }
    std::set<std::string> starter;
    for (const fs::directory_entry& entry : fs::directory_iterator(ZUV_STARTER_DIR)) {
        starter.insert(entry.path().filename());
    }
    EXPECT_EQ(left, starter);
}

}  // namespace
}  // namespace zuv::test
