#pragma once

// The four time tables of the Calculations menu. Each reads the sky table, opens the date form and
// then runs until Esc. Of the set-up they change only the printer setting and its page.

#include <optional>

#include "astro/forms/date_form.h"
#include "planner/dx_station.h"

namespace zuv::planner {

/// What one table leaves for the next.
struct TableMemory {
    PageLayout user_page;  ///< the page of the set-up file as it was at start-up
    std::optional<DateRange> last_range;
    bool SS = false;  ///< continuous scrolling: a full screen does not pause
};

void Home_Moon_Calc(filedata& setup, const DxStation& dx, TableMemory& memory);
void Home_Sun_Calc(filedata& setup, const DxStation& dx, TableMemory& memory);
void Home_Noise_Calc(filedata& setup, const DxStation& dx, TableMemory& memory);

/// Without a DX station it only asks, for three seconds, that one be selected.
void Home_DX_Calc(filedata& setup, const DxStation& dx, TableMemory& memory);

}  // namespace zuv::planner
