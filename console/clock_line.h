#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace zuv {

/// "January" to "December" for 1 to 12; otherwise empty.
std::string_view ScreenDate(int month);

/// The time of day as the screens give it: "0905:07".
std::string ClockText(const DateTime& time);

inline constexpr int kClockRow = 24;

/// The line that the menus and the clock-setting screen centre on `kClockRow`.
struct ClockLine {
    int x;
    std::string text;  ///< "0905:07 03 March 1994"
};

ClockLine ClockLineFor(const DateTime& time);

}  // namespace zuv
