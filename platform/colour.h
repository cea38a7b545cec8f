#pragma once

#include <cstdint>

namespace zuv {

/// The sixteen colours of the text page and of the graphics palette.
enum class Colour : std::uint8_t {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGrey,
    DarkGrey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};
using enum Colour;

inline constexpr int kColourCount = 16;

/// A text colour above 15 is that colour, blinking.
constexpr Colour Blinking(Colour colour) {
    return static_cast<Colour>(static_cast<int>(colour) | kColourCount);
}

/// The colours of one text cell, as the adapter keeps them: foreground + 16 * background, with
/// the top bit for blinking.
struct Attribute {
    std::uint8_t bits = 0;

    constexpr Attribute() = default;
    constexpr Attribute(Colour fg, Colour bg)
        : bits(static_cast<std::uint8_t>((static_cast<int>(fg) & 0x0F) |
                                         (static_cast<int>(bg) & 0x07) << 4 |
                                         (static_cast<int>(fg) & 0x10) << 3)) {}

    constexpr Colour Foreground() const { return static_cast<Colour>(bits & 0x0F); }
    constexpr Colour Background() const { return static_cast<Colour>(bits >> 4 & 0x07); }
    constexpr bool Blinks() const { return (bits & 0x80) != 0; }

    bool operator==(const Attribute&) const = default;
};

}  // namespace zuv
