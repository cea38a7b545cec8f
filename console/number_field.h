#pragma once

#include <string_view>

#include "console/alerts.h"
#include "real/real.h"

namespace zuv {

struct NumberField {
    int x = 1;
    int y = 1;
    int NumFig = 0;            ///< keys after which the entry ends by itself
    int places = 0;            ///< width in which the value is written
    int decimal = 0;           ///< decimals with which it is written
    std::string_view pattern;  ///< shown once typing starts
    Real MaxValue;
    Real MinValue = -Real::kLargest;  ///< `kAboveZero` for a field that must be positive
    Refusal refusal = Refusal::Bell;
    char fill = ' ';  ///< in front of a value narrower than `places`
};

inline constexpr Real kAboveZero = Real::kSmallest;

/// Edits a number in the current colours. Enter alone gives `offered` and Esc gives `value`; text
/// that is no number or lies outside the field's limits is refused and asked for again.
Real NumberCheck(const NumberField& field, Real value, Real offered);

inline Real NumberCheck(const NumberField& field, Real value) {
    return NumberCheck(field, value, value);
}

/// The same for a setting kept as a 16-bit integer: the entry is truncated.
inline int WholeNumberCheck(const NumberField& field, int value) {
    return Trunc16(NumberCheck(field, value));
}

}  // namespace zuv
