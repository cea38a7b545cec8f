#pragma once

// Switching the printer on and off, from the General Setup menu and from the date form.

#include "astro/setup/planner_setup.h"

namespace zuv::planner {

/// With printing on, tests the printer and calls `PrinterRefused` when it is not ready.
void PrintError(Paper& PP);

/// Asks for four seconds that the printer be turned on, and switches printing off.
void PrinterRefused(Paper& PP);

/// Steps to the next paper, tests the printer, and sets the page to that paper's.
void StepPrinter(filedata& setup, const PageLayout& user_page);

}  // namespace zuv::planner
