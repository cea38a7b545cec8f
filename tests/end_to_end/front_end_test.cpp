// The terminal and the window, tried through the smallest of the programs.

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>

#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kFirstPrompt = "Centre Frequency";
const std::string kDesign = "435 Enter 8 Enter 404 Enter 12 Enter 30 Enter";

struct FrontEnds : ::testing::Test {
    ScratchDirectory directory;
};

TEST_F(FrontEnds, EveryWayOutLeavesTheTerminalAsItWasFound) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGABRT}) {
        const TerminalProgram program("interdig");
        ASSERT_TRUE(program.Shows(kFirstPrompt));  // before it, keys are type-ahead
        program.Press(kDesign);
        ASSERT_TRUE(program.Shows("Another Design"));
        if (signal == SIGINT) {
            program.Press("C-c");
        } else {
            program.Signal(signal);
        }
        EXPECT_EQ(program.ExitStatus(), 128 + signal);
        EXPECT_TRUE(program.TerminalIsRestored()) << strsignal(signal);
    }
}

TEST_F(FrontEnds, TheEndOfInputEndsTheProgram) {
    const TerminalProgram program("interdig", "</dev/null");
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_TRUE(program.TerminalIsRestored());
}

TEST_F(FrontEnds, WithNeitherATerminalNorADisplayAProgramSaysSo) {
    const TerminalProgram program("interdig", "DISPLAY=nowhere >/dev/null");
    EXPECT_EQ(program.ExitStatus(), 1);
    EXPECT_EQ(program.Errors(), "interdig: there is neither a terminal nor a display to run on\n");
}

TEST_F(FrontEnds, TheTerminalWorksInTheCLocaleAndSaysWhileItIsTooSmall) {
    const TerminalProgram program("interdig", "LC_ALL=C");
    ASSERT_TRUE(program.Shows(kFirstPrompt));
    program.Press("C-s C-z F12 " + kDesign);
    ASSERT_TRUE(program.Shows("Another Design"));
    const std::string whole = program.Screen();
    EXPECT_THAT(whole, HasSubstr("└───┬───┴"));

    program.Tmux("resize-window -x 60 -y 20");
    EXPECT_TRUE(program.Shows("Terminal too small"));
    program.Tmux("resize-window -x 80 -y 25");
    EXPECT_TRUE(program.Shows(whole));
}

TEST_F(FrontEnds, TheTerminalUsesTheColoursThatItHas) {
    const std::pair<const char*, const char*> yellows[] = {
        {"TERM=tmux-256color", "\x1B[93m"}, {"TERM=screen", "\x1B[33m"}, {"TERM=vt100", "\x1B[1m"}};
    for (const auto& [terminal, yellow] : yellows) {
        const TerminalProgram program("interdig", terminal);
        ASSERT_TRUE(program.Shows(kFirstPrompt));
        EXPECT_THAT(program.Tmux("capture-pane -p -e"), HasSubstr(yellow)) << terminal;
    }
}

TEST_F(FrontEnds, TerminalsWhoseDescriptionsGiveNoSizeTakeItFromTheTerminal) {
    for (const char* terminal :
         {"TERM=linux", "TERM=putty", "TERM=putty-256color", "TERM=cygwin"}) {
        const TerminalProgram program("interdig", terminal);
        EXPECT_TRUE(program.Shows(kFirstPrompt)) << terminal;
        EXPECT_THAT(program.Screen(), Not(HasSubstr("too small"))) << terminal;
        EXPECT_EQ(program.Errors(), "") << terminal;
    }
}

/// A screen of a program: the keys that lead to it from the one before, and a text that it shows.
struct Step {
    std::string keys;
    std::string shows;
};

struct Tour {
    std::string program;
    std::vector<Step> steps;
};

/// Descriptions of terminals whose language the pane speaks. Each gives a number of lines of its
/// own (24 for most), or none, and its own ways of moving the cursor and of scrolling; some say
/// that the cursor wraps as soon as it has written the last column, where the pane holds it at the
/// margin until the next character comes.
const char* const kDescriptions[] = {"putty",      "putty-256color", "vt100", "vt220", "linux",
                                     "xterm-mono", "screen",         "rxvt",  "ansi",  "cygwin"};

TEST_F(FrontEnds, EveryDescriptionDrawsEachScreenCellForCellAsXtermDoes) {
    CopyStarterFiles();
    const Tour tours[] = {
        {"interdig", {{"", kFirstPrompt}, {kDesign, "Another Design"}}},
        {"ZUV", {{"", "Version 7:02"}, {"Space Space g", "Home Location Change"}}},
        {"ZUVQuor", {{"", "Tracking Modes"}, {"Enter Enter", "Return to Menu"}}},
    };
    for (const Tour& tour : tours) {
        std::vector<std::string> terminals = {"xterm"};
        terminals.insert(terminals.end(), std::begin(kDescriptions), std::end(kDescriptions));
        std::vector<std::unique_ptr<TerminalProgram>> programs;
        programs.reserve(terminals.size());
        for (const std::string& terminal : terminals) {
            programs.push_back(std::make_unique<TerminalProgram>(tour.program, "TERM=" + terminal));
        }
        const auto compare = [&](const std::string& where) {
            for (std::size_t i = 1; i < programs.size(); ++i) {
                std::string expected;
                std::string drawn;
                // The tracker's clock may tick between two captures.
                EXPECT_TRUE(Eventually(
                    [&] {
                        expected = programs[0]->Screen();
                        drawn = programs[i]->Screen();
                        return drawn == expected;
                    },
                    10s))
                    << tour.program << " under " << terminals[i] << ", " << where << ":\n"
                    << drawn << "where xterm shows:\n"
                    << expected;
            }
        };
        for (const Step& step : tour.steps) {
            for (const auto& program : programs) {
                program->Press(step.keys);
                ASSERT_TRUE(program->Shows(step.shows)) << tour.program;
            }
            compare("at 80 by 25, showing " + step.shows);
        }
        for (const auto& program : programs) {
            program->Tmux("resize-window -x 100 -y 30");
        }
        compare("at 100 by 30");
    }
}

TEST_F(FrontEnds, ATerminalWithoutCursorAddressingIsRefusedAndLeftAsItWas) {
    const TerminalProgram program("interdig", "TERM=dumb");
    EXPECT_EQ(program.ExitStatus(), 1);
    EXPECT_EQ(program.Errors(), "interdig: this terminal (see TERM) cannot show a full screen\n");
    EXPECT_TRUE(program.TerminalIsRestored());
}

TEST_F(FrontEnds, TheBellIsAToneWhereThereIsAudioAndTheTerminalsWhereThereIsNone) {
    const TerminalProgram mute("interdig");
    mute.Press("Enter");
    EXPECT_TRUE(Eventually([&] { return mute.Tmux("display -p '#{window_bell_flag}'") == "1\n"; }));

    const TerminalProgram heard("interdig", "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw");
    heard.Press("Enter");
    std::vector<std::int16_t> samples;
    ASSERT_TRUE(Eventually([&] {
        const std::string bytes = Slurp("sound.raw");
        samples.resize(bytes.size() / 2);
        std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
        const bool has_ended = !samples.empty() && samples.back() == 0;
        std::erase(samples, 0);
        return has_ended && !samples.empty();
    }));
    int waves = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] > 0) ++waves;
    }
    EXPECT_NEAR(48000.0 * waves / static_cast<double>(samples.size()), 900, 10);
}

TEST_F(FrontEnds, APasteAtAPromptArrivesWholeHoweverLongItIs) {
    // The field ignores the arrows, so that a paste of any length can end in a design. 1,600 of
    // them take more than one read.
    for (const int arrows : {14, 1600}) {
        const TerminalProgram program("interdig");
        ASSERT_TRUE(program.Shows(kFirstPrompt));
        std::string paste;
        for (int i = 0; i < arrows; ++i) {
            paste += "\x1B[D";
        }
        Spill("paste", paste + "435\r8\r404\r12\r30\r");
        program.Tmux("load-buffer " + (std::filesystem::current_path() / "paste").string() +
                     " \\; paste-buffer -d");
        EXPECT_TRUE(program.Shows("21.0 mm   40.0 mm    44.2 mm      40.0 mm    21.0 mm"))
            << arrows;
        EXPECT_EQ(program.Tmux("display -p '#{window_bell_flag}'"), "0\n") << arrows;
    }
}

TEST_F(FrontEnds, TheWindowScalesAndEndsOnCtrlC) {
    const WindowProgram program("interdig");
    ASSERT_TRUE(program.Shows(kFirstPrompt));
    program.OnDisplay("xdotool getwindowfocus windowsize --sync 700 500");
    EXPECT_TRUE(Eventually([&] { return !program.Shows(kFirstPrompt, 0s); }));
    program.OnDisplay("xdotool getwindowfocus windowsize --sync 1280 700");
    EXPECT_TRUE(program.Shows(kFirstPrompt));
    program.Press("ctrl+c");
    EXPECT_EQ(program.ExitStatus(), 128 + SIGINT) << program.Errors();
}

}  // namespace
}  // namespace zuv::test
