#pragma once

// The ways in which a program says no.

#include <string_view>

#include "platform/clock.h"

namespace zuv {

/// The speaker's two pitches, in hertz.
inline constexpr int kHighTone = 800;
inline constexpr int kLowTone = 400;

/// The short warning tone: 800 Hz for 50 ms.
void Beep();

/// How an entry is refused: the planner rings the console's bell, the tracker beeps.
enum class Refusal { Bell, Beep };

void Refuse(Refusal refusal);

/// Shows `message` in a box for two seconds, then puts the screen back.
void ShowNotice(std::string_view message);

/// Shows `message` on a cleared screen for `pause`, then ends the program as a failure for want
/// of a data file.
[[noreturn]] void FailProgram(std::string_view message, Duration pause);

}  // namespace zuv
