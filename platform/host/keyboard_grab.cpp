#include "platform/host/keyboard_grab.h"

#include <utility>

namespace zuv {
namespace {

/// A key that reaches the window later than this shows that the user has stayed.
constexpr Duration kLoanTime = 2s;

bool LeavesWindow(const SDL_Keysym& key) {
    if (key.sym == SDLK_LGUI || key.sym == SDLK_RGUI) return true;
    return (key.mod & KMOD_ALT) != 0 && (key.sym == SDLK_TAB || key.sym == SDLK_F4);
}

}  // namespace

void KeyboardGrab::Want(bool wanted) {
    if (std::exchange(wanted_, wanted) != wanted) TakeBack();
}

bool KeyboardGrab::IsForDesktop(const SDL_Keysym& key, Duration now) {
    if (wanted_ && LeavesWindow(key)) {
        lent_at_ = now;
        Apply();
        return true;
    }
    if (lent_at_ && now - *lent_at_ > kLoanTime) TakeBack();
    return false;
}

void KeyboardGrab::TakeBack() {
    lent_at_.reset();
    Apply();
}

void KeyboardGrab::Apply() {
    SDL_SetWindowKeyboardGrab(window_, wanted_ && !lent_at_ ? SDL_TRUE : SDL_FALSE);
}

}  // namespace zuv
