#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace zuv {

inline constexpr char kExtendedKey = '\0';  ///< the scan code follows
inline constexpr char kBackspace = '\b';
inline constexpr char kTab = '\t';
inline constexpr char kEnter = '\r';
inline constexpr char kEscape = '\x1B';

/// The scan codes of the extended keys. F2 to F10 follow each F1.
enum class ScanCode : std::uint8_t {
    F1 = 0x3B,
    Home = 0x47,
    Up = 0x48,
    PgUp = 0x49,
    Left = 0x4B,
    Right = 0x4D,
    End = 0x4F,
    Down = 0x50,
    PgDn = 0x51,
    Insert = 0x52,
    Delete = 0x53,
    ShiftF1 = 0x54,
    CtrlF1 = 0x5E,
    AltF1 = 0x68,
};

/// The two bytes of an extended key, or of the one `offset` further along its row.
std::string ExtendedKey(ScanCode code, int offset = 0);

/// Whether a key is waiting. It does not wait, so a loop around it needs a wait of its own.
bool KeyPressed();

/// Sleeps until a key is waiting, which stays unread; false when `limit` passed first.
bool WaitForKey(Duration limit);

/// Waits for the next byte from the keyboard, without echo.
char ReadKey();

/// Reads up to 255 characters with echo, until Enter, as many as the row holds from the cursor to
/// the last column but one of the window. Backspace rubs out one, Esc all of them.
std::string ReadLine();

}  // namespace zuv
