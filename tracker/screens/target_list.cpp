/*
 * Lists the targets, keeps their positions current until a key ends the selection, and turns that
 * key into the new target. SourceChange has to draw the list first, because the sweeps write only
 * the position column beside it. DrawList and SourceCalc walk Targets() in the same order from the
 * same first row, which is what puts each position beside its own name. A typed direction or a
 * locator is asked for before the target is selected.
 */
#include "tracker/screens/target_list.h"

#include <map>

#include "astro/forms/locator_entry.h"
#include "astro/geodesic.h"
#include "astro/locator.h"
#include "console/number_field.h"
#include "console/screen.h"
#include "console/write.h"
#include "real/text.h"

namespace zuv::tracker {
namespace {

constexpr int kFirstRow = 3;
constexpr int kLabelColumn = 15;
constexpr int kKeyWidth = 7;
constexpr int kPositionColumn = 52;

/// Each body's elevation at the last sweep, for the mark that says whether it rises or sets.
using Elevations = std::map<Source, Real>;

void DrawList() {
    CursorOff();
    TextBackground(Black);
    TextColor(Yellow);
    ClrScr();
    Box(Frame::Double, {12, 1, 70, 25});
    Write(32, 1, White, " AVAILABLE TARGETS ");
    Write(54, 2, Yellow, "Az      El");
    int y = kFirstRow;
    for (const TargetEntry& target : Targets()) {
        // The blanks fill the key up to kKeyWidth, so that the names line up: a label of four
        // characters is followed by three blanks.
        const std::string key = KeyLabel(target);
        Write(kLabelColumn, y++, Key(key), Blanks(kKeyWidth - Length(key)), target.colour,
              target.list_label);
    }
    Write(29, 24, Key("[Escape]   "), Hint("Return to Menu"));
}

/// "045.25   05.25" or "123.45  -45.30": a blank, then one more for a minus sign to take.
std::string PositionText(const TargetPosition& position) {
    const Real EL0 = position.EL0;
    const std::string size = Fixed(Abs(EL0), 0, 2);
    // Padding works on the size without its sign, so -5.25 becomes "-05.25" and not "0-5.25".
    // Exactly zero stays unpadded, as "0.00".
    const std::string elevation =
        EL0 == 0 ? size : Join(EL0 < 0 ? "-" : "", RightAligned(size, 5, '0'));
    return Join(RightAligned(Fixed(position.AZ0, 0, 2), 6, '0'), ' ', EL0 > 0 ? "  " : " ",
                elevation);
}

void SourceCalc(const filedata& setup, Elevations& previous) {
    // One moment serves the whole sweep, so all rows belong to the same instant.
    const Moment moment = MomentAt(Local_to_UTC(Now(), setup.Zone()));
    const Site home = SiteOf(setup.home.position);
    int y = kFirstRow - 1;
    for (const TargetEntry& target : Targets()) {
        // Counted before the skip: the user's own targets have no position to show, but still take
        // up a row.
        ++y;
        if (IsUserTarget(target.source)) continue;
        const Sighting seen = SightTarget(target.source, home, moment);
        Write(kPositionColumn, y, target.colour,
              PositionText(PositionOf(seen, setup.AntennaeMount)));
        // On the first sweep try_emplace stores the present elevation, so the comparison below
        // finds no change and writes no arrow. Later it returns the stored value untouched. The
        // comparison uses the sighting's elevation, not the position converted for the mount, so
        // the arrow means rising or setting with any mount.
        Real& before = previous.try_emplace(target.source, seen.EL).first->second;
        if (seen.EL != before) Write(seen.EL > before ? " ↑"_cp : " ↓"_cp);
        before = seen.EL;
    }
}

/// Sweeps once a second, which is as often as a position can change.
KeyType SweepUntilChoice(const filedata& setup) {
    // Lives for one selection, so the arrows start afresh each time the list is opened.
    Elevations previous;
    while (true) {
        do {
            SourceCalc(setup, previous);
        } while (!WaitForKey(UntilNextSecond()));
        // A key that does not end the selection is dropped, and the sweeps go on.
        if (const KeyType key = InKey().Key; EndsSelection(key)) return key;
    }
}

Real AskAngle(std::string_view prompt, int x, int keys, Real largest, Real value) {
    Write(32, 22, Label(prompt), Yellow);
    return NumberCheck({.x = x,
                        .y = 22,
                        .NumFig = keys,
                        .places = 3,
                        .decimal = 1,
                        .pattern = "     ",
                        .MaxValue = largest,
                        .refusal = Refusal::Beep},
                       value);
}

void TypeDirection(TargetSelection& selection) {
    CursorSmall();
    Real azimuth;
    // A negative azimuth repeats the question, box included. The selection is written only after
    // the loop, so each repeat offers the earlier azimuth again.
    do {
        TextColor(Yellow);
        Box(Frame::Single, {31, 21, 48, 23});
        azimuth = AskAngle(" Azimuth       ", 42, 5, 359.9, selection.UserAz);
    } while (azimuth < 0);
    selection.UserAz = azimuth;
    selection.UserEl = AskAngle(" Elevation     ", 43, 4, 90, selection.UserEl);
    CursorOff();
}

void DrawGridPrompt() {
    TextColor(Yellow);
    Box(Frame::Single, {32, 21, 48, 23});
    Write(33, 22, Label("Grid   ...... "), Yellow);
    GotoXY(40, 22);
}

/// Asks for a locator, and aims at the centre of its square.
void Distance(TargetSelection& selection, const Coordinates& home) {
    CursorSmall();
    const std::string locator = ReadLocator(DrawGridPrompt);
    const Geodesic path = GeodesicBetween(home, CentreOf(locator));
    selection.GridLabel = DisplayForm(locator);
    selection.DistLabel = Fixed(FND(path.DiDX), 5, 1);
    // Only the azimuth comes from the path; UserEl keeps the value it had.
    selection.UserAz = FND(path.DiAZ / DR);
    DrawGridPrompt();
    Write(67, 4, selection.GridLabel);
    Write(64, 5, LightRed, " Wait for Calc");
    CursorOff();
}

}  // namespace

void SourceChange(TargetSelection& selection, const filedata& setup) {
    DrawList();
    const std::optional<Source> chosen = TargetOfKey(SweepUntilChoice(setup));
    // Nothing changes when the key names no target, or when it names one of the user's own while
    // TrackFlag is off. Track switches that flag off, so its list offers the fixed bodies only.
    if (!chosen || (IsUserTarget(*chosen) && !selection.TrackFlag)) return;
    if (chosen == Source::Typed) TypeDirection(selection);
    if (chosen == Source::Locator) Distance(selection, setup.home.position);
    // Comes last, when the direction or the locator's labels are already in the selection.
    selection.Select(*chosen);
}

}  // namespace zuv::tracker
