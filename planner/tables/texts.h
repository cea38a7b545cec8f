#pragma once

// The texts and cells that the tables have in common.

#include <string>

#include "astro/local_time.h"
#include "astro/setup/settings.h"
#include "astro/station.h"
#include "planner/tables/layout.h"

namespace zuv::planner {

/// A station as a heading gives it. Whatever a file held, none of these overruns its place.
struct StationTexts {
    std::string CALL;
    std::string QTH;
    std::string latitude;  ///< "45:30:0 N"
    std::string longitude;
};

StationTexts TextsOf(const Station& station);

/// "Wednesday  1/ 6/1994"
std::string DateText(Real DN);

/// The band's frequency in MHz, from `BAND` in hertz.
std::string MegahertzText(Real BAND);
std::string BeamWidthText(Real BW);

/// For UTC hour GM. A local time begins with the mark of a change of day.
Cell UtcCell(Real GM);
Cell LocalTimeCell(Real GM, Real GMT, Season season = Season::Winter);

/// In degrees, from radians.
Cell AngleCell(Real angle, int width, int decimals);

Cell DopplerCell(Real hertz);

/// The gain in dB of an echo from distance RO, in mean distances, over one from the mean distance.
Real PathGain(Real RO);

/// How far such a gain falls short of the best there is; never without its minus sign.
Cell PathLossCell(Real gain, int decimals);

/// The cells with a blank between each two.
std::string Spaced(std::span<const Cell> cells);

}  // namespace zuv::planner
