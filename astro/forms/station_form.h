#pragma once

#include <string_view>

#include "astro/station.h"
#include "console/alerts.h"

namespace zuv {

inline constexpr std::string_view kHomeFormTitle = " Edit Home Data";

enum class FormEnding { Escape, Save };

/// Asks for a station's fields one after another, and then whether to save it as the home station.
/// Every field that was accepted stays in `station`, however the form ends. The form is still on
/// the screen afterwards.
FormEnding EditStation(Station& station, std::string_view title, Refusal refusal);

}  // namespace zuv
