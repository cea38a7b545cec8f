#pragma once

// Typing a Maidenhead locator. A text that is none starts the entry again, without a word.

#include <functional>
#include <optional>
#include <string>

#include "astro/station.h"

namespace zuv {

/// The entry that only a valid locator ends; it comes back complete and in capitals. Before each
/// attempt `prompt` draws the empty field and leaves the cursor and the colour for the echo.
std::string ReadLocator(const std::function<void()>& prompt);

/// Where a DX station's locator is asked for.
enum class LocatorPrompt {
    StationList,      ///< on the prompt line under the list, in the current colour
    AddForm,          ///< likewise
    RealTimeDisplay,  ///< in a box over the DX block
    TrackingScreen,   ///< in the box at the top right
};

/// The station at the centre of the square that is typed, with the locator as its call; nothing
/// after Esc.
std::optional<Station> GridSquareCalc(LocatorPrompt prompt);

/// Says on the prompt line, for two seconds, that a locator is of no use there.
void RefuseGridSquare();

/// The real-time display's box for choosing a DX station, with `field` under `question`. The
/// cursor is left at column `x` of the field.
void ShowDxQuestion(std::string_view question, std::string_view field, int x);

}  // namespace zuv
