/*
 * Turns glyphs, function key numbers and Alt letters into key bytes, with an empty string where
 * there is no such key.
 */
#include "platform/host/pc_keys.h"

#include <cctype>

#include "platform/code_page.h"
#include "platform/keyboard.h"

namespace zuv {

std::string KeyOfGlyph(char32_t glyph) {
    const std::optional<char> code = CodeOf(glyph);
    // The pictures below 32 share their codes with the control keys: an arrow is not Esc.
    if (!code || (glyph >= ' ' && static_cast<unsigned char>(*code) < ' ')) return {};
    return {*code};
}

std::string FunctionKey(int number, Modifiers held) {
    if (number < 1 || number > 10) return {};
    // Only one modifier counts when several are held: Alt goes before Ctrl, and Ctrl before Shift.
    const ScanCode row = held.alt     ? ScanCode::AltF1
                         : held.ctrl  ? ScanCode::CtrlF1
                         : held.shift ? ScanCode::ShiftF1
                                      : ScanCode::F1;
    return ExtendedKey(row, number - 1);
}

std::string AltKey(char letter) {
    constexpr ScanCode kScanOfQ{0x10};
    // A letter's place is its distance from Q's scan code: A stands at 14, which gives 0x1E. The
    // spaces keep the place of keys between the rows.
    constexpr std::string_view kByScanCode = "QWERTYUIOP    ASDFGHJKL     ZXCVBNM";
    const auto capital = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const std::size_t place = kByScanCode.find(capital);
    // A space would match that filler.
    if (capital == ' ' || place == std::string_view::npos) return {};
    return ExtendedKey(kScanOfQ, static_cast<int>(place));
}

}  // namespace zuv
