#pragma once

// The labels that the General Setup menus of the planner and of the tracker have in common. A
// stored number that has no name gives an empty label.

#include <string>
#include <string_view>

#include "astro/local_time.h"
#include "astro/setup/settings.h"

namespace zuv {

inline constexpr std::string_view kSaveLabel = "Save Set up Parameters to Disk.";

/// `name` on the left and `value` on the right, 33 characters in all; empty without a value.
std::string SettingLabel(std::string_view name, std::string_view value);

std::string HomeLocationLabel(std::string_view CALL);
std::string SeasonLabel(std::string_view TIME);
std::string FrequencyLabel(Band band);
std::string TransmitSequenceLabel(Turn Tx);
std::string WarningSoundLabel(Switch SoundKey);

/// "2 Minutes".
std::string_view PeriodName(PeriodLength Period);

/// Each program stores the clock mode in a form of its own.
template <class ClockMode>
std::string ClockModeLabel(ClockMode mode) {
    return SettingLabel("UTC/Local Computer Time", mode == ClockMode::Local ? "Local"
                                                   : mode == ClockMode::Utc ? "UTC"
                                                                            : "");
}

}  // namespace zuv
