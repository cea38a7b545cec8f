#pragma once

// The receiver's level against time. Nothing watches the motors meanwhile.

#include "tracker/graph/receiver.h"
#include "tracker/graph/state.h"

namespace zuv::tracker {

/// Keys the transmitter for a train of pulses, with a tone for each, and returns two seconds after
/// the first began. The demonstration has only the tones.
void SendEchoPulses(BoxLink& link, bool Demo, Real SpeedFactor);

/// Plots the two seconds that follow the pulses. No key ends it.
void PlotMoonEcho(Receiver& receiver, Real SpeedFactor);

/// Plots for the length of `span`, or until a key is waiting.
void PlotReceiver(Receiver& receiver, TimeSpan span, Real SpeedFactor);

}  // namespace zuv::tracker
