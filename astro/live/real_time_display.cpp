/*
 * Runs the live screen for one target until a key leaves it. What stands still is drawn once; then
 * a loop makes about one pass a second, or faster while a period's first second is sounding. The
 * clocks are written on each pass, but positions only on the first pass and in the recalculation
 * seconds, so their cells keep the last figures in between. A Moon target also runs the transmit
 * and receive periods, whose state passes in and out through the caller's Cal and Sequence. The
 * backdrop must come first, because it clears the screen and draws the captions around the values.
 */
#include "astro/live/real_time_display.h"

#include <algorithm>

#include "astro/live/readings.h"
#include "astro/live/sequencer.h"
#include "console/block_digits.h"
#include "console/clock_line.h"
#include "console/screen.h"
#include "console/write.h"
#include "platform/speaker.h"
#include "real/text.h"

namespace zuv {
namespace {

constexpr int kUtcDateRow = 2;
constexpr int kUtcTimeRow = 4;
constexpr int kPeriodRow = 10;
constexpr int kDxRow = 12;
constexpr int kReadoutRow = 15;
constexpr int kAxisNameRow = 21;
constexpr int kLocalDateRow = 23;

bool ShowsMoon(const LiveView& view) { return view.target.source == Source::Moon; }

int CentredColumn(int length) { return (kColumns - length) / 2; }

/// Writes `text` over the `width` cells that a longer one may have filled before.
void WriteField(int x, int y, int width, std::string_view text) {
    Write(x, y, text, Blanks(width - Length(text)));
}

// The parts of the screen that stand still.

void ShowTargetBox(std::string_view name) {
    // The name starts at column 3 and the border ends at its length plus 4, which leaves one blank
    // on either side: Calibrating, 11 letters, fills columns 3 to 13 of a box that ends at 15.
    DoubleBox({1, 22, Length(name) + 4, 24}, Green);
    Write(3, 23, White, name);
}

void ShowDxBlock(const Station& dx) {
    SingleBox({1, 7, 14, 10}, Green);
    Write(2, 8, White, " DX STATION ");
    Write(3, 9, Yellow, dx.CALL);
    SingleBox({1, 11, 80, 13}, Green);
    // The gaps in this caption take the values that ShowDxValues writes at columns 11, 32, 49 and
    // 75, so the two must be changed together.
    Write(3, kDxRow, Green,
          "Azimuth            Elevation          Doppler       Hz   Spatial Offset    ");
}

void ShowAxisNames(Mount mount) {
    if (mount == Mount::Polar) {
        Write(18, kAxisNameRow, Green, " G.H.A.");
        Write(58, kAxisNameRow, "Declination");
    } else {
        Write(18, kAxisNameRow, Green, "Azimuth");
        Write(59, kAxisNameRow, "Elevation");
    }
}

void ShowBackdrop(const LiveView& view, std::span<const LiveKey> keys) {
    const Station& home = view.home;
    ClrScr();
    CursorOff();
    Write(27, 3, Green, "Universal Time Coordinated");
    Write(CentredColumn(Length(home.CALL) + Length(home.QTH)), 22, home.CALL, ' ', home.QTH);
    ShowAxisNames(view.mount);
    for (const LiveKey& key : keys) {
        Write(key.x, key.y, Key(key.name), Hint(key.help));
    }
    ShowTargetBox(ShowsMoon(view) ? "Calibrating" : view.target.name);
    // ShowMoon writes the DX values under the same two conditions, so they do not appear without
    // this block.
    if (ShowsMoon(view) && view.dx) ShowDxBlock(*view.dx);
}

// The clocks and the periods.

void ShowDate(int y, const DateTime& date) {
    constexpr int kLongest = Length("30 September 1994");
    const std::string text =
        Join(Whole(date.day), ' ', ScreenDate(date.month), ' ', Whole(date.year));
    // Each date is centred by its own length, so a shorter one does not cover both ends of a
    // longer one. The cells of the longest are therefore blanked first.
    Write(CentredColumn(kLongest), y, Green, Blanks(kLongest));
    Write(CentredColumn(Length(text)), y, text);
}

void ShowClocks(const DateTime& utc, Colour utc_colour, const DateTime& local,
                std::string_view TIME) {
    ShowDate(kUtcDateRow, utc);
    ShowBigTime(kUtcTimeRow, utc, utc_colour);
    ShowDate(kLocalDateRow, local);
    Write(30, kClockRow, Yellow, ClockText(local), " Local ", TIME);
}

Colour ColourOf(Phase phase) { return phase == Phase::Transmitting ? LightRed : LightCyan; }

void Announce(const PeriodInProgress& period, PeriodLength Period) {
    MoonName();
    Write(19, kPeriodRow, ColourOf(period.phase),
          period.phase == Phase::Transmitting ? "Transmit  " : "Receive   ");
    // The captions have at most 18 characters, and the field ends at column 51, just before the
    // turn.
    WriteField(32, kPeriodRow, 20, PeriodCaption(Period));
    Write(52, kPeriodRow, period.turn == Turn::First ? "1st Period" : "2nd Period");
}

// The positions.

void ShowAngles(const MountAngles& angles) {
    ShowReadout(kReadoutRow, AzElSearchConvert(angles.AZ0, angles.EL0), angles.EL0 < 0, Yellow,
                Yellow);
}

void ShowDxValues(const MoonSighting& home, const MoonSighting& dx, Real BAND, PathFigures rule) {
    // WriteField takes no colour, so the current one is set for it and for the writes that follow.
    TextColor(Yellow);
    // Seven cells are enough for 359.99° here and for -89.99° below; a shorter value is followed
    // by blanks that wipe out the old one.
    WriteField(11, kDxRow, 7, Fixed(FNA(dx.seen.AZ), 5, 2) + kDegree);
    WriteField(32, kDxRow, 7, Fixed(FNA(dx.seen.EL), 4, 2) + kDegree);
    // The DX station's angles are already written by now, as they are shown whether or not the
    // Moon is up. A path figure whose condition fails is not rewritten, and its last value stays.
    if (rule == PathFigures::InCommonWindow && !(IsUp(home.seen) && IsUp(dx.seen))) return;
    if (IsUp(dx.seen)) Write(49, kDxRow, DxDopplerText(DopplerShift(home, dx, BAND)));
    if (IsUp(home.seen)) Write(75, kDxRow, SpatialOffsetText(SpatialOffset(home, dx)));
}

void ShowMoon(const LiveView& view, const LiveVariant& variant, const Moment& moment) {
    // The Moon's place is worked out once and then sighted from each station, so both sightings
    // belong to the same moment, as the Doppler shift and the spatial offset between them require.
    const MoonPlace moon = MoonAt(moment, variant.formulae);
    const auto seen_from = [&](const Station& station) {
        return SightMoon(moon, SiteOf(station.position), moment, variant.formulae);
    };
    const MoonSighting home = seen_from(view.home);
    ShowAngles(AnglesFor(view.mount, home.seen));
    if (IsUp(home.seen)) {
        // For the station's own echo, home is both ends of the path.
        ShowDopplerLine(DopplerShift(home, home, view.BAND), view.BAND, Green, Green);
    }
    if (view.dx) ShowDxValues(home, seen_from(*view.dx), view.BAND, variant.path_figures);
}

void ShowPosition(const LiveView& view, const LiveVariant& variant, const Moment& moment) {
    const auto show_body = [&](const Equatorial& place) {
        const Site home = SiteOf(view.home.position);
        ShowAngles(AnglesFor(view.mount, Sight(place, home, moment, variant.formulae)));
    };
    switch (view.target.source) {
        case Source::Moon: ShowMoon(view, variant, moment); break;
        case Source::Sun: show_body(SunAt(moment, variant.formulae)); break;
        case Source::Typed:
        // These targets have a fixed azimuth and no place in the sky, so nothing is sighted and
        // the elevation is given as 0.
        case Source::Locator: ShowAngles({view.target.UserAz, 0}); break;
        default: show_body(view.target.place);
    }
}

bool Leaves(KeyType pressed, const LiveView& view, const LiveVariant& variant) {
    return std::ranges::any_of(variant.keys, [&](const LiveKey& key) {
        // A key meant for the Moon only is ignored with any other target, even though it is in the
        // variant's list.
        return key.key == pressed && (key.scope == KeyScope::AnyTarget || ShowsMoon(view));
    });
}

}  // namespace

KeyType RunRealTimeDisplay(const LiveView& view, const LiveVariant& variant, bool& Cal,
                           Phase& Sequence) {
    ShowBackdrop(view, variant.keys);
    for (bool first_pass = true;; first_pass = false) {
        // Asked first, so that a second which begins during the pass is not slept through.
        const Duration next_second = Uptime() + UntilNextSecond();
        // The clock is read once a pass, so that the period, both clocks and the position all
        // belong to the same second.
        const DateTime clock = Now();
        const DateTime utc = Local_to_UTC(clock, view.zone);

        const PeriodInProgress period = PeriodAt(utc, view.schedule);
        // Once set, this stays set while the Moon is the target. If the display is entered 20
        // seconds into a one-minute period, it remains false for 40 seconds and turns true at the
        // next full minute. Any other target clears it, for the caller too.
        Cal = ShowsMoon(view) && (Cal || period.starts);
        if (Cal) {
            Announce(period, view.schedule.Period);
            // Until a period has been announced, the caller's value is left alone.
            Sequence = period.phase;
        }
        // The UTC digits are white until the periods run, and then take the colour of the phase.
        ShowClocks(utc, Cal ? ColourOf(period.phase) : White, UTC_to_Local(clock, view.zone),
                   view.TIME);
        // Periods begin at second 0 or 30 and recalculation falls on 1, 15, 31 and 45, so after
        // the first pass no position is worked out while the tones sound.
        if (first_pass || IsRecalculationSecond(utc.second)) {
            ShowPosition(view, variant, MomentAt(utc));
        }

        // A period's first second is filled with tones, one to a pass; any other is slept through.
        const bool sounding = Cal && period.starts && view.schedule.SoundKey == Switch::On;
        if (sounding) Tone(PeriodTone(period.phase), kPeriodToneLength);
        // Only what the pass has left of the second is waited for: if 0.6 s remained at its start
        // and it took 0.2 s, the wait is 0.4 s. While sounding there is no wait, so the next tone
        // follows directly. Without a key the next pass begins.
        if (!WaitForKey(sounding ? 0s : next_second - Uptime())) continue;
        // A key that does not leave is read and dropped, and the loop goes straight into another
        // pass.
        if (const KeyType key = InKey().Key; Leaves(key, view, variant)) return key;
    }
}

}  // namespace zuv
