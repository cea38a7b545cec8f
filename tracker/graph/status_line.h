#pragma once

// The line under the plot area that says what Graph Track is doing, or asks a question.

#include <string_view>

#include "platform/graphics/draw.h"

namespace zuv::tracker {

inline constexpr Point kStatusCentre{315, 286};

/// Clears the line and the room for a note or a typed name below it, down to row 308.
void ClearStatus();

/// Clears only that room below the line.
void ClearStatusNote();

/// Replaces all of that by one centred text of up to 28 characters.
void ShowStatus(std::string_view text, Colour colour);

void ShowManualTrack();

}  // namespace zuv::tracker
