#pragma once

#include "tracker/graph/receiver.h"

namespace zuv::tracker {

/// Shows the receiver's level as a bar until a key is waiting, and leaves the screen as it was.
void Calibrate(Receiver& receiver);

}  // namespace zuv::tracker
