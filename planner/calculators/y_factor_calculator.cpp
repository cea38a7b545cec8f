/*
 * Lets the user choose a frequency, a hot and a quiet noise source, an antenna gain and a Y
 * factor, and shows the receiver's noise temperature and noise figure. The screen is a map of
 * markers: `kMarkers` holds where each arrow leads and what Enter does there. `YNoise` redraws
 * everything from one local `Measurement`, reads a key, and either moves to another marker or lets
 * `TakeChoice` change the measurement. The set-up only supplies the starting values.
 */
#include "planner/calculators/y_factor_calculator.h"

#include <variant>

#include "console/keys.h"
#include "console/number_field.h"
#include "console/screen.h"
#include "console/write.h"
#include "planner/calculators/figure.h"
#include "planner/calculators/y_factor.h"

namespace zuv::planner {
namespace {

constexpr std::string_view kDiagram[] = {
    "┌────────────────       ─────────────            ────────            ────────┐"_cp,
    "│                                                                            │"_cp,
    "          ╔═════════════════════╗  ╔════════════════╗  ╔══════════╗           "_cp,
    "          ║    Noise Source     ║  ║ Receiver Noise ║  ║ Antenna  ║           "_cp,
    "          ╟─────────────────────╢  ║  Temperature   ║  ╟──────────╢           "_cp,
    "│         ║                     ║  ║                ║  ║      dBi ║          │"_cp,
    "│         ╠═════════════════════╣  ╠════════════════╣  ╠══════════╣          │"_cp,
    "│         ║    Quiet Source     ║  ║ Receiver Noise ║  ║ Y Factor ║          │"_cp,
    "│         ╟─────────────────────╢  ║    Figure      ║  ╟──────────╢          │"_cp,
    "          ║                     ║  ║          dB    ║  ║       dB ║           "_cp,
    "          ╚═════════════════════╝  ╚════════════════╝  ╚══════════╝           "_cp,
    "                                                                              "_cp,
    "│                                                                            │"_cp,
    "└───────────────                                                   ──────────┘"_cp,
};

constexpr Caption kCaptions[] = {
    {3, 1, Yellow, "DRELM COSMIC RADIO NOISE SOURCES."},
    {49, 1, LightGreen, "Ref... VHF Communications 1/84"},
    {4, 7, Yellow, "144 MHz"},
    {4, 14, Yellow, "432 MHz"},
    {71, 6, Yellow, "Antenna"},
    {71, 7, Yellow, "Gain in"},
    {73, 8, Yellow, "dBi"},
    {70, 14, Yellow, "Y Factor"},
};

constexpr Colour kHotColour = LightRed;
constexpr Colour kQuietColour = LightCyan;

constexpr NumberField kGainField{
    .x = 59, .y = 9, .NumFig = 4, .places = 2, .decimal = 1, .pattern = "xx.x", .MaxValue = 50};
constexpr NumberField kYField{.x = 60,
                              .y = 13,
                              .NumFig = 4,
                              .places = 2,
                              .decimal = 2,
                              .pattern = "x.xx",
                              .MaxValue = 9.99,
                              .MinValue = kAboveZero};

// clang-format off
enum Spot {
    // The values index `kMarkers`, so a new spot needs its marker at the same place in that table.
    At144, At432, Gain, YFactor,
    Leo, Aquarius, Resistor,
    // Not the order of `HotSource`, where Cygnus comes second, so a spot cannot be cast to a
    // source. Each marker names its own.
    Sagittarius, Cassiopeia, Cygnus, M17, Taurus,
};
// clang-format on

/// The number that a marker edits.
struct Entry {
    // A pointer to a member, so that one constant table can serve whichever `Measurement` is being
    // edited.
    Real Measurement::*value;
    NumberField field;
};

// The arrows follow the drawing and need not be each other's reverse: left from `At144` leads to
// `Leo`, but right from `Leo` leads to `Aquarius`.
struct Marker {
    int x;
    int y;
    Spot left;  ///< where each arrow leads; to the marker itself where it does nothing
    Spot right;
    Spot up;
    Spot down;
    // The type that is held decides both how the marker is drawn and what Enter does.
    std::variant<TestFrequency, Entry, QuietSource, HotSource> choice;
};

/// In the order of `Spot`.
constexpr Marker kMarkers[] = {
    {2, 7, Leo, Gain, Leo, At432, TestFrequency::MHz144},
    {2, 14, At144, YFactor, At144, Sagittarius, TestFrequency::MHz432},
    {79, 7, At144, YFactor, Resistor, YFactor, Entry{&Measurement::G, kGainField}},
    {79, 14, At432, Gain, Gain, Taurus, Entry{&Measurement::Y, kYField}},
    {20, 4, At144, Aquarius, Leo, Sagittarius, QuietSource::Leo},
    {40, 4, Leo, Resistor, Aquarius, Cygnus, QuietSource::Aquarius},
    {60, 4, Aquarius, Gain, Resistor, Taurus, QuietSource::Resistor},
    {20, 17, At432, Cassiopeia, Leo, Sagittarius, HotSource::Sagittarius},
    {30, 18, Sagittarius, Cygnus, Cassiopeia, Cassiopeia, HotSource::Cassiopeia},
    {40, 17, Cassiopeia, M17, Aquarius, Cygnus, HotSource::Cygnus},
    {50, 18, Cygnus, Taurus, Aquarius, M17, HotSource::OmegaM17},
    {60, 17, M17, YFactor, Resistor, Taurus, HotSource::Taurus},
};

constexpr char kMarkerGlyph = U'▀'_cp;

// The sources are known at two frequencies only, so any band above 144 MHz starts at 432: a set-up
// on 1296 MHz opens with 432 MHz and a Y factor of 4.75. The comparison relies on the order of the
// `Band` values.
Measurement FirstMeasurement(const filedata& setup) {
    const Real gain = setup.station_a.Ant_Gain;
    if (setup.B <= Band::MHz144) return {.f = TestFrequency::MHz144, .G = gain, .Y = 8.5};
    return {.f = TestFrequency::MHz432, .G = gain, .Y = 4.75};
}

void ShowDiagram() {
    ClrScr();
    WriteLines(2, 4, Green, kDiagram);
    WriteCaptions(kCaptions);
    for (const Marker& marker : kMarkers) {
        Write(marker.x, marker.y, LightRed, kMarkerGlyph);
        if (const auto* hot = std::get_if<HotSource>(&marker.choice)) {
            // Has no position of its own: the name follows the marker that was just written.
            Write(kHotColour, ' ', NameOf(*hot));
        } else if (const auto* quiet = std::get_if<QuietSource>(&marker.choice)) {
            // Writes the marker a second time, to turn it from the hot sources' colour to the
            // quiet ones'.
            Write(marker.x, marker.y, kQuietColour, kMarkerGlyph, ' ', NameOf(*quiet));
        }
    }
    Write(5, 24, Key("←↕→"_cp), Hint(" Move around Screen"));
    Write(33, 24, Key("[CR]"), Hint(" to Enter Data"));
    Write(55, 24, Key("[Esc]"), Hint("  Return to Menu"));
}

void ShowField(const NumberField& field, Real value) {
    Write(field.x, field.y, Value(Figure(value, field.places, field.decimal, field.pattern)));
}

// Has to follow `ShowDiagram`. The names are written without padding, so on a screen that was not
// cleared "Leo" would leave the end of "Aquarius" standing.
void ShowMeasurement(const Measurement& measurement) {
    Write(17, 9, kHotColour, NameOf(measurement.hot));
    Write(17, 13, kQuietColour, NameOf(measurement.quiet));
    Write(29, 20, Yellow, "Calculations for ", Whole(static_cast<int>(measurement.f)), " MHz");
    ShowField(kGainField, measurement.G);
    ShowField(kYField, measurement.Y);
}

void ShowReceiver(std::optional<Real> Tr) {
    Write(41, 9, Value(Figure(Tr, 6, 1, "xxxx.x")), ' ', Green, kDegree, 'K');
    // The noise figure is computed only from a usable temperature; otherwise both boxes show their
    // patterns. A temperature of 290 K gives 4.343 * ln 2, or 3.01 dB.
    Write(42, 13, Value(IsFigure(Tr) ? Fixed(NoiseFigure(*Tr), 5, 2) : "xx.xx"));
}

void ShowResult(const Measurement& measurement) {
    // Must be tested before the temperature is computed: at 432 MHz `ReceiverTemperature` takes no
    // notice of the quiet source and would return a number as if the resistor were the sky.
    if (measurement.MisusesResistor()) {
        ShowReceiver(std::nullopt);
        Write(15, 21, Yellow, "Resistor can only be used as a Quiet Source on 144 MHz");
    } else if (const Real Tr = ReceiverTemperature(measurement); Tr < 0) {
        // A negative temperature is withheld from `ShowReceiver`, since `NoiseFigure` expects 0 K
        // or more.
        ShowReceiver(std::nullopt);
        Write(25, 21, Blinking(LightRed), "*** Negative Value Computed ***");
        Center(22, "Either Y Factor is too High or Antenna Gain is too Low", Yellow);
    } else {
        ShowReceiver(Tr);
    }
}

/// What Enter does to a measurement, for each kind of marker.
struct TakeChoice {
    // A reference, so that the temporary object given to `std::visit` changes the caller's
    // measurement. Each type in `Marker::choice` needs an overload below, or the visit does not
    // compile.
    Measurement& measurement;

    void operator()(TestFrequency f) const { measurement.f = f; }
    void operator()(HotSource source) const { measurement.hot = source; }
    void operator()(QuietSource source) const { measurement.quiet = source; }
    void operator()(const Entry& entry) const {
        CursorSmall();
        TextColor(Yellow);
        // The present value is offered for editing, and the result replaces it.
        measurement.*entry.value = NumberCheck(entry.field, measurement.*entry.value);
    }
};

}  // namespace

void YNoise(const filedata& setup) {
    Measurement measurement = FirstMeasurement(setup);
    Spot spot = Gain;
    while (true) {
        // Looked up once in each pass; a new `spot` takes effect when the next pass draws the
        // screen.
        const Marker& marker = kMarkers[spot];
        CursorOff();
        ShowDiagram();
        ShowMeasurement(measurement);
        ShowResult(measurement);
        // Comes after `ShowDiagram`, which has painted all the markers in their usual colours.
        // Yellow then picks out the current one.
        Write(marker.x, marker.y, Yellow, kMarkerGlyph);
        GotoXY(marker.x, marker.y);
        switch (InKey().Key) {
            case EscapeKey: return;
            case LeftArrow: spot = marker.left; break;
            case RightArrow: spot = marker.right; break;
            case UpArrow: spot = marker.up; break;
            case DownArrow: spot = marker.down; break;
            case CarriageReturn:
                std::visit(TakeChoice{measurement}, marker.choice);
                // Moves the cursor to the marker that resolves the clash. Choosing the resistor at
                // 432 MHz brings up the message with the cursor on 144 MHz, so a second Enter puts
                // it right. Choosing 432 MHz while the resistor is in use ends up in the same
                // place.
                if (measurement.MisusesResistor()) spot = At144;
                break;
            default: break;
        }
    }
}

}  // namespace zuv::planner
