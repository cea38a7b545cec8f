#pragma once

// Each of these clears the screen, beeps, waits, and leaves its box on the screen.

#include "tracker/box/link.h"

namespace zuv::tracker {

void ComErrorMessage();
void InterfaceErrorMessage();

/// Whichever of the two applies; nothing if the link works.
void WarnOfLink(const BoxLink& link);

}  // namespace zuv::tracker
