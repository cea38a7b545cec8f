#pragma once

// The form that opens before each of the planner's time tables.

#include <functional>
#include <optional>

#include "astro/calendar.h"
#include "astro/setup/planner_setup.h"

namespace zuv::planner {

/// Days of one year as they were typed; a day or a month beyond the calendar runs on into the next.
struct DateRange {
    int DY = 1;     ///< start day
    int NDY = 1;    ///< end day
    int MN = 1;     ///< start month
    int EMN = 1;    ///< end month
    int TTT1 = 0;   ///< UTC start on the first day, as the number hhmm
    int YR = 1980;  ///< in full

    Date First() const { return {DY, MN, YR}; }
    Date Last() const { return {NDY, EMN, YR}; }
    int StartMinute() const { return TTT1 / 100 * 60 + TTT1 % 100; }

    bool operator==(const DateRange&) const = default;
};

/// Offers the `last` range, or today when there is none, and returns the range that the user
/// accepts; nothing after Esc. F10 calls `StepPrinter`, which changes the printer setting of
/// `setup`.
std::optional<DateRange> Day_Data(const filedata& setup, const std::optional<Station>& dx,
                                  const std::optional<DateRange>& last,
                                  const std::function<void()>& StepPrinter);

}  // namespace zuv::planner
