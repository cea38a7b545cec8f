#pragma once

// What the real-time display, the automatic tracking screen and the tables show alike of a target.

#include <string>

#include "astro/setup/settings.h"
#include "astro/sky.h"
#include "platform/colour.h"

namespace zuv {

/// The angles of a mount's two axes in degrees, to 0.01: azimuth and elevation, or Greenwich hour
/// angle and declination. The second keeps its sign.
struct MountAngles {
    Real AZ0;
    Real EL0;
};

MountAngles AnglesFor(Mount mount, const Sighting& seen);

/// By the elevation as it is shown, to 0.01 degrees.
inline bool IsUp(const Sighting& seen) { return FNA(seen.EL) > 0; }

/// "Doppler Shift   432 MHz  -873 Hz" on row 14, for an echo shifted by D1 hertz. The words are in
/// `caption`, the shift in yellow and the last unit in `unit`.
void ShowDopplerLine(Real D1, Real BAND, Colour caption, Colour unit);

/// A shift in five columns: whole hertz while they fit, " 5000", and beyond that kilohertz, which
/// the decimal point tells apart: "12.35", "-12.3".
std::string DopplerText(Real shift);

/// The same for the shift between two stations, which drops the fraction of a kilohertz: "12.00".
std::string DxDopplerText(Real D2);

/// "-80°", in four columns, for a `SpatialOffset`.
std::string SpatialOffsetText(Real offset);

}  // namespace zuv
