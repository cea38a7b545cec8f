/*
 * Carries a station picked at the prompt over to the DX station or to the home station. The prompt
 * returns a pointer into the member list, or null when it was left, and then nothing is selected
 * here.
 */
#include "planner/database/selection.h"

#include "planner/database/station_prompt.h"

namespace zuv::planner {

void SelectDXforDX(StationDatabase& database, DxStation& dx, filedata& setup) {
    StationPrompt prompt(database, dx, setup, Purpose::SelectDx);
    if (const Member* chosen = prompt.SelectStation()) dx.Select(*chosen);
}

void SelectDXforHOME(StationDatabase& database, DxStation& dx, filedata& setup) {
    StationPrompt prompt(database, dx, setup, Purpose::SelectHome);
    if (const Member* chosen = prompt.SelectStation()) {
        setup.home = *chosen;
        // The offers return to the current DX station, or to a blank entry when there is none.
        dx.TempDX = dx.station.value_or(BlankEntry());
    }
}

void SelectDXinBox(StationDatabase& database, DxStation& dx, filedata& setup) {
    StationPrompt prompt(database, dx, setup, Purpose::SelectDx, StationPrompt::Place::InBox);
    if (const Member* chosen = prompt.SelectStation()) dx.Select(*chosen);
}

}  // namespace zuv::planner
