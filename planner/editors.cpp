/*
 * Lets the user edit a station, pick the displayed source and set the clock. HomeChange and
 * SourceChange write their results straight into the caller's objects, and SourceChange first has
 * ShowSources draw the list of keys that it then waits for.
 */
#include "planner/editors.h"

#include "astro/forms/clock_form.h"
#include "astro/forms/station_form.h"
#include "console/screen.h"
#include "console/write.h"
#include "planner/targets.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

void ShowSources() {
    constexpr int kHeadRow = 7;
    ClrScr();
    Write(30, 3, LightRed, "AVAILABLE SOURCES");
    TextColor(Yellow);
    Box(Frame::Single, {19, 4, 60, 18});
    Write(21, 6, Yellow, "[Escape]   ", White, "Return to Menu");
    for (const TargetEntry& target : kTargets) {
        // The enum value gives both the row and the key label, so value 1 is [F1] on row 8;
        // SourceChange matches target.key, which must agree with it.
        const int number = static_cast<int>(target.source);
        Write(23, kHeadRow + number, Yellow, "[F", Whole(number), "]   ", target.colour,
              target.name);
        Write(46, kHeadRow + number, target.kind);
    }
}

}  // namespace

void HomeChange(filedata& setup, DxStation& dx) {
    const bool dx_mode = dx.DXSelected && dx.station;
    Station& station = dx_mode ? *dx.station : setup.home;
    Station edited = station;
    const std::string_view title = dx_mode ? "Selected DX Data" : kHomeFormTitle;
    if (EditStation(edited, title, Refusal::Bell) == FormEnding::Save) {
        setup.home = edited;
        HomeSave(setup);
    } else {
        // Any ending but Save keeps the edits in the station that was opened, without writing the
        // set-up.
        station = edited;
    }
    ClrScr();
}

void SourceChange(Source& source) {
    ShowSources();
    for (KeyType key = InKey().Key; key != EscapeKey; key = InKey().Key) {
        const auto* target = std::ranges::find(kTargets, key, &TargetEntry::key);
        if (target == std::end(kTargets)) continue;
        source = target->source;
        return;
    }
}

std::string SourceName(Source source) { return RightAligned(EntryOf(source).name, 11); }

void TimeAdjust() { zuv::TimeAdjust(White, Red); }

}  // namespace zuv::planner
