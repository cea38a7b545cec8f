#pragma once

#include "console/number_field.h"

namespace zuv::planner {

/// The field in which a beam width is typed, in degrees: in the set-up, and in the link budget.
constexpr NumberField BeamWidthField(int x, int y, std::string_view pattern) {
    return {.x = x,
            .y = y,
            .NumFig = 4,
            .places = 1,
            .decimal = 1,
            .pattern = pattern,
            .MaxValue = 99.9,
            .MinValue = kAboveZero};
}

}  // namespace zuv::planner
