#pragma once

#include <string_view>

#include "astro/station.h"
#include "console/number_field.h"

namespace zuv {

inline constexpr std::string_view kHomeFormTitle = " Edit Home Data";

/// The field in which a station's UTC zone is typed, on whichever form.
constexpr NumberField ZoneField(int x, int y, Refusal refusal = Refusal::Bell) {
    return {.x = x,
            .y = y,
            .NumFig = 4,
            .places = 2,
            .decimal = 1,
            .pattern = "xx.x",
            .MaxValue = 23.5,
            .refusal = refusal};
}

enum class FormEnding { Escape, Save };

/// Asks for a station's fields one after another, and then whether to save it as the home station.
/// Every field that was accepted stays in `station`, however the form ends. The form is still on
/// the screen afterwards.
FormEnding EditStation(Station& station, std::string_view title, Refusal refusal);

}  // namespace zuv
