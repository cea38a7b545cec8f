#pragma once

// How the calculators write a number that may not be one.

#include <optional>
#include <string>
#include <string_view>

#include "real/text.h"

namespace zuv::planner {

/// Whether there is a value, and not one so long that only a senseless entry or a damaged file
/// can have led to it.
inline bool IsFigure(std::optional<Real> value) {
    constexpr Real kAbsurd = 1e7;
    return value && Abs(*value) < kAbsurd;
}

/// `value` as `Fixed` writes it, or `placeholder` when it is no figure.
inline std::string Figure(std::optional<Real> value, int width, int decimals,
                          std::string_view placeholder) {
    return IsFigure(value) ? Fixed(*value, width, decimals) : std::string(placeholder);
}

}  // namespace zuv::planner
