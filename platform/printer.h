#pragma once

// The printer is LPT1 in the current directory: a file that printouts are appended to, a FIFO, or
// a link to a printer device.

#include <string_view>

namespace zuv {

inline constexpr std::string_view kLineEnd = "\r\n";

/// Joins the machine to whatever LPT1 is now. Every print job begins with this or `TestPrinter`.
void OpenPrinter();

/// Opens the printer and sends it one zero byte; false when it is refused.
[[nodiscard]] bool TestPrinter();

/// False when the printer is absent, fails, or has taken nothing for ten seconds.
[[nodiscard]] bool Print(std::string_view bytes);
[[nodiscard]] bool PrintLine(std::string_view line);

}  // namespace zuv
