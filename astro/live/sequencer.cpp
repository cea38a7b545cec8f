/*
 * Derives turn, phase and period start from the time of day alone, so nothing has to be remembered
 * between calls.
 */
#include "astro/live/sequencer.h"

#include "platform/code_page.h"

namespace zuv {
namespace {

struct PeriodKind {
    int seconds;
    std::string_view caption;
};

PeriodKind KindOf(PeriodLength Period) {
    switch (Period) {
        case PeriodLength::HalfMinute: return {30, "30 Second Sequence"};
        case PeriodLength::TwoMinutes: return {120, "2 Minute Sequence"};
        case PeriodLength::TwoAndAHalfMinutes: return {150, "2½ Minute Sequence"_cp};
        default: return {60, "1 Minute Sequence"};
    }
}

}  // namespace

PeriodInProgress PeriodAt(const DateTime& utc, const Schedule& schedule) {
    const int length = KindOf(schedule.Period).seconds;
    const int second_of_hour = utc.minute * 60 + utc.second;
    // Each length fits an even number of times into an hour, so every hour opens with a first
    // turn. With 150 seconds, 7:30 past gives 450 / 150 = 3: odd, the second turn, just starting.
    const bool first = second_of_hour / length % 2 == 0;
    const bool transmitting = first == (schedule.Tx == Turn::First);
    return {first ? Turn::First : Turn::Second,
            transmitting ? Phase::Transmitting : Phase::Receiving, second_of_hour % length == 0};
}

std::string_view PeriodCaption(PeriodLength Period) { return KindOf(Period).caption; }

}  // namespace zuv
