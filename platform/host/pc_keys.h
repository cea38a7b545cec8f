#pragma once

// The bytes that the PC's keyboard gives for a key; none for a key that it does not have.

#include <string>

namespace zuv {

struct Modifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

/// The key that types a character of the code page.
std::string KeyOfGlyph(char32_t glyph);

/// F1 to F10.
std::string FunctionKey(int number, Modifiers held);

/// Alt with a letter.
std::string AltKey(char letter);

}  // namespace zuv
