#pragma once

#include "platform/clock.h"

namespace zuv {

/// Starts a tone, which lasts until `NoSound`.
void Sound(int hertz);
void NoSound();

/// Sounds a tone and waits for its end.
void Tone(int hertz, Duration length);

/// Rings the console's bell, without waiting.
void Bell();

}  // namespace zuv
