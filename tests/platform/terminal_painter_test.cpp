#include "platform/host/terminal_painter.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/host/terminal_description.h"

// The descriptions only. Its header names every capability as a macro.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace zuv::test {
namespace {

/// The sequences in `bytes` that turn private modes off, each as it is sent.
std::vector<std::string> PrivateModesEnded(const std::string& bytes) {
    std::vector<std::string> endings;
    for (std::size_t at = bytes.find("\x1B[?"); at != std::string::npos;
         at = bytes.find("\x1B[?", at + 1)) {
        const std::size_t end = bytes.find_first_not_of("0123456789;", at + 3);
        if (end != std::string::npos && bytes[end] == 'l') {
            endings.push_back(bytes.substr(at, end + 1 - at));
        }
    }
    return endings;
}

TEST(TerminalPainter, EndsOriginModeWithTheClearWhereTheResetsEndItAndNoOtherModeOfTheirs) {
    // The resets also end modes that change the terminal's width, which clears it, and the modes
    // of the keys; vt100's ends a screen in reverse, and xterm's resets the terminal softly.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"putty", {"\x1B[?6l"}},
        {"rxvt-unicode-256color", {"\x1B[?6l"}},
        {"vt100", {}},
        {"xterm-256color", {}},
    };
    for (const auto& [terminal, ended] : cases) {
        int found = 0;
        ASSERT_EQ(setupterm(terminal, STDOUT_FILENO, &found), OK) << terminal;
        TERMINAL* const description = cur_term;
        TerminalPainter painter;
        painter.Resize(kRows, kColumns);
        const std::string bytes = painter.Painted(TextPage{});
        const std::string before_the_clear = bytes.substr(0, bytes.find(Capability("clear")));
        del_curterm(description);
        EXPECT_EQ(PrivateModesEnded(before_the_clear), ended) << terminal;
    }
}

}  // namespace
}  // namespace zuv::test
