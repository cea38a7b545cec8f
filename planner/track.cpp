/*
 * Runs the live display in a loop: each pass builds a fresh view from the setup, target and DX
 * station, shows it, and acts on the key that ended it. The edits go into the caller's objects, so
 * they outlast the call.
 */
#include "planner/track.h"

#include "astro/forms/locator_entry.h"
#include "astro/live/real_time_display.h"
#include "planner/database/selection.h"
#include "planner/editors.h"
#include "planner/targets.h"

namespace zuv::planner {
namespace {

constexpr LiveKey kKeys[] = {
    {F2, 1, 25, "[F2]  ", "Target Source"},
    {EscapeKey, 30, 25, "[Esc] ", "Return to Menu"},
    {F3, 60, 24, "[F3]  ", "DX Grid Square", KeyScope::MoonOnly},
    {F4, 60, 25, "[F4]  ", "DXCC Location ", KeyScope::MoonOnly},
};

constexpr LiveVariant kVariant{kKeys, Formulae::Planner, PathFigures::EachByItsOwnEnd};

LiveView ViewOf(const filedata& setup, Source source, const DxStation& dx) {
    const TargetEntry& target = EntryOf(source);
    return {.home = setup.home,
            .dx = dx.station,
            .target = {source, std::string(target.name), target.place},
            .zone = setup.Zone(),
            .mount = setup.AntennaeMount,
            .BAND = setup.BAND,
            .TIME = setup.TIME,
            .schedule = setup.schedule};
}

}  // namespace

void Track(filedata& setup, Source& source, DxStation& dx, StationDatabase& database) {
    // Kept outside the loop so that it carries over from one run of the display to the next; here
    // only F2 sets it back.
    bool Cal = false;
    while (true) {
        const LiveView view = ViewOf(setup, source, dx);
        switch (RunRealTimeDisplay(view, kVariant, Cal, setup.schedule.Sequence)) {
            case F2:
                SourceChange(source);
                Cal = false;
                break;
            case F3:
                // An empty result leaves the station as it was, and the display starts again.
                if (const auto typed = GridSquareCalc(LocatorPrompt::RealTimeDisplay)) {
                    dx.Select(*typed);
                }
                break;
            case F4: SelectDXinBox(database, dx, setup); break;
            // Esc, like any key without a case above, ends the loop.
            default: return;
        }
    }
}

}  // namespace zuv::planner
