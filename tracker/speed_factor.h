#pragma once

// How truly the machine's waits run, and waits that make up for it.

#include "platform/clock.h"
#include "real/real.h"

namespace zuv::tracker {

/// Times a wait of two seconds: 1 when it runs true, 0.5 when it takes twice as long.
Real MeasureSpeedFactor();

/// The wait, in whole milliseconds, that lasts `nominal` in real time.
Duration Scaled(Duration nominal, Real SpeedFactor);

}  // namespace zuv::tracker
