/*
 * Hands the tracker's station, locator and clock entries to shared forms, then stores the result
 * or prepares the screen for what follows.
 */
#include "tracker/screens/editors.h"

#include "astro/forms/clock_form.h"
#include "astro/forms/locator_entry.h"
#include "astro/forms/station_form.h"
#include "astro/locator.h"
#include "console/screen.h"
#include "console/write.h"

namespace zuv::tracker {

void HomeChange(filedata& setup) {
    if (EditStation(setup.home, kHomeFormTitle, Refusal::Beep) == FormEnding::Save) HomeSave(setup);
    ClrScr();
}

void DxLocatorChange(std::optional<Station>& dx) {
    if (const std::optional<Station> typed = GridSquareCalc(LocatorPrompt::TrackingScreen)) {
        dx = typed;
    }
    // Runs after Esc too, so an earlier DX station gets its call written again; with none, nothing
    // is written.
    if (dx) Write(67, 4, DisplayForm(dx->CALL));
    Write(64, 5, LightRed, " Wait for Calc");
    CursorOff();
}

void TimeAdjust() { zuv::TimeAdjust(Yellow, Blue); }

}  // namespace zuv::tracker
