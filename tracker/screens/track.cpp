/*
 * Runs the real-time display in a loop and acts on the key that ends each round. F2 and F3 change
 * the target or the DX station and go back to the display, with a view built anew from the changed
 * values. Home starts the demonstration and returns to the caller; other keys that end the display
 * just return.
 */
#include "tracker/screens/track.h"

#include "astro/forms/locator_entry.h"
#include "astro/live/real_time_display.h"
#include "tracker/screens/target_list.h"

namespace zuv::tracker {
namespace {

// Home must stay last, because VariantFor disables it by cutting one entry off the end: four keys
// normally, three in the demonstration.
constexpr LiveKey kKeys[] = {
    {F2, 1, 25, "[F2]  ", "Target Source"},
    {EscapeKey, 30, 25, "[Esc] ", "Return to Menu"},
    {F3, 60, 25, "[F3]  ", "DX Grid Square", KeyScope::MoonOnly},
    {HomeKey},
};

/// The last key, Home, starts the demonstration mode, and is ignored once that is on.
LiveVariant VariantFor(bool Demo) {
    return {std::span(kKeys).first(std::size(kKeys) - (Demo ? 1 : 0)), Formulae::Tracker,
            PathFigures::InCommonWindow};
}

/// The display has the planner's places for the two sources that the target list puts elsewhere.
Equatorial PlaceOf(Source source) {
    switch (source) {
        case Source::Sagittarius: return kSagittarius;
        case Source::Cygnus: return kCygnus;
        default: return EntryOf(source).place;
    }
}

LiveView ViewOf(const filedata& setup, const TargetSelection& selection,
                const std::optional<Station>& dx) {
    // Works on a copy, so the half-minute period stays in the set-up while the display gets one
    // minute.
    Schedule schedule = setup.schedule;
    if (schedule.Period == PeriodLength::HalfMinute) schedule.Period = PeriodLength::OneMinute;
    return {.home = setup.home,
            .dx = dx,
            .target = {selection.Source, selection.SourceName, PlaceOf(selection.Source),
                       selection.UserAz},
            .zone = setup.Zone(),
            .mount = setup.AntennaeMount,
            .BAND = setup.BAND,
            .TIME = setup.TIME,
            .schedule = schedule};
}

}  // namespace

void Track(filedata& setup, TargetSelection& selection, std::optional<Station>& dx, Drive& drive) {
    // Makes SourceChange refuse the typed direction and the locator for as long as this display is
    // in use.
    selection.TrackFlag = false;
    bool Cal = false;
    while (true) {
        const LiveView view = ViewOf(setup, selection, dx);
        switch (RunRealTimeDisplay(view, VariantFor(drive.Demo), Cal, setup.schedule.Sequence)) {
            case F2:
                SourceChange(selection, setup);
                // Cleared even if the list was left without a choice; F3 leaves it as it is.
                Cal = false;
                break;
            case F3:
                if (const auto typed = GridSquareCalc(LocatorPrompt::RealTimeDisplay)) dx = typed;
                break;
            case HomeKey: StartDemonstration(setup, drive); return;
            default: return;
        }
    }
}

}  // namespace zuv::tracker
