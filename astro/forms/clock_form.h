#pragma once

#include "platform/colour.h"

namespace zuv {

/// Lets the machine's clock be set on the clock line of whatever screen is showing, until Esc.
/// The selected field is written in `fg` on `bg`.
void TimeAdjust(Colour fg, Colour bg);

}  // namespace zuv
