#pragma once

// Numbers to text and back.

#include <optional>
#include <string>
#include <string_view>

#include "real/real.h"

namespace zuv {

/// `text` with `fill` in front, up to `width` characters; a longer text takes the room it needs.
std::string RightAligned(std::string_view text, int width, char fill = ' ');

/// `text` if it takes at most `width` characters; otherwise that many asterisks, since a number cut
/// short would pass for another.
std::string Fitted(std::string_view text, int width);

/// `value` right-aligned in at least `width` characters with `decimals` places, halves rounded away
/// from zero. A negative value keeps its sign even when it shows as zero: "-0.00".
std::string Fixed(Real value, int width, int decimals);

/// `value` right-aligned in at least `width` characters.
std::string Whole(int value, int width = 0);

/// `value` with leading zeros up to `digits` characters; a negative value is written as it is.
std::string ZeroPadded(int value, int digits);

struct Conversion {
    Real value;
    int error_position = 0;  ///< of the first bad character, from 1; 0 when the text converts
};

/// Converts a whole text: blanks, a sign, digits with or without a point, an exponent. The value
/// is one that can be stored, in either edition; a number too large for that does not convert.
Conversion Val(std::string_view text);

/// The number that `text` holds, if it holds nothing else.
std::optional<Real> ParseReal(std::string_view text);

/// Likewise for a whole number: blanks, a sign and digits.
std::optional<int> ParseWhole(std::string_view text);

}  // namespace zuv
