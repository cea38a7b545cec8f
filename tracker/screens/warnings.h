#pragma once

// Each of these clears the screen, shows a box, waits, and leaves the box there.

#include "tracker/box/link.h"

namespace zuv::tracker {

void NoGraphicsMessage();
void InterfaceErrorMessage();

/// Of a silent box or of a port that is not there; nothing if the link works.
void WarnOfLink(const BoxLink& link);

}  // namespace zuv::tracker
