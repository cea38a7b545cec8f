#pragma once

// Whose turn it is to transmit. Both stations of a contact count their periods from the full hour.

#include <string_view>

#include "astro/setup/settings.h"
#include "platform/clock.h"

namespace zuv {

struct PeriodInProgress {
    Turn turn;
    Phase phase;  ///< of the home station
    bool starts;  ///< this is its first second
};

/// A stored `Period` that has no name counts as one minute, and such a `Tx` as the second turn.
PeriodInProgress PeriodAt(const DateTime& utc, const Schedule& schedule);

/// "2 Minute Sequence".
std::string_view PeriodCaption(PeriodLength Period);

/// The tones, in hertz, that fill a period's first second: high for sending, low for listening.
inline constexpr int kTransmitTone = 800;
inline constexpr int kReceiveTone = 400;
inline constexpr Duration kPeriodToneLength = 200ms;

constexpr int PeriodTone(Phase phase) {
    return phase == Phase::Transmitting ? kTransmitTone : kReceiveTone;
}

}  // namespace zuv
