#pragma once

// From the replies of the interface box to the indicator.

#include "tracker/box/link.h"
#include "tracker/control/drive.h"

namespace zuv::tracker {

/// What the A/D converter reads at +5 V.
inline constexpr int kFullScale = 255;

/// The degrees that the rotator turns from 0 V to +5 V: counter-clockwise, and so negative, at a
/// southern station.
int AnalogAzimuthSpan(const filedata& setup);

/// Reads the antenna's position in the set-up's sensing mode. False when there is no reading to
/// steer by. A reply that was missed or out of step does not move the indicator; digits that no
/// encoder can give do, so that the operator sees them.
bool SensePosition(const filedata& setup, BoxLink& link, Drive& drive);

/// Whether the position comes from simulated pulses, and nothing from the box.
inline bool SimulatesPulses(const filedata& setup, const Drive& drive) {
    return drive.InternalPulses && setup.DigAnalog == Sensing::Pulse;
}

/// The azimuth indicator, but outside the circle when the antenna is past an end of its travel.
inline Real UnwrappedAzimuth(const Drive& drive) {
    return drive.az.IndReal + drive.winding.turns * kFullTurn;
}

/// Tells the tracker where the antenna points; the azimuth may be an unwrapped one. Only counted
/// pulses go on from there: the other sensors know better at their next reading.
void SetIndicator(const filedata& setup, Drive& drive, const AzEl& position);

/// Takes the antenna to point at the target. Only counted pulses can be corrected so.
void IndicatorEqualSource(const filedata& setup, Drive& drive);

}  // namespace zuv::tracker
