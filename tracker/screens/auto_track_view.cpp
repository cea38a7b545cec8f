/*
 * Draws the tracking screen, from the fixed frame to the figures that change. `ShowStart` clears
 * the screen and lays the boxes, and the other methods then overwrite small areas at fixed
 * positions, which is why many texts are padded to equal width. The view reads setup, drive,
 * target and DX station when it draws and changes none of them. The box at the top right is
 * shared: it shows the local date, or the DX station while the Moon is the source.
 */
#include "tracker/screens/auto_track_view.h"

#include "astro/live/readings.h"
#include "astro/locator.h"
#include "console/block_digits.h"
#include "console/clock_line.h"
#include "console/screen.h"
#include "console/write.h"
#include "real/text.h"
#include "tracker/control/motors.h"
#include "tracker/control/travel.h"

namespace zuv::tracker {
namespace {

constexpr Rect kSettingsBox{1, 1, 16, 6};
constexpr Rect kDateBox{63, 1, 78, 6};  ///< which the DX station takes over
constexpr Rect kReadoutBox{3, 7, 77, 21};
constexpr int kTargetTop = 8;
constexpr int kAntennaTop = 15;

struct KeyHelp {
    int x;
    int y;
    std::string_view key;
    std::string_view hint;
    bool pulse_only = false;
};

constexpr KeyHelp kKeyHelp[] = {
    {4, 22, "[F2]  ", "Target Source"},
    {4, 23, "[F3]  ", "Manual/Auto Track"},
    {4, 24, "[↑F3] "_cp, "DX Grid Square [ZUV only]"},
    {4, 25, "[Esc] ", "Return to Menu"},
    {55, 22, " [F4] ", "Park Antennae"},
    {55, 23, " [F5] ", "Re-Calibrate Az/El", true},
    {55, 24, " [F6] ", "Make Az/El = Source", true},
    {55, 25, " [F7] ", "Save ", true},
    {66, 25, "[↑F7] "_cp, "Read Ind", true},
};

/// In the order of `Direction`.
constexpr Caption kMotorGlyphs[] = {
    {45, 23, White, "►"_cp},
    {41, 23, White, "◄"_cp},
    {43, 24, White, "▼"_cp},
    {43, 22, White, "▲"_cp},
};

/// The two short lines between the antenna's azimuth and its elevation.
void ShowNote(Colour colour, std::string_view upper, std::string_view lower) {
    Write(40, 16, colour, upper);
    Write(40, 17, lower);
}

// All three are eight characters wide, so a new name covers the old one.
std::string_view SensingName(Sensing sensing) {
    switch (sensing) {
        case Sensing::Analog: return "  Analog";
        case Sensing::Digital: return " Digital";
        case Sensing::Pulse: return "  Pulse ";
    }
    return "";
}

/// One figure of the settings box.
struct Figure {
    int x;
    int y;
    Colour colour;
    std::string text;
};

void Show(const Figure& figure) { Write(figure.x, figure.y, figure.colour, figure.text); }

/// There is no room for a minus sign, so the colour says it.
Figure SignedFigure(int x, int y, int degrees) {
    // -12 gives a red 12 and 5 a cyan 05. A negative figure is not padded, so -5 is a single red
    // 5.
    if (degrees < 0) return {x, y, LightRed, Whole(-degrees)};
    return {x, y, LightCyan, ZeroPadded(degrees, 2)};
}

Figure EndStopFigure(const filedata& setup, Direction stop) {
    if (stop == Direction::Down) return SignedFigure(11, 5, setup.el.EndStop1);
    if (stop == Direction::Up) return {14, 5, LightCyan, ZeroPadded(setup.el.EndStop2, 2)};
    // The first end stop keeps column 3 and the second column 7. What changes is the direction
    // that runs into them: with travel through north the first is met clockwise, otherwise
    // counterclockwise.
    const Direction first = TurnsThroughNorth(setup) ? Direction::CW : Direction::CCW;
    if (stop == first) return {3, 5, LightCyan, ZeroPadded(setup.az.EndStop1, 3)};
    return {7, 5, LightCyan, ZeroPadded(setup.az.EndStop2, 3)};
}

bool EndStopsMatchVoltages(const AxisSetup& axis) {
    return axis.EndStop1 == axis.At0v && axis.EndStop2 == axis.At5v;
}

/// A line of the box at the top right, which leaves nothing of a longer one before it.
void WriteBoxLine(int y, Span label, std::string_view value = "") {
    // Columns 65 to 77, just inside the frame at 78. "AZ" with its blanks takes six, and 123.45°
    // fills the other seven.
    constexpr int kWidth = 13;
    Write(65, y, label, Value(value), Blanks(kWidth - Length(label.text) - Length(value)));
}

void ShowLocalDate(const DateTime& local, std::string_view TIME) {
    SingleBox(kDateBox, Green);
    Write(66, 2, Label("Local Date"));
    WriteBoxLine(3, Value(Join(Whole(local.day), ' ', ScreenDate(local.month))));
    WriteBoxLine(4, Value(Join(Whole(local.year), ' ', TIME)));
    WriteBoxLine(5, Value(Join(ZeroPadded(local.hour, 2), ':', ZeroPadded(local.minute, 2))));
}

void ShowDxBox(std::string_view locator, const MoonSighting& home, const MoonSighting& dx,
               Real BAND) {
    // Written over the top edge of the box, so the four lines inside stay free.
    Write(67, 1, LightRed, ' ', DisplayForm(locator), ' ');
    WriteBoxLine(2, Label("AZ    "), Fixed(FNA(dx.seen.AZ), 5, 2) + kDegree);
    WriteBoxLine(3, Label("EL    "), Fixed(FNA(dx.seen.EL), 6, 2) + kDegree);
    // The Doppler depends on the Moon being up at the DX station, and the offset below on its
    // being up at home. Either can therefore be missing without the other.
    if (IsUp(dx.seen)) {
        WriteBoxLine(4, Label("Doppler "), DxDopplerText(DopplerShift(home, dx, BAND)));
    } else {
        // Wipes a Doppler figure left from before the Moon set there.
        WriteBoxLine(4, Label(""));
    }
    if (IsUp(home.seen)) {
        WriteBoxLine(5, Label("Spacial  "), SpatialOffsetText(SpatialOffset(home, dx)));
    } else {
        WriteBoxLine(5, {LightRed, "Below Horizon"});
    }
}

}  // namespace

void AutoTrackView::ShowStart() {
    ClrScr();
    CursorOff();
    ShowSetup();
    SingleBox(kDateBox, Green);
    SingleBox(kReadoutBox, Green);
    WriteCaptions(kMotorGlyphs);
    Write(42, 23, "─┼─"_cp);
    for (const KeyHelp& help : kKeyHelp) {
        if (help.pulse_only && setup_.DigAnalog != Sensing::Pulse) continue;
        Write(help.x, help.y, Key(help.key), Hint(help.hint));
    }
    // The leading blanks count in the centring and so push the name to the right by about half
    // their number.
    Center(10, Blanks(5) + target_.SourceName, Yellow);
    if (target_.Source == Source::Locator) {
        Center(14, Join(Blanks(6), target_.DistLabel, " km"), Yellow);
    }
    ShowMode(false);

    // With analog sensing, the end stops are expected to equal the angles at 0 and 5 volts on both
    // axes. One difference is enough for the warning, which does not stop the start.
    if (setup_.DigAnalog == Sensing::Analog &&
        !(EndStopsMatchVoltages(setup_.az) && EndStopsMatchVoltages(setup_.el))) {
        ShowNote(LightRed, "End Stops", "Incorrect");
        Sound3();
    }
}

void AutoTrackView::ShowSetup() {
    // 5 minutes show as 300 seconds. The largest entry, 60 minutes, gives 3600 and just fits
    // before the S in column 14. An update of 0 shows the time between two recalculations.
    const int rest_seconds =
        setup_.DriveUpdate == 0 ? 60 / kRecalculationsPerMinute : setup_.DriveUpdate * 60;

    SingleBox(kSettingsBox, Green);
    Write(3, 2, Label("Mode "), LightCyan, SensingName(setup_.DigAnalog));
    Write(3, 3, Label("Update     S"));
    Write(3, 4, Label("Park         "));
    // The end stops vary in width, so the old row is cleared before they are written.
    Write(3, 5, Blanks(13));
    Show({10, 3, LightCyan, ZeroPadded(rest_seconds, 3)});
    Show({10, 4, LightCyan, ZeroPadded(setup_.az.Park, 3)});
    Show(SignedFigure(14, 4, setup_.el.Park));
    for (const Direction stop : kDirections) {
        Show(EndStopFigure(setup_, stop));
    }
}

void AutoTrackView::ShowMotor(Direction direction, bool runs) {
    // The direction is the index, so a new order in the enumeration needs the same order in the
    // table.
    const Caption& glyph = kMotorGlyphs[static_cast<int>(direction)];
    Write(glyph.x, glyph.y, runs ? LightRed : glyph.colour, glyph.text);
}

void AutoTrackView::ShowMode(bool automatic) {
    // Both texts and "Below Horiz." are twelve characters at the same place, so the latest one
    // replaces the others completely.
    Write(37, 25, automatic ? Span{LightRed, " Auto Track "} : Span{LightCyan, "Manual Track"});
}

void AutoTrackView::ShowBelowHorizon() { Write(37, 25, LightRed, "Below Horiz."); }

void AutoTrackView::ShowParking() { ShowNote(LightRed, "Parking ", Blanks(8)); }

void AutoTrackView::ShowParked() { Write(40, 16, LightCyan, " Parked "); }

void AutoTrackView::ShowEndStop(Direction stop) {
    Write(40, 17, LightRed, "End Stop");
    Figure figure = EndStopFigure(setup_, stop);
    figure.colour = LightRed;
    Show(figure);
}

// Writes the figure again in its ordinary colour, which takes back the red from `ShowEndStop`.
void AutoTrackView::ShowEndStopSounded(Direction stop) { Show(EndStopFigure(setup_, stop)); }

void AutoTrackView::ShowTarget(const TargetPosition& position, const Moment& moment) {
    if (setup_.AntennaeMount == Mount::Polar) {
        Write(16, 21, Label(" G.H.A."));
        Write(56, 21, " Declination ");
    } else {
        Write(16, 21, Label("Azimuth"));
        Write(57, 21, "Elevation");
    }
    Write(40, 20, LightCyan, "Antennae");
    ShowReadout(kTargetTop, AzElSearchConvert(position.AZ0, position.EL0), position.EL0 < 0, Yellow,
                Yellow);
    if (target_.Source == Source::Moon) ShowMoon(moment);
}

void AutoTrackView::ShowMoon(const Moment& moment) const {
    // The Moon's place is worked out once and then sighted from both stations, so their figures
    // belong to the same moment.
    const MoonPlace moon = MoonAt(moment, Formulae::Tracker);
    const auto seen_from = [&](const Station& station) {
        return SightMoon(moon, SiteOf(station.position), moment, Formulae::Tracker);
    };
    const MoonSighting home = seen_from(setup_.home);
    if (IsUp(home.seen)) {
        // Home stands at both ends of the path here, which gives the shift of the station's own
        // echo.
        ShowDopplerLine(DopplerShift(home, home, setup_.BAND), setup_.BAND, LightGreen, Yellow);
    }
    if (dx_) ShowDxBox(dx_->CALL, home, seen_from(*dx_), setup_.BAND);
}

void AutoTrackView::ShowLink(bool lost) {
    if (lost) {
        Center(kReadoutBox.y1, " Interface NOT Connected - Reset with Home Key ", LightRed);
    } else {
        // Mends the top edge of the readout box where the message stood. The 60 columns from 10
        // cover its 47 centred characters and leave the corners alone.
        HorStr(10, kReadoutBox.y1, 60, Green, Black, U'─'_cp);
    }
}

void AutoTrackView::ShowSpeed(bool fast) {
    Write(41, 21, fast ? Span{LightRed, " Fast "} : Span{LightCyan, " Slow "});
}

void AutoTrackView::ShowAntenna() {
    // The sign of the elevation is passed separately from the converted figures.
    ShowReadout(kAntennaTop, AzElSearchConvertIndicator(drive_.az.IndReal, drive_.el.IndReal),
                drive_.el.IndReal < 0, LightCyan, drive_.InternalPulses ? LightRed : LightCyan);
    if (drive_.TurnPulseCountOn) {
        Write(33, 21, LightRed, Fixed(drive_.az.PulseCount, 5, 0));
        Write(70, 21, Fixed(drive_.el.PulseCount, 5, 0));
    }
    TextColor(Yellow);
}

void AutoTrackView::ShowMoving(bool moving) {
    if (!moving) {
        // Nine columns are enough for the longest notes, such as "Incorrect".
        ShowNote(Yellow, Blanks(9), Blanks(9));
    } else if (!drive_.Parking) {
        ShowNote(LightRed, "Time Now ", " Frozen  ");
    }
}

void AutoTrackView::ShowClock(const DateTime& clock) {
    ShowBigTime(1, Local_to_UTC(clock, setup_.Zone()), White);
    // The same two conditions make `ShowMoon` fill the box with the DX station. Without this test
    // the date would overwrite it whenever the clock is shown.
    const bool shows_dx = dx_ && target_.Source == Source::Moon;
    if (!shows_dx) ShowLocalDate(UTC_to_Local(clock, setup_.Zone()), setup_.TIME);
}

}  // namespace zuv::tracker
