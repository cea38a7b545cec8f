// The real tracker in a terminal, against the simulated box on a pseudo-terminal.

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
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
        Start();
    }

    /// Starts the tracker, or starts it again, on the Auto Track screen.
    void Start(const std::string& environment = "", Job job = Job::InTheForeground) {
        program.emplace("ZUVQuor", environment, ErrorsGo::Aside, job);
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

TEST_F(RealAutoTrack, AnswersEscWithinAProbeHoweverManyHomesCameBeforeItAtASilentBox) {
    // Heard from a file, the bell for a refused key is told from the warnings' beeps.
    constexpr int kBellHertz = 900;
    ASSERT_NO_FATAL_FAILURE(Start(kSoundToFile));
    box.With([](SimulatedBox& b) { b.replies_left = 0; });
    ASSERT_TRUE(program->Shows(kLinkLost));
    // Each Home probes the box, warns that it failed and draws the screen again.
    const auto start = std::chrono::steady_clock::now();
    program->Press("Home");
    ASSERT_TRUE(program->Shows(kBoxFails));
    ASSERT_TRUE(Eventually([&] { return !program->Shows(kBoxFails, Duration::zero()); }));
    const auto one_home = std::chrono::floor<Duration>(std::chrono::steady_clock::now() - start);

    std::string hundred_homes;
    for (int i = 0; i < 100; ++i) {
        hundred_homes += "\x1B[1~";
    }
    // Held down, the key repeats thirty times a second, while the program is busy with the first;
    // Esc comes a moment after it is let go.
    const auto hold_home = [&] {
        for (int i = 0; i < 100; ++i) {
            program->Press("Home");
            std::this_thread::sleep_for(30ms);
        }
    };
    struct Way {
        const char* how;
        std::function<void()> send_homes;
        Duration bell;  ///< the least that the bell rings for the Homes past fifteen
    };
    const Way ways[] = {
        // A stalled remote link delivers a held key's repeats in one read, which the program
        // keeps whole, as it comes while the program waits for a key.
        {"in one read", [&] { program->Paste(hundred_homes, false); }, 0s},
        {"held down", hold_home, 1s},
        // After the start of a paste whose end never comes, as from a terminal that died in the
        // middle of one, the held key is typed again.
        {"held down after a paste that never ends",
         [&] {
             program->Paste("\x1B[200~", false);
             hold_home();
         },
         1s},
    };
    for (const Way& way : ways) {
        const std::size_t before = SoundSamples().size();
        way.send_homes();
        ASSERT_TRUE(program->Shows(kBoxFails)) << way.how;
        program->Press("Escape");
        // Fifteen Homes would take fifteen probes.
        EXPECT_TRUE(program->Shows("Real Time Track", 3 * one_home + 2s)) << way.how;
        const auto rung = [&] { return ToneIn(SoundSamples(), kBellHertz, before); };
        EXPECT_TRUE(Eventually([&] { return rung() >= way.bell; }, 3s))
            << way.how << ": " << rung().count() << " us of bell";
        program->Press("Enter");
        ASSERT_TRUE(program->Shows(kLinkLost)) << way.how;
    }
}

TEST_F(RealAutoTrack, TakesAMarkedPasteWholeWhereverItLands) {
    // A terminal pastes text, never a key's sequence, so the target's keys are typed and its
    // figures pasted, all in one read.
    const auto target = [](const std::string& az, const std::string& el) {
        return "\x1BOQ\x1B[21~\x1B[200~" + az + "\r" + el + "\r\x1B[201~\x1BOR";  // F2 F10 ... F3
    };
    struct Case {
        const char* where;
        std::string menu_keys;
        std::string keys;
        int az;
        int el;
    };
    const Case cases[] = {
        // The screen polls the keyboard between its exchanges with the box.
        {"on this screen", "", target("172", "15"), 172, 15},
        // From the menu into this screen, which then talks to the box.
        {"at the menu", "Escape", "\r" + target("188", "20"), 188, 20},
    };
    for (const Case& c : cases) {
        if (!c.menu_keys.empty()) {
            program->Press(c.menu_keys);
            ASSERT_TRUE(program->Shows("Real Time Track")) << c.where;
        }
        program->Paste(c.keys, false);
        EXPECT_TRUE(BoxComesTo([&](SimulatedBox& b) {
            return !b.AnyMotorRuns() && std::abs(b.az.position - c.az) < 3 &&
                   std::abs(b.el.position - c.el) < 1;
        })) << c.where
            << "\n"
            << program->Screen();
        EXPECT_EQ(program->Tmux("display -p '#{window_bell_flag}'"), "0\n") << c.where;
    }
}

TEST_F(RealAutoTrack, StoppedFromOutsideTakesItsKeysBackOnFg) {
    Start("", Job::AtTheShell);
    ASSERT_TRUE(StartBothMotors());
    ASSERT_TRUE(program->StopJob()) << program->Screen();
    program->AtTheShell("fg");
    ASSERT_TRUE(program->Shows("Manual Track"));
    program->Press("Escape");
    EXPECT_TRUE(BoxComesTo([](SimulatedBox& b) { return !b.AnyMotorRuns(); }));
    EXPECT_TRUE(program->Shows("Tracking Modes"));
}

TEST_F(RealAutoTrack, StopsTheMotorsWhileItWaitsInTheBackgroundAndSaysThatTheLinkWasLost) {
    Start("", Job::AtTheShell);
    ASSERT_TRUE(StartBothMotors());
    ASSERT_TRUE(program->StopJob()) << program->Screen();
    program->AtTheShell("bg");
    EXPECT_TRUE(HearsBothStops());
    EXPECT_FALSE(box.With([](SimulatedBox& b) { return b.AnyMotorRuns(); }));
    EXPECT_TRUE(Eventually([&] { return program->IsStopped(); }));
    program->AtTheShell("fg");
    ASSERT_TRUE(program->Shows(kLinkLost));
    program->Press("Home");
    EXPECT_TRUE(StartBothMotors()) << program->Screen();
}

TEST_F(RealAutoTrack, ReachesEveryTargetUnderTheLinuxConsoleAndRxvt) {
    // There Shift with F1 onwards sends what is F11 onwards elsewhere.
    struct Case {
        const char* terminal;
        const char* f2;
        const char* shift_f;
        const char* target;
    };
    const Case cases[] = {
        {"TERM=linux", "\x1B[[B", "\x1B[23~", "P1641"},
        {"TERM=rxvt", "\x1B[12~", "\x1B[26~", "P1354"},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Start(c.terminal));
        program->Paste(c.f2, false);
        ASSERT_TRUE(program->Shows("Pulsar")) << c.terminal;
        program->Paste(c.shift_f, false);
        EXPECT_TRUE(Eventually([&] { return !program->Shows("Pulsar", 0s); })) << c.terminal;
        EXPECT_TRUE(program->Shows(c.target)) << c.terminal << "\n" << program->Screen();
    }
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
