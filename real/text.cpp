#include "real/text.h"

#include <algorithm>
#include <cstdlib>

namespace zuv {
namespace {

/// The digits before the point of a number of any size.
std::string DigitsOf(double number) {
    if (number < 1e18) return std::to_string(static_cast<long long>(number));
    const std::string text = std::to_string(number);
    return text.substr(0, text.find_first_not_of("0123456789"));
}

/// Walks over a text, taking what the grammar of a number allows.
struct Scanner {
    std::string_view text;
    std::size_t position = 0;

    bool Take(std::string_view any_of) {
        if (position == text.size() || any_of.find(text[position]) == std::string_view::npos) {
            return false;
        }
        ++position;
        return true;
    }

    bool TakeAll(std::string_view any_of) {
        const std::size_t start = position;
        while (Take(any_of)) {
        }
        return position > start;
    }

    bool TakeDigits() { return TakeAll("0123456789"); }

    bool TakeNumber() {
        TakeAll(" ");
        Take("+-");
        const bool has_whole = TakeDigits();
        const bool has_fraction = Take(".") && TakeDigits();
        if (!has_whole && !has_fraction) return false;
        if (!Take("eE")) return true;
        Take("+-");
        return TakeDigits();
    }
};

}  // namespace

std::string RightAligned(std::string_view text, int width, char fill) {
    const int padding = std::max(width - static_cast<int>(text.size()), 0);
    return std::string(static_cast<std::size_t>(padding), fill).append(text);
}

std::string Fitted(std::string_view text, int width) {
    return static_cast<int>(text.size()) <= width ? std::string(text)
                                                  : RightAligned("", width, '*');
}

std::string Fixed(Real value, int width, int decimals) {
    auto scaled = static_cast<double>(Abs(value).Value());
    for (int i = 0; i < decimals; ++i) {
        scaled *= 10;
    }
    // A decimal half such as 37.45 is held a hair above or below itself; both must round up.
    const double hair = std::min(scaled * 0x1p-39, 0x1p-10);
    const std::string digits = DigitsOf(scaled + hair + 0.5);

    // Built in one string, since a table writes several numbers a row: the blanks, the sign, the
    // zeros up to a digit before the point, and the digits with the point before the last places.
    const int count = static_cast<int>(digits.size());
    const int zeros = std::max(decimals + 1 - count, 0);
    const int places = std::max(decimals, 0);
    const int length = (value < 0 ? 1 : 0) + zeros + count + (places > 0 ? 1 : 0);
    std::string text;
    text.reserve(static_cast<std::size_t>(std::max(length, width)));
    text.append(static_cast<std::size_t>(std::max(width - length, 0)), ' ');
    if (value < 0) text += '-';
    const int all = zeros + count;
    for (int i = 0; i < all; ++i) {
        if (places > 0 && i == all - places) text += '.';
        text += i < zeros ? '0' : digits[static_cast<std::size_t>(i - zeros)];
    }
    return text;
}

std::string Whole(int value, int width) { return RightAligned(std::to_string(value), width); }

std::string ZeroPadded(int value, int digits) {
    return RightAligned(std::to_string(value), value < 0 ? 0 : digits, '0');
}

Conversion Val(std::string_view text) {
    Scanner scanner{text};
    if (!scanner.TakeNumber() || scanner.position < text.size()) {
        return {0, static_cast<int>(scanner.position) + 1};
    }
    const long double value = std::strtold(std::string(text).c_str(), nullptr);
    if (std::abs(value) > Real::kLargest) return {0, static_cast<int>(text.size())};
    return {Stored(value)};
}

std::optional<Real> ParseReal(std::string_view text) {
    const Conversion conversion = Val(text);
    if (conversion.error_position != 0) return std::nullopt;
    return conversion.value;
}

std::optional<int> ParseWhole(std::string_view text) {
    if (text.find_first_of(".eE") != std::string_view::npos) return std::nullopt;
    const std::optional<Real> number = ParseReal(text);
    if (!number) return std::nullopt;
    return Trunc(*number);
}

}  // namespace zuv
