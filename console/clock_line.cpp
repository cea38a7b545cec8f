/*
 * Turns a time into the text that the menus show, built from zero-padded numbers and the month's
 * name.
 */
#include "console/clock_line.h"

#include "console/write.h"
#include "real/text.h"

namespace zuv {

std::string_view ScreenDate(int month) {
    static constexpr std::string_view kNames[] = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

std::string ClockText(const DateTime& time) {
    return Join(ZeroPadded(time.hour, 2), ZeroPadded(time.minute, 2), ':',
                ZeroPadded(time.second, 2));
}

ClockLine ClockLineFor(const DateTime& time) {
    std::string text = Join(ClockText(time), ' ', ZeroPadded(time.day, 2), ' ',
                            ScreenDate(time.month), ' ', Whole(time.year));
    // The line for 3 March 1994 has 21 characters, so on 80 columns it starts at (80 - 21) / 2 =
    // 29; a longer month moves it left.
    return {(kColumns - Length(text)) / 2, text};
}

}  // namespace zuv
