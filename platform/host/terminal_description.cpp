/*
 * Reads the current terminal's terminfo entries, which needs setupterm to have run, and gives an
 * empty string or false for a missing one.
 */
#include "platform/host/terminal_description.h"

#include <cstdint>

// Its header names every capability as a macro, so no name here may be one of them.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace zuv {

std::string Unpadded(std::string_view sequence) {
    std::string result;
    for (std::size_t at = 0; at < sequence.size();) {
        const std::size_t delay = sequence.find("$<", at);
        const std::size_t end = delay == std::string_view::npos ? delay : sequence.find('>', delay);
        // Without a further delay, substr stops at the end of the sequence; a "$<" that no ">"
        // closes drops the rest.
        result += sequence.substr(at, delay - at);
        at = end == std::string_view::npos ? sequence.size() : end + 1;
    }
    return result;
}

std::string Capability(const char* name) {
    const char* sequence = tigetstr(name);
    // Null means the string is absent, and -1 as a pointer that the name is no string capability.
    if (reinterpret_cast<std::intptr_t>(sequence) <= 0) return {};
    return Unpadded(sequence);
}

// tigetflag gives -1 for a name that is no flag.
bool Has(const char* name) { return tigetflag(name) > 0; }

bool ShiftedF1OnAreF11On() { return Capability("kf13") == "\x1B[25~"; }

std::string Filled(const std::string& pattern, int first, int second) {
    return pattern.empty() ? "" : tiparm(pattern.c_str(), first, second);
}

std::string CursorStyleSequence(CursorStyle style) {
    return Filled(Capability("Ss"), static_cast<int>(style));
}

}  // namespace zuv
