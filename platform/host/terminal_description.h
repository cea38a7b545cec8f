#pragma once

// What the terminal's description says, read after it has been chosen with setupterm.

#include <string>
#include <string_view>

namespace zuv {

/// A sequence without the delays that slow terminals of old asked for, "$<5>".
std::string Unpadded(std::string_view sequence);

/// A control sequence of this terminal, without its delays; empty when it has none of that name.
std::string Capability(const char* name);

bool Has(const char* name);

/// `pattern` with its parameters filled in; empty when the pattern is.
std::string Filled(const std::string& pattern, int first, int second = 0);

/// Whether Shift with F1 to F10 sends what the description gives as F11 to F20: where its F13 is
/// ESC [ 25 ~, as on the Linux console and under rxvt and PuTTY, and not a shifted F1 of its own.
bool ShiftedF1OnAreF11On();

/// Cursor styles, for terminals that have them.
enum class CursorStyle { Own = 0, Block = 1, Underline = 3 };

/// What sets the cursor's style; empty where the terminal has none.
std::string CursorStyleSequence(CursorStyle style);

}  // namespace zuv
