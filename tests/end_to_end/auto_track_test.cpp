// The real tracker in a terminal, against the simulated box on a pseudo-terminal.

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <thread>

#include "tests/support/box_on_pty.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

constexpr const char* kLinkLost = "Interface NOT Connected";
constexpr const char* kBoxFails = "Interface is not working";

class RealAutoTrack : public testing::Test {
protected:
    void SetUp() override {
        const rlimit no_core_files{};
        setrlimit(RLIMIT_CORE, &no_core_files);
        CopyStarterFiles();
        program.emplace("ZUVQuor");
        ASSERT_TRUE(program->Shows("Tracking Modes"));
        program->Press("Enter Down Enter");
        ASSERT_TRUE(program->Shows("Manual Track"));
    }

    template <class Condition>
    bool BoxComesTo(Condition condition) {
        return Eventually([&] { return box.With(condition); });
    }

    /// At the antenna's own speeds they would run for most of a minute.
    bool StartBothMotors() {
        program->Press("Up Right");
        return BoxComesTo([](SimulatedBox& b) { return b.az.motor != 0 && b.el.motor != 0; });
    }

    /// Whether the last two commands that the box hears stop its motors.
    bool HearsBothStops() {
        std::vector<int> heard;
        return BoxComesTo([&](SimulatedBox& b) {
            std::ranges::copy(b.TakeCommands(), std::back_inserter(heard));
            return heard.size() >= 2 && heard.end()[-2] == 0 && heard.back() == 16;
        });
    }

    static SimulatedBox Antenna() {
        SimulatedBox antenna;
        antenna.az.position = 180;
        antenna.el.position = 10;
        return antenna;
    }

    ScratchDirectory directory;
    BoxOnPty box{Antenna()};
    std::optional<TerminalProgram> program;
};

TEST_F(RealAutoTrack, DrivesToATypedTargetAndSurvivesTheLossOfItsBox) {
    program->Press("F2 F10 1 7 2 Enter 1 5 Enter F3");
    ASSERT_TRUE(BoxComesTo([](SimulatedBox& b) {
        return !b.AnyMotorRuns() && std::abs(b.az.position - 172) < 3 &&
               std::abs(b.el.position - 15) < 1;
    })) << program->Screen();

    program->Press("Space");
    ASSERT_TRUE(StartBothMotors());
    box.With([](SimulatedBox& b) { b.replies_left = 0; });
    EXPECT_TRUE(HearsBothStops());
    ASSERT_TRUE(program->Shows(kLinkLost));
    box.With([](SimulatedBox& b) { b.replies_left.reset(); });
    program->Press("Home");
    ASSERT_TRUE(StartBothMotors()) << program->Screen();

    box.Unplug();
    ASSERT_TRUE(program->Shows(kLinkLost));
    box.PlugIn();
    EXPECT_TRUE(box.With([](SimulatedBox& b) { return b.AnyMotorRuns(); }));
    program->Press("Home");
    EXPECT_TRUE(HearsBothStops());
    EXPECT_TRUE(StartBothMotors());
}

/// Whether the full line stays silent or babbles, nothing that comes from it passes for a reply.
class FullLine : public RealAutoTrack, public testing::WithParamInterface<BoxOnPty::Noise> {};

INSTANTIATE_TEST_SUITE_P(RealAutoTrack, FullLine,
                         testing::Values(BoxOnPty::Noise::None, BoxOnPty::Noise::Babble),
                         [](const auto& noise) {
                             return noise.param == BoxOnPty::Noise::None ? "Silent" : "Babbling";
                         });

TEST_P(FullLine, StopsTheMotorsOfABoxWhoseLineWasFullWhenTheStopsWereDue) {
    ASSERT_TRUE(StartBothMotors());
    box.StopReading(GetParam());
    ASSERT_TRUE(program->Shows(kLinkLost));
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(box.With([](SimulatedBox& b) { return b.AnyMotorRuns(); }));

    box.ReadAgain();
    EXPECT_TRUE(HearsBothStops());
    EXPECT_TRUE(BoxComesTo([](SimulatedBox& b) { return !b.AnyMotorRuns(); }));
}

TEST_F(RealAutoTrack, GoesOnAndEndsWhenItsLineNeverDrains) {
    ASSERT_TRUE(StartBothMotors());
    box.StopReading();
    ASSERT_TRUE(program->Shows(kLinkLost));
    program->Press("Escape");
    ASSERT_TRUE(program->Shows("Real Time Track"));
    program->Press("Escape Escape");
    ASSERT_TRUE(program->Shows("Are you sure you wish to quit"));
    program->Press("y");
    EXPECT_EQ(program->ExitStatus(), 0);
    EXPECT_TRUE(program->TerminalIsRestored());
}

TEST_F(RealAutoTrack, KeepsWatchingAfterCtrlZAndCtrlSAndStopsOnCtrlC) {
    ASSERT_TRUE(StartBothMotors());
    program->Press("C-z C-s");
    program->Signal(SIGTSTP);
    box.With([](SimulatedBox& b) { b.el.position = 89; });
    EXPECT_TRUE(BoxComesTo([](SimulatedBox& b) { return !b.AnyMotorRuns(); }));

    program->Press("Down");
    ASSERT_TRUE(program->Shows("Frozen"));
    ASSERT_TRUE(BoxComesTo([](SimulatedBox& b) { return b.el.motor != 0; }));
    program->Press("C-c");
    EXPECT_TRUE(HearsBothStops());
    EXPECT_EQ(program->ExitStatus(), 128 + SIGINT);
}

TEST_F(RealAutoTrack,
       AnswersEscAfterTheFifteenHomesThatTheKeyboardKeepsOfAHammeredHomeAtASilentBox) {
    box.With([](SimulatedBox& b) { b.replies_left = 0; });
    ASSERT_TRUE(program->Shows(kLinkLost));
    // Each Home probes the box, warns that it failed and draws the screen again.
    const auto home_goes_by = [&] {
        return program->Shows(kBoxFails) &&
               Eventually([&] { return !program->Shows(kBoxFails, Duration::zero()); });
    };
    const auto start = std::chrono::steady_clock::now();
    program->Press("Home");
    ASSERT_TRUE(home_goes_by());
    const auto one_home = std::chrono::steady_clock::now() - start;

    // Held down, the key repeats thirty times a second, while the program is busy with the first.
    for (int i = 0; i < 100; ++i) {
        program->Press("Home");
        std::this_thread::sleep_for(30ms);
    }
    // By the second, every Home has been read, and at most fifteen were kept.
    ASSERT_TRUE(home_goes_by());
    ASSERT_TRUE(program->Shows(kBoxFails));
    program->Press("Escape");
    EXPECT_TRUE(
        program->Shows("Real Time Track", std::chrono::floor<Duration>(15 * one_home + 5s)));
}

class SignalInMidMove : public RealAutoTrack, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(RealAutoTrack, SignalInMidMove, testing::Values(SIGTERM, SIGHUP, SIGSEGV));

TEST_P(SignalInMidMove, StopsTheMotors) {
    ASSERT_TRUE(StartBothMotors());
    program->Signal(GetParam());
    EXPECT_TRUE(HearsBothStops());
    EXPECT_EQ(program->ExitStatus(), 128 + GetParam());
}

}  // namespace
}  // namespace zuv::test
