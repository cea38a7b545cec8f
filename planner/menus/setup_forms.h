#pragma once

// The small forms that open beside the General Setup menu.

#include "astro/setup/planner_setup.h"

namespace zuv::planner {

/// The minutes between the rows of a table, 1 to 1440.
int IntervalForm(int DT);

/// The beam width in degrees, above 0 up to 99.9.
Real BeamWidthForm(Real BW);

PageLayout UserPrinterForm(PageLayout page);

}  // namespace zuv::planner
