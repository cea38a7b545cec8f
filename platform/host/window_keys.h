#pragma once

#include <SDL.h>

#include <string>

namespace zuv {

/// The PC's bytes for a key that types no text; none for one that does.
std::string KeyOfPress(const SDL_Keysym& key);

/// The PC's bytes for typed UTF-8 text.
std::string KeysOfText(std::string_view text);

/// Whether text that comes with this key press is a by-product of a command, as with Alt-X.
bool IsCommand(const SDL_Keysym& key);

}  // namespace zuv
