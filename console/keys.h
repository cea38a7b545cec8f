#pragma once

#include <cstdint>

#include "platform/keyboard.h"

namespace zuv {

// clang-format off
enum class KeyType : std::uint8_t {
    NullKey,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    ShiftF1, ShiftF2, ShiftF3, ShiftF4, ShiftF5, ShiftF6, ShiftF7, ShiftF8, ShiftF9, ShiftF10,
    AltF1, AltF2, AltF5, AltF6, AltF10,
    CtrlF1, CtrlF2, CtrlF3, CtrlF4, CtrlF5, CtrlF6, CtrlF7, CtrlF8, CtrlF9, CtrlF10,
    CarriageReturn, TabKey, BackSpaceKey,
    UpArrow, DownArrow, RightArrow, LeftArrow, DelKey, InsertKey, HomeKey, EndKey,
    TextKey, NumberKey, SpaceKey, PlusKey, MinusKey, PgUp, PgDn, EscapeKey,
};
// clang-format on
using enum KeyType;

/// The basic set has no codes for Alt and Ctrl keys, and counts + as text and - as a number.
enum class KeySet { Basic, Full };

struct Keystroke {
    char Ch = 0;      ///< the character, or the scan code of an extended key
    bool Fk = false;  ///< an extended key
    KeyType Key = NullKey;

    /// The character in upper case; 0 for an extended key, whose scan code is no letter.
    char Letter() const;
    /// Whether it shows as a character of a text: neither a control nor an extended key.
    bool IsPrintable() const { return !Fk && static_cast<unsigned char>(Ch) >= ' '; }
};

/// Waits for one whole keystroke. One that has no code in `set` gets the code `previous`.
Keystroke InKey(KeySet set = KeySet::Full, KeyType previous = NullKey);

/// The reverse, for scripts of keys: the bytes that the keyboard sends for a code; none for a code
/// that stands for many keys.
std::string BytesOf(KeyType key);

constexpr char UpCase(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace zuv
