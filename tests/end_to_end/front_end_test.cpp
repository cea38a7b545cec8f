// The terminal and the window, tried through the smallest of the programs.

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/code_page.h"
#include "tests/support/program_on_pty.h"
#include "tests/support/real_planner.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/screen_costs.h"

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

TEST_F(FrontEnds, AProgramWhoseInputIsNoTerminalSaysSoAndLeavesTheTerminalAlone) {
    CopyStarterFiles();
    // A redirection may stand anywhere in a simple command, among the settings too.
    for (const char* name : {"interdig", "ZUV"}) {
        const TerminalProgram program(name, "</dev/null");
        EXPECT_EQ(program.ExitStatus(), 1) << name;
        EXPECT_EQ(
            program.Errors(),
            std::string(name) + ": standard input is not a terminal, so no key can be read\n");
        EXPECT_TRUE(program.TerminalIsRestored()) << name;
    }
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
/// margin until the next character comes, and two clear the screen by resetting the terminal.
const char* const kDescriptions[] = {"putty", "putty-256color", "vt100",  "vt220",
                                     "linux", "xterm-mono",     "screen", "rxvt",
                                     "ansi",  "cygwin",         "hurd",   "mach-color"};

/// Those with no colours; they are compared in looks with xterm-mono.
bool IsMonochrome(std::string_view terminal) {
    return terminal == "vt100" || terminal == "vt220" || terminal == "xterm-mono";
}

/// How a pane captured with its sequences looks, a line to a row and a word to a cell: a
/// character with its colours and modes as they show, bright as bold, and a blank as no more than
/// what shows behind it. The blank end of a row is left out, since the pane leaves out the cells of
/// it that were erased, whatever their colour.
std::string Looks(const std::string& captured) {
    struct Pen {
        std::string fg = "d";
        std::string bg = "d";
        bool bold = false;
        bool bright = false;  ///< a colour of the sixteen, as bold is with eight
        bool underline = false;
        bool reverse = false;
        bool blink = false;
    } pen;
    std::string looks;
    std::vector<std::string> row;
    const auto colour = [](int code, int base) { return std::to_string(code - base); };
    for (std::size_t at = 0; at < captured.size();) {
        if (captured.compare(at, 2, "\x1B[") == 0) {
            const std::size_t end = captured.find('m', at);
            std::istringstream codes(captured.substr(at + 2, end - at - 2));
            for (std::string code; std::getline(codes, code, ';');) {
                const int n = code.empty() ? 0 : std::stoi(code);
                if (n == 0) pen = {};
                if (n == 1 || n == 22) pen.bold = n == 1;
                if (n == 4 || n == 24) pen.underline = n == 4;
                if (n == 5 || n == 25) pen.blink = n == 5;
                if (n == 7 || n == 27) pen.reverse = n == 7;
                if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
                    pen.fg = colour(n % 60, 30);
                    pen.bright = n >= 90;
                }
                if (n >= 40 && n <= 47) pen.bg = colour(n, 40);
                if (n == 39) {
                    pen.fg = "d";
                    pen.bright = false;
                }
                if (n == 49) pen.bg = "d";
            }
            at = end + 1;
            continue;
        }
        if (captured[at] == '\n') {
            while (!row.empty() && row.back().starts_with('_'))
                row.pop_back();
            for (const std::string& cell : row)
                looks += cell + ' ';
            looks += '\n';
            row.clear();
            ++at;
            continue;
        }
        const std::size_t length = Utf8Length(captured[at]);
        const std::string character = captured.substr(at, length);
        at += length;
        const std::string& front = pen.reverse ? pen.bg : pen.fg;
        const std::string& back = pen.reverse ? pen.fg : pen.bg;
        std::string cell = character == " " ? "_" : character;
        if (character != " ") {
            cell += front;
            if (pen.bold || pen.bright) cell += 'b';
            if (pen.blink) cell += 'k';
            cell += '/';
        }
        cell += back;
        if (pen.underline) cell += 'u';
        row.push_back(cell);
    }
    return looks;
}

std::string TextOf(const TerminalProgram& program) { return program.Screen(); }

std::string LooksOf(const TerminalProgram& program) {
    return Looks(program.Tmux("capture-pane -p -e -N"));
}

/// Whether the cursor shows.
std::string CursorOf(const TerminalProgram& program) {
    return program.Tmux("display -p '#{cursor_flag}'");
}

/// Whether `drawn` comes to show what `like` shows, as `seen` sees them, within a few seconds: a
/// clock may tick between two captures.
::testing::AssertionResult ComesToShow(
    const TerminalProgram& drawn, const TerminalProgram& like,
    const std::function<std::string(const TerminalProgram&)>& seen) {
    std::string expected;
    std::string shown;
    if (Eventually(
            [&] {
                expected = seen(like);
                shown = seen(drawn);
                return shown == expected;
            },
            10s)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ":\n"
                                         << shown << "where the other shows:\n"
                                         << expected;
}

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
        const std::size_t mono = std::ranges::find(terminals, "xterm-mono") - terminals.begin();
        const auto compare = [&](const std::string& where) {
            for (std::size_t i = 1; i < programs.size(); ++i) {
                const TerminalProgram& like = *programs[IsMonochrome(terminals[i]) ? mono : 0];
                EXPECT_TRUE(ComesToShow(*programs[i], *programs[0], TextOf))
                    << tour.program << " under " << terminals[i] << ", " << where;
                EXPECT_TRUE(ComesToShow(*programs[i], like, LooksOf))
                    << tour.program << " under " << terminals[i] << ", " << where << ", in looks";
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

TEST_F(FrontEnds, EachWholeScreenCostsNoMoreThanTheCursesDrawingSent) {
    CopyStarterFiles();
    for (const CursesFigures& before : kCursesFigures) {
        const ScreenBytes bytes = MeasureScreens(before.terminal);
        for (std::size_t screen = 0; screen < kScreens; ++screen) {
            EXPECT_LE(static_cast<double>(bytes[screen]),
                      kCursesAllowance * static_cast<double>(before.bytes[screen]))
                << kScreenNames[screen] << " under " << before.terminal;
        }
    }
}

TEST_F(FrontEnds, WhereNoLookShowsAScreenCostsNoMoreThanTheCursesDrawingSent) {
    // With no look to show, blanks between words are alike whatever their colours, and are
    // written over rather than stepped round with a move.
    CopyStarterFiles();
    const CursesFigures& before =
        *std::ranges::find(kCursesFigures, std::string_view("ansi-mini"), &CursesFigures::terminal);
    const ScreenBytes bytes = MeasureScreens(before.terminal);
    for (std::size_t screen = 0; screen < kScreens; ++screen) {
        EXPECT_LE(bytes[screen], before.bytes[screen]) << kScreenNames[screen];
    }
}

/// Writes `bytes` to the pane's terminal behind the program's back, as a message to all users does.
void WriteBehind(const TerminalProgram& program, const std::string& bytes) {
    std::string terminal = program.Tmux("display -p '#{pane_tty}'");
    terminal.pop_back();
    std::ofstream(terminal) << bytes;
}

TEST_F(FrontEnds, WhatAnotherProgramWritesToTheTerminalDoesNoLastingHarm) {
    CopyStarterFiles();
    // The cursor in the middle of the screen and reverse video left on. With sixteen colours the
    // drawing never needs a plain look of its own.
    const std::string intrusion = "\x1B[12;30H\x1B[7m";
    for (const char* terminal : {"TERM=xterm-256color", "TERM=linux", "TERM=vt100"}) {
        const TerminalProgram intruded("ZUV", terminal);
        const TerminalProgram alone("ZUV", terminal);
        for (const TerminalProgram* program : {&intruded, &alone}) {
            program->Press("Space Space g");
            ASSERT_TRUE(program->Shows("Home Location Change")) << terminal;
        }
        const std::string before = intruded.Screen();
        WriteBehind(intruded, intrusion);
        // The pull-down's clock shows the next second.
        ASSERT_TRUE(Eventually([&] { return intruded.Screen() != before; })) << terminal;
        EXPECT_TRUE(ComesToShow(intruded, alone, TextOf)) << terminal << ", with the clock";
        EXPECT_TRUE(ComesToShow(intruded, alone, LooksOf)) << terminal << ", with the clock";

        for (const TerminalProgram* program : {&intruded, &alone}) {
            program->Press("Enter");
            ASSERT_TRUE(program->Shows("Edit Home Data")) << terminal;
        }
        EXPECT_TRUE(ComesToShow(intruded, alone, LooksOf)) << terminal << ", in the next screen";
    }
}

TEST_F(FrontEnds, AProgramStartedInTheBackgroundWaitsStoppedAndStartsAsInTheForegroundOnFg) {
    CopyStarterFiles();
    const TerminalProgram program("ZUV", "", ErrorsGo::Aside, Job::InTheBackground);
    EXPECT_TRUE(program.IsStopped());
    program.Type("fg");
    program.Press("Enter");
    const TerminalProgram alone("ZUV");
    for (const Step& step : {Step{"", "Version 7:02"}, Step{"Space Space", "Calculations"}}) {
        for (const TerminalProgram* each : {&alone, &program}) {
            each->Press(step.keys);
            ASSERT_TRUE(each->Shows(step.shows));
        }
        EXPECT_TRUE(ComesToShow(program, alone, TextOf)) << step.shows;
        EXPECT_TRUE(ComesToShow(program, alone, LooksOf)) << step.shows << ", in looks";
    }
    program.Press("Escape");
    ASSERT_TRUE(program.Shows("Are you sure"));
    program.Type("y");
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_TRUE(program.TerminalIsRestored());
}

TEST_F(FrontEnds, AProgramInTheBackgroundWithNoShellToBringItBackSaysSoAndEnds) {
    // The kernel drops the stop of an orphaned group; one that ignores its stops has to look.
    for (const Job job : {Job::Orphaned, Job::OrphanedIgnoringStops}) {
        const TerminalProgram program("interdig", "", ErrorsGo::Aside, job);
        EXPECT_EQ(program.ExitStatus(), 1);
        EXPECT_EQ(program.Errors(),
                  "interdig: started in the background, and the shell that could bring it to the "
                  "foreground has gone\n");
    }
}

TEST_F(FrontEnds, AProgramInTheBackgroundThatIgnoresItsStopsWaitsForFg) {
    // Its parent is in its own group, and the shell's child, the group's first, is not.
    const TerminalProgram program("interdig", "", ErrorsGo::Aside,
                                  Job::InTheBackgroundIgnoringStops);
    EXPECT_FALSE(program.ExitStatus(2s));
    EXPECT_FALSE(program.IsStopped());
    program.Type("fg");
    program.Press("Enter");
    ASSERT_TRUE(program.Shows(kFirstPrompt));
    program.Press("C-c");
    EXPECT_EQ(program.ExitStatus(), 128 + SIGINT);
}

/// Whether `program`, back in the foreground, shows what `alone` shows, takes keys as it does and
/// is left by Esc.
void ComesBackWhole(const TerminalProgram& program, const TerminalProgram& alone,
                    const std::string& shell) {
    for (const Step& step : {Step{"", "Calculations"}, Step{"Right", "DX Locations"}}) {
        alone.Press(step.keys);
        program.Press(step.keys);
        EXPECT_TRUE(ComesToShow(program, alone, TextOf)) << shell << ", " << step.shows;
        EXPECT_TRUE(ComesToShow(program, alone, LooksOf)) << shell << ", " << step.shows;
    }
    program.Press("Escape");
    ASSERT_TRUE(program.Shows("Are you sure")) << shell;
    program.Type("y");
    EXPECT_EQ(program.ExitStatus(), 0) << shell;
}

/// Under each shell, stops the planner at its menu from outside, does `meanwhile` while it is
/// stopped, brings it back with fg and sees that it comes back whole.
void StopAndBringBack(
    const std::function<void(const TerminalProgram&, const std::string&)>& meanwhile) {
    CopyStarterFiles();
    const TerminalProgram alone("ZUV");
    alone.Press("Space Space");
    ASSERT_TRUE(alone.Shows("Calculations"));
    for (const char* shell : kShells) {
        const TerminalProgram program("ZUV", "", ErrorsGo::Aside, Job::AtTheShell, shell);
        program.Press("Space Space");
        ASSERT_TRUE(program.Shows("Calculations")) << shell;
        ASSERT_TRUE(program.StopJob()) << program.Screen();
        meanwhile(program, shell);
        program.AtTheShell("fg");
        ComesBackWhole(program, alone, shell);
        alone.Press("Left");
    }
}

TEST_F(FrontEnds, AProgramStoppedFromOutsideTakesItsTerminalBackOnFg) {
    StopAndBringBack([](const TerminalProgram& /*program*/, const std::string& /*shell*/) {});
}

TEST_F(FrontEnds, AProgramStoppedFromOutsideAndPutInTheBackgroundWaitsThereForFg) {
    StopAndBringBack([](const TerminalProgram& program, const std::string& shell) {
        program.Record();
        program.AtTheShell("bg");
        EXPECT_TRUE(Eventually([&] { return program.IsStopped(); })) << shell;
        // Keys typed at the shell are the shell's.
        program.AtTheShell("echo typed at the she''ll");
        EXPECT_TRUE(program.Shows("typed at the shell")) << shell;
        EXPECT_FALSE(program.ExitStatus(1s)) << shell;
        EXPECT_THAT(program.Recorded(), Not(HasSubstr("Calculations"))) << shell;
    });
}

TEST_F(FrontEnds, ASignalToEndThatCameWhileStoppedEndsTheProgramBeforeItDrawsAnything) {
    CopyStarterFiles();
    for (const Job job : {Job::InTheBackground, Job::AtTheShell}) {
        // dash's kill sends the signal alone, as /bin/kill does, and fg then continues the job.
        const TerminalProgram program("ZUV", "", ErrorsGo::Aside, job, "dash");
        if (job == Job::AtTheShell) {
            ASSERT_TRUE(program.Shows("Version 7:02"));
            ASSERT_TRUE(program.StopJob()) << program.Screen();
        }
        program.AtTheShell("kill %1");
        ASSERT_FALSE(program.ExitStatus(1s));
        program.Record();
        program.AtTheShell("fg");
        EXPECT_EQ(program.ExitStatus(), 128 + SIGTERM);
        const std::string sent = program.Recorded();
        EXPECT_THAT(sent, Not(HasSubstr("\x1B[?1049h")));
        EXPECT_THAT(sent, Not(HasSubstr("Version")));
    }
}

/// What another program may write to the terminal between two screens, and leave wrong.
struct Damage {
    std::string name;
    std::string bytes;
};

TEST_F(FrontEnds, EveryWholeScreenPutsRightWhatAnotherProgramLeftWrong) {
    CopyStarterFiles();
    // A line that scrolls the whole screen, as a message to all users does at the bottom row; text
    // inserted, with insert mode left on; and lines scrolled within a region that is left set.
    const Damage scrolled = {"a scrolled line", "\x1B[25;1H\nA message\r\n"};
    const Damage inserted = {"an insertion", "\x1B[4h\x1B[10;5HInserted"};
    const Damage in_region = {"a scroll in a region", "\x1B[5;10r\x1B[10;1H\n\n\n"};
    // Modes that a clear leaves as they are, as a binary file written to the terminal sets them: a
    // scroll region, at whose foot every move down stops; origin mode, which counts the rows of
    // every placing from the region's top; the line-drawing set in place of the letters, as G0 or
    // as G1 shifted out; and the cursor shown.
    const Damage region = {"a scroll region", "\x1B[5;10r"};
    const Damage origin = {"origin mode in a region", "\x1B[5;10r\x1B[?6h"};
    const Damage line_drawing = {"the line-drawing set", "\x1B(0"};
    const Damage shifted_out = {"the line-drawing set shifted out", "\x1B)0\x0E"};
    const Damage cursor = {"the cursor shown", "\x1B[?25h"};
    const Tour planner = {"ZUV",
                          {{"Space Space Enter", "Real Time Track"},
                           {"Down Enter", "DATE INPUT"},
                           {"Escape", "Real Time Track"}}};
    const Tour home = {"ZUV",
                       {{"Space Space g", "Home Location Change"}, {"Enter", "Edit Home Data"}}};
    // The menu bar with nothing below it but its keys, once the Version window has closed.
    const Tour tracker = {"ZUVQuor",
                          {{"", "Tracking Modes"},
                           {"F1", "Version 6:00"},
                           {"Escape", "Auto Track Setup" + std::string(21, '\n') + "[Esc]"}}};
    const Tour interdig = {"interdig", {{"", kFirstPrompt}, {kDesign, "Another Design"}}};
    // Under screen, tmux and ansi, drawing over the planner's whole screens is shorter than
    // clearing first, as it is for interdig's design even under xterm; ansi has no way to end
    // insert mode, and insert mode goes on doing harm after a clear unless it is ended. Each
    // description ends the line-drawing set in its own way, which undoes only its own way of
    // starting it.
    const struct {
        const Tour& tour;
        const char* terminal;
        const Damage& damage;
    } cases[] = {
        {planner, "screen-256color", scrolled},
        {planner, "screen-256color", inserted},
        {planner, "screen-256color", in_region},
        {planner, "tmux-256color", scrolled},
        {planner, "ansi", scrolled},
        {planner, "ansi", in_region},
        {planner, "xterm-256color", inserted},
        {interdig, "xterm-256color", scrolled},
        {tracker, "xterm-256color", region},
        {home, "linux", region},
        {planner, "xterm-256color", origin},
        {planner, "putty", origin},
        {planner, "linux", line_drawing},
        {planner, "vt100", line_drawing},
        {planner, "putty", line_drawing},
        {planner, "xterm-256color", shifted_out},
        {planner, "vt220", shifted_out},
        {planner, "xterm-256color", cursor},
        {planner, "linux", cursor},
    };
    for (const auto& [tour, terminal, damage] : cases) {
        const std::string environment = "TERM=" + std::string(terminal);
        const TerminalProgram intruded(tour.program, environment);
        const TerminalProgram alone(tour.program, environment);
        for (const Step& step : tour.steps) {
            const std::string what = tour.program + " under " + terminal + " showing " +
                                     step.shows + " after " +
                                     (&step == &tour.steps.front() ? "nothing" : damage.name);
            if (&step != &tour.steps.front()) WriteBehind(intruded, damage.bytes);
            intruded.Press(step.keys);
            alone.Press(step.keys);
            ASSERT_TRUE(alone.Shows(step.shows)) << what;
            EXPECT_TRUE(ComesToShow(intruded, alone, TextOf)) << what;
            EXPECT_TRUE(ComesToShow(intruded, alone, LooksOf)) << what << ", in looks";
            EXPECT_TRUE(ComesToShow(intruded, alone, CursorOf)) << what << ", in the cursor";
        }
        if (&tour != &planner) continue;
        // Insert mode does its harm as the pull-down's clock ticks on, so see the next tick too.
        const std::string before = intruded.Screen();
        ASSERT_TRUE(Eventually([&] { return intruded.Screen() != before; })) << terminal;
        EXPECT_TRUE(ComesToShow(intruded, alone, TextOf))
            << terminal << ", " << damage.name << ", after a tick";
    }
}

TEST_F(FrontEnds, ACursorThatTheTerminalCannotHideRestsWhereThePagePutsIt) {
    // On the Calculations pull-down, at the end of the clock line above the keys, after each tick.
    constexpr int kClockRow = 23;  // from 0, as tmux counts
    CopyStarterFiles();
    for (const char* terminal : {"TERM=vt100", "TERM=ansi-mini"}) {
        const TerminalProgram program("ZUV", terminal);
        program.Press("Space Space Enter");
        ASSERT_TRUE(program.Shows("Real Time Track")) << terminal;
        const std::string before = program.Screen();
        std::string after;
        ASSERT_TRUE(Eventually([&] { return (after = program.Screen()) != before; })) << terminal;
        std::istringstream rows(after);
        std::string clock;
        for (int y = 0; y <= kClockRow; ++y) {
            std::getline(rows, clock);
        }
        EXPECT_EQ(program.Tmux("display -p '#{cursor_x},#{cursor_y}'"),
                  std::to_string(clock.size()) + "," + std::to_string(kClockRow) + "\n")
            << terminal << ", after " << clock;
    }
}

TEST_F(FrontEnds, ATerminalTooSmallIsToldSoOnceAndThenSentOnlyWhatChanges) {
    CopyStarterFiles();
    // Six columns short, so that the menu's clock still shows above the notice.
    const ProgramOnPty planner("ZUV", "xterm-256color", kRows, kColumns - 6);
    EXPECT_THAT(planner.Await("7:02"), HasSubstr("Terminal too small"));
    planner.BytesOfScreen(" ", "ZUV.DOC");
    planner.BytesOfScreen(" ", "Calculations");
    planner.BytesOfScreen("g", "Interval");
    const std::string ticks = planner.SentIn(3s);
    EXPECT_THAT(ticks, Not(HasSubstr("Terminal too small")));
    EXPECT_THAT(ticks, ::testing::ContainsRegex("[0-9]"));  // the clock has gone on
}

TEST_F(FrontEnds, ATerminalThatCannotShowAFullScreenIsRefusedWithWhatToDoAndLeftAsItWas) {
    const std::pair<const char*, const char*> cases[] = {
        {"TERM=dumb",
         "interdig: this terminal (see TERM) cannot show a full screen: TERM=dumb names a "
         "terminal that cannot move its cursor. If yours can, put TERM= and its name before the "
         "command, such as TERM=xterm-256color\n"},
        {"env -u TERM",
         "interdig: this terminal (see TERM) cannot show a full screen: TERM is not set. Put TERM= "
         "and your terminal's name before the command, such as TERM=xterm-256color\n"},
        // As a newer terminal is, reached over ssh from a machine that describes it.
        {"TERM=no-such-terminal",
         "interdig: this terminal (see TERM) cannot show a full screen: this machine has no "
         "description of no-such-terminal. Install it (Debian's ncurses-term has many; some "
         "terminals have a package of their own, such as kitty-terminfo), or put "
         "TERM=xterm-256color before the command\n"},
    };
    for (const auto& [terminal, errors] : cases) {
        const TerminalProgram program("interdig", terminal);
        EXPECT_EQ(program.ExitStatus(), 1) << terminal;
        EXPECT_EQ(program.Errors(), errors);
        EXPECT_TRUE(program.TerminalIsRestored()) << terminal;
    }
}

TEST_F(FrontEnds, TheBellIsAToneWhereThereIsAudioAndTheTerminalsWhereThereIsNone) {
    const TerminalProgram mute("interdig");
    mute.Press("Enter");
    EXPECT_TRUE(Eventually([&] { return mute.Tmux("display -p '#{window_bell_flag}'") == "1\n"; }));

    const TerminalProgram heard("interdig", kSoundToFile);
    heard.Press("Enter");
    std::vector<std::int16_t> samples;
    ASSERT_TRUE(Eventually([&] {
        samples = SoundSamples();
        const bool has_ended = !samples.empty() && samples.back() == 0;
        std::erase(samples, 0);
        return has_ended && !samples.empty();
    }));
    int waves = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] > 0) ++waves;
    }
    EXPECT_NEAR(double{kSoundSamplesPerSecond} * waves / static_cast<double>(samples.size()), 900,
                10);
}

TEST_F(FrontEnds, APasteAtAPromptArrivesWholeHoweverLongItIsAndWhetherItIsMarked) {
    // The field ignores the arrows, so that a paste of any length can end in a design. 1,600 of
    // them take more than one read.
    for (const bool marked : {false, true}) {
        for (const int arrows : {14, 1600}) {
            const TerminalProgram program("interdig");
            ASSERT_TRUE(program.Shows(kFirstPrompt));
            std::string paste;
            for (int i = 0; i < arrows; ++i) {
                paste += "\x1B[D";
            }
            program.Paste(paste + "435\r8\r404\r12\r30\r", marked);
            EXPECT_TRUE(program.Shows("21.0 mm   40.0 mm    44.2 mm      40.0 mm    21.0 mm"))
                << arrows << (marked ? " marked" : "");
            EXPECT_EQ(program.Tmux("display -p '#{window_bell_flag}'"), "0\n")
                << arrows << (marked ? " marked" : "");
        }
    }
}

TEST_F(FrontEnds, APasteAtAnyPaceIsTakenWholeByABusyProgram) {
    // Without COM1 the tracker warns for five seconds, and then says for five more that it has
    // no graphics; meanwhile it takes no key, so that each typed one past fifteen rings the bell.
    CopyStarterFiles();
    struct Pace {
        int baud;
        std::vector<std::string> lines;
        Duration between_lines;
    };
    const Pace paces[] = {
        {4800, {std::string(1680, ' ')}, 0s},
        {300, std::vector<std::string>(4, std::string(40, ' ')), 1s},
    };
    for (const Pace& pace : paces) {
        const ProgramOnPty tracker("ZUVQuor");
        tracker.Await("WARNING");
        std::string sent = tracker.Paste(pace.lines, pace.baud, pace.between_lines);
        EXPECT_THAT(sent, Not(HasSubstr("Tracking Modes"))) << pace.baud << " baud";
        sent += tracker.Await("Tracking Modes");
        sent += tracker.SentIn(500ms);
        EXPECT_EQ(std::ranges::count(sent, '\a'), 0) << pace.baud << " baud";
    }
}

TEST_F(FrontEnds, EscTypedWhileAPasteIsOpenGoesAheadOfTheKeysThatWait) {
    // A + pasted while ZUV87 prints a table would add a day to it once it is done, had the Esc
    // after it not gone ahead and dropped it. The paste's end never comes.
    SetUpPrinting(1);
    const RealPlanner planner("ZUV87");
    planner.StartTable('M', "01310112000027");
    ASSERT_TRUE(Eventually([] { return std::filesystem::file_size("LPT1") > 1; }));
    planner.Paste("\x1B[200~+", false);
    planner.Press("Escape");
    ASSERT_TRUE(Eventually([] { return Slurp("LPT1").find("31/12/2027") != std::string::npos; },
                           4 * kPatience));
    EXPECT_TRUE(planner.Shows("Noise Source Position", 4 * kPatience));
    EXPECT_EQ(Slurp("LPT1").find(" 1/ 1/2028"), std::string::npos) << "a day more was printed";
}

TEST_F(FrontEnds, PastesStayMarkedAfterAClearThatResetsTheTerminal) {
    // The Esc in the paste keeps its place and rubs out the 9 before it, with no bell. Were the
    // paste unmarked, the Esc would be taken as typed and drop the 9 with a bell.
    for (const char* terminal : {"TERM=xterm-256color", "TERM=mach-color"}) {
        const TerminalProgram program("interdig", terminal);
        ASSERT_TRUE(program.Shows(kFirstPrompt)) << terminal;
        program.Paste("9\x1B\b435\r8\r404\r12\r30\r");
        EXPECT_TRUE(program.Shows("21.0 mm   40.0 mm    44.2 mm      40.0 mm    21.0 mm"))
            << terminal;
        EXPECT_EQ(program.Tmux("display -p '#{window_bell_flag}'"), "0\n") << terminal;
    }
}

TEST_F(FrontEnds, APasteEndsAtItsEndMarkThoughItsLastBytesBeginASequence) {
    // As the Linux console's F1 to F5 begin, and as Alt with a character of two bytes would. Had
    // the mark's first bytes gone to them, its "201~" would join the next field.
    for (const std::string ending : {"\x1B[[", "\x1B\xC3"}) {
        const TerminalProgram program("interdig");
        ASSERT_TRUE(program.Shows(kFirstPrompt));
        program.Paste("435" + ending);
        program.Press("Enter 8 Enter 404 Enter 12 Enter 30 Enter");
        EXPECT_TRUE(program.Shows("21.0 mm   40.0 mm    44.2 mm      40.0 mm    21.0 mm"))
            << testing::PrintToString(ending);
        EXPECT_EQ(program.Tmux("display -p '#{window_bell_flag}'"), "0\n")
            << testing::PrintToString(ending);
    }
}

TEST_F(FrontEnds, RxvtsShiftedKeysAreKeysAndTakeNothingAfterThem) {
    // Shift-Home, Shift-Delete and Shift-F11; the field ignores what it cannot use.
    const TerminalProgram program("interdig", "TERM=rxvt");
    ASSERT_TRUE(program.Shows(kFirstPrompt));
    program.Paste("\x1B[7$435\r\x1B[3$8\r\x1B[23$404\r12\r30\r", false);
    EXPECT_TRUE(program.Shows("21.0 mm   40.0 mm    44.2 mm      40.0 mm    21.0 mm"));
    EXPECT_EQ(program.Tmux("display -p '#{window_bell_flag}'"), "0\n");
}

TEST_F(FrontEnds, ALongEntryKeepsToItsRow) {
    // 255 characters pasted, which are no number, and the question asked again.
    const TerminalProgram program("interdig");
    ASSERT_TRUE(program.Shows(kFirstPrompt));
    program.Paste(std::string(254, '9') + "a\r");
    ASSERT_TRUE(
        Eventually([&] { return program.Tmux("display -p '#{window_bell_flag}'") == "1\n"; }));
    program.Type("435\r");
    ASSERT_TRUE(program.Shows("Design Bandwidth"));
    std::istringstream rows(program.Screen());
    std::vector<std::string> row(8);
    for (std::string& line : row) {
        std::getline(rows, line);
    }
    EXPECT_EQ(row[2], "Filter Design Centre Frequency (MHz) 435  " + std::string(37, '9'));
    EXPECT_EQ(row[3], "Design Bandwidth      (-3dB in MHz))");
    EXPECT_EQ(row[4] + row[5], "");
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
