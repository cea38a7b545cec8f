/*
 * Turns SDL key presses and typed text into the bytes that a PC keyboard gives. Function keys,
 * cursor keys, command letters and a few control keys are tried in turn, and the first match wins.
 * Any other press gives an empty string, which leaves its character to the text that `KeysOfText`
 * converts.
 */
#include "platform/host/window_keys.h"

#include "platform/code_page.h"
#include "platform/host/pc_keys.h"
#include "platform/keyboard.h"

namespace zuv {
namespace {

struct CursorKey {
    ScanCode scan;
    SDL_Keycode key;
    SDL_Keycode on_keypad;
};

constexpr CursorKey kCursorKeys[] = {
    {ScanCode::Home, SDLK_HOME, SDLK_KP_7},     {ScanCode::Up, SDLK_UP, SDLK_KP_8},
    {ScanCode::PgUp, SDLK_PAGEUP, SDLK_KP_9},   {ScanCode::Left, SDLK_LEFT, SDLK_KP_4},
    {ScanCode::Right, SDLK_RIGHT, SDLK_KP_6},   {ScanCode::End, SDLK_END, SDLK_KP_1},
    {ScanCode::Down, SDLK_DOWN, SDLK_KP_2},     {ScanCode::PgDn, SDLK_PAGEDOWN, SDLK_KP_3},
    {ScanCode::Insert, SDLK_INSERT, SDLK_KP_0}, {ScanCode::Delete, SDLK_DELETE, SDLK_KP_PERIOD},
};

}  // namespace

std::string KeyOfPress(const SDL_Keysym& key) {
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
        return FunctionKey(
            key.sym - SDLK_F1 + 1,
            {(key.mod & KMOD_SHIFT) != 0, (key.mod & KMOD_ALT) != 0, (key.mod & KMOD_CTRL) != 0});
    }
    // With Num Lock on or Shift held, the keypad gives no cursor key, so that a typed 7 is not
    // also Home.
    const bool keypad_moves = (key.mod & (KMOD_NUM | KMOD_SHIFT)) == 0;
    for (const CursorKey& cursor : kCursorKeys) {
        if (key.sym == cursor.key || (keypad_moves && key.sym == cursor.on_keypad)) {
            return ExtendedKey(cursor.scan);
        }
    }
    // Left Alt wins when Ctrl is held too. With Ctrl alone the letter becomes its place in the
    // alphabet: Ctrl-C gives 'c' - 'a' + 1 = 3.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z && IsCommand(key)) {
        if ((key.mod & KMOD_LALT) != 0) return AltKey(static_cast<char>(key.sym));
        return {static_cast<char>(key.sym - SDLK_a + 1)};
    }
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return {kEnter};
        case SDLK_ESCAPE: return {kEscape};
        case SDLK_BACKSPACE: return {kBackspace};
        case SDLK_TAB: return {kTab};
        default: return {};
    }
}

std::string KeysOfText(std::string_view text) {
    std::string keys;
    // Ends because `TakeUtf8` shortens `text` at each turn.
    while (!text.empty()) {
        keys += KeyOfGlyph(TakeUtf8(text));
    }
    return keys;
}

// The right Alt key is AltGr on many keyboards, and types text.
bool IsCommand(const SDL_Keysym& key) { return (key.mod & (KMOD_CTRL | KMOD_LALT)) != 0; }

}  // namespace zuv
