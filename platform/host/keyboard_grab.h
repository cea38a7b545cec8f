#pragma once

#include <SDL.h>

#include <optional>

#include "platform/clock.h"

namespace zuv {

/// Desktops keep the Alt and Ctrl function keys for themselves, and graphics needs them. So the
/// window takes the whole keyboard while it has the focus and shows graphics.
///
/// That would also take the keys by which a user leaves a window. Alt-Tab, Alt-F4 and the logo key
/// therefore lend the keyboard to the desktop for a moment, and work at their second press.
class KeyboardGrab {
public:
    explicit KeyboardGrab(SDL_Window* window) : window_(window) {}

    void Want(bool wanted);

    /// Sees every key press. True for one that was meant for the desktop.
    bool IsForDesktop(const SDL_Keysym& key, Duration now);

    /// The window has the focus again.
    void TakeBack();

private:
    void Apply();

    SDL_Window* window_;
    bool wanted_ = false;
    std::optional<Duration> lent_at_;
};

}  // namespace zuv
