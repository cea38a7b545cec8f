#pragma once

// The numbers of Auto Track Setup, each edited in place on its own menu row.

#include "tracker/setup.h"

namespace zuv::tracker {

struct SetupField {
    int x;
    int y;
    int keys;   ///< after which the entry ends by itself
    int width;  ///< of the value on offer
    int largest;
};

/// A whole number, with no lower limit.
void WholeChange(int& setting, const SetupField& field);

/// An entry below `kNotFitted` becomes that.
void PulsesChange(AxisSetup& axis, const SetupField& field);

void RunOnChange(AxisSetup& axis, const SetupField& field);

/// `axis` is one of `setup`'s two. A factor above 1 that makes its band wider than 100 degrees is
/// refused and asked for again.
void XFacChange(filedata& setup, AxisSetup& axis, const SetupField& field);

/// Gives `axis` the two-speed option with the window that is typed; 0 switches the option off.
void MotorSpeedChange(filedata& setup, SpeedAxis axis, const SetupField& field);

}  // namespace zuv::tracker
