/*
 * Starts each program on a pseudo-terminal, steps it from screen to screen and counts the bytes
 * that it sends. The keys lead through the screens in a fixed order, so a change to a program's
 * menus or prompts must be matched here.
 */
#include "tests/support/screen_costs.h"

#include "tests/support/program_on_pty.h"

namespace zuv::test {
namespace {

/// Types `keys` one at a time, each answered before the next, as an operator would; a key that
/// is a sequence goes whole.
void Type(const ProgramOnPty& program, std::string_view keys) {
    // Only the first character decides, so plain keys and an escape sequence need separate calls,
    // as around F3 below.
    const bool whole = keys.starts_with('\x1B');
    for (std::size_t at = 0; at < keys.size(); at += whole ? keys.size() : 1) {
        program.Press(keys.substr(at, whole ? keys.size() : 1));
        // Drains the output until a read brings nothing, so that an answer is not counted towards
        // the next screen.
        while (!program.Read(100ms).empty()) {
        }
    }
}

}  // namespace

ScreenBytes MeasureScreens(const std::string& terminal) {
    ScreenBytes bytes{};
    {
        const ProgramOnPty planner("ZUV", terminal);
        bytes[PlannerFirstTitle] = planner.BytesOfScreen("", "7:02");
        bytes[PlannerSecondTitle] = planner.BytesOfScreen(" ", "ZUV.DOC");
        bytes[PlannerMenu] = planner.BytesOfScreen(" ", "DOS/Menu");
    }
    {
        const ProgramOnPty interdig("interdig", terminal);
        bytes[InterdigFirstScreen] = interdig.BytesOfScreen("", "Frequency");
        Type(interdig, "435\r8\r404\r12\r30");
        bytes[InterdigDesign] = interdig.BytesOfScreen("\r", "Another");
    }
    const ProgramOnPty tracker("ZUVQuor", terminal);
    bytes[TrackerFirstScreen] = tracker.BytesOfScreen("", "Tracking");
    return bytes;
}

double MeasureRealTimeDisplay(const std::string& terminal, int seconds) {
    const ProgramOnPty planner("ZUV", terminal);
    planner.Await("7:02");
    Type(planner, "  \r\r");
    Type(planner, "\x1BOR");  // F3
    Type(planner, "JN58T");
    planner.BytesOfScreen("D", "Spatial");
    // The cast keeps the fraction: 843 bytes in 5 seconds are 168.6.
    return static_cast<double>(planner.BytesIn(seconds * 1s)) / seconds;
}

}  // namespace zuv::test
