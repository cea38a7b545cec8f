/*
 * Runs an editable table of two stations' equipment and shows the signal-to-noise ratio of each
 * station's echo and of each as the other hears it. `ZUV_Calc` redraws the whole screen from the
 * set-up, marks the current cell, and then acts on one key. Nothing computed is kept between
 * passes, so a change to the band or to any cell shows up in every figure that depends on it.
 * `kEquipmentColumns` and the two `StationRow` constants drive both the drawing and the editing of
 * cells.
 */
#include "planner/calculators/budget_calculator.h"

#include "console/keys.h"
#include "console/number_field.h"
#include "console/screen.h"
#include "console/write.h"
#include "planner/beam_width_field.h"
#include "planner/calculators/figure.h"
#include "planner/calculators/link_budget.h"
#include "platform/speaker.h"

namespace zuv::planner {
namespace {

constexpr std::string_view kTableFrame[] = {
    "╔════════╦═══════╦═══╦═══════╦═════╦════════╦═════════╦═══════╗"_cp,
    "║        ║       ║   ║       ║     ║        ║         ║       ║"_cp,
    "║        ║       ║   ║       ║     ║        ║         ║       ║"_cp,
    "╠════════╬═══════╬═══╬═══════╬═════╬════════╬═════════╬═══════╣"_cp,
    "║        ║       ║   ║       ║     ║        ║         ║       ║"_cp,
    "╠════════╬═══════╬═══╬═══════╬═════╬════════╬═════════╬═══════╣"_cp,
    "║        ║       ║   ║       ║     ║        ║         ║       ║"_cp,
    "╚════════╩═══════╬═══╩═══════╩═════╩════════╩═════════╬═══════╣"_cp,
    "                 ║                                    ║       ║"_cp,
    "                 ╠════════════════════════════════════╬═══════╣"_cp,
    "                 ║                                    ║       ║"_cp,
    "                 ╚════════════════════════════════════╩═══════╝"_cp,
};

constexpr Caption kHeadings[] = {
    {12, 10, Yellow, "TX Power"},  {12, 11, Yellow, "OUTPUT W"},   //
    {21, 10, Yellow, "TX Feed"},   {22, 11, Yellow, "Loss"},       //
    {29, 10, Yellow, "RX"},        {29, 11, Yellow, "N/F"},        //
    {33, 10, Yellow, "RX Feed"},   {34, 11, Yellow, "Loss"},       //
    {41, 10, Yellow, "RX BW"},     {41, 11, Yellow, "in Hz"},      //
    {47, 10, Yellow, "ANT Gain"},  {48, 11, Yellow, "in dBi"},     //
    {56, 10, Yellow, "Path Loss"}, {56, 11, Yellow, "(Perigee)"},  //
    {67, 10, Yellow, "S/N of"},    {67, 11, Yellow, "Echo"},
};

// One entry serves both stations, so the row has to come from the `StationRow`: `EditCell` puts it
// into a copy of the field, and `ShowCell` writes at the station's row directly.
struct Column {
    Real Equipment::*value;
    NumberField field;  ///< but for its row
};

/// For watts or hertz.
constexpr NumberField WholeField(int x, Real least) {
    return {
        .x = x, .NumFig = 4, .places = 4, .pattern = "xxxx", .MaxValue = 9999, .MinValue = least};
}

// The pattern also sets the length of the entry: "x.x" allows 3 characters and "xx.x" allows 4.
constexpr NumberField DecibelField(int x, std::string_view pattern, Real most) {
    return {.x = x,
            .NumFig = Length(pattern),
            .places = 2,
            .decimal = 1,
            .pattern = pattern,
            .MaxValue = most};
}

constexpr Column kEquipmentColumns[] = {
    {&Equipment::Tx_Output, WholeField(14, 1)},
    {&Equipment::Tx_Feed, DecibelField(23, "x.x", 9.9)},
    {&Equipment::Rx_NF, DecibelField(29, "x.x", 9.9)},
    {&Equipment::Rx_Feed, DecibelField(35, "x.x", 9.9)},
    {&Equipment::Rx_BW, WholeField(42, kAboveZero)},
    {&Equipment::Ant_Gain, DecibelField(49, "xx.x", 70)},
};
constexpr int kColumnCount = std::size(kEquipmentColumns);
// Holds only while the antenna gain is the last entry of `kEquipmentColumns`.
constexpr int kGainColumn = kColumnCount - 1;

struct StationRow {
    Equipment filedata::*equipment;
    Span name;
    int y;
    int y_at_other;  ///< of its signal as the other station receives it
};

constexpr StationRow kStationA = {&filedata::station_a, {LightRed, "Station A"}, 13, 17};
constexpr StationRow kStationB = {&filedata::station_b, {LightCyan, "Station B"}, 15, 19};

// Compares rows and not addresses, because `Cell` holds a copy of its station, whose address would
// match neither constant. The two stations therefore need different values of `y`.
const StationRow& Other(const StationRow& row) {
    return row.y == kStationA.y ? kStationB : kStationA;
}

struct Cell {
    StationRow row = kStationA;
    int column = 0;

    const Column& Layout() const { return kEquipmentColumns[column]; }
};

void Format5() {
    ClrScr();
    WriteLines(11, 9, Green, kTableFrame);
}

void Header5() {
    Center(1, "ZUV BUDGET CALCULATOR", Yellow);
    WriteCaptions(kHeadings);
    for (const StationRow& row : {kStationA, kStationB}) {
        Write(1, row.y, row.name);
        Write(30, row.y_at_other, row.name, Label(" as received by"), Other(row).name.colour, ' ',
              Other(row).name.text);
    }
    Write(5, 24, Key("[F2]"), Hint(" Save Data"));
    Write(30, 24, Key("[+/-]"), Hint(" Change Frequency"));
    Write(60, 24, Key("[F3]"), Hint(" Ant Gain Calc."));
    Write(5, 25, Key("[Esc]"), Hint(" to Exit"));
    Write(30, 25, Key("[Return]"), Hint(" to Enter Data"));
    Write(60, 25, Key("←↕→"_cp), Hint("  to Move Cursor"));
    Center(3, "Frequency Selection", LightGreen);
    TextColor(LightGreen);
    Box(Frame::Single, {34, 5, 46, 7});
}

// The background is what marks the cursor: `ShowStation` draws each cell on black, then `ZUV_Calc`
// draws the current one again on cyan.
void ShowCell(const filedata& setup, const Cell& cell, Colour background) {
    const auto& [value, field] = cell.Layout();
    const Equipment& equipment = setup.*cell.row.equipment;
    XYstring(field.x, cell.row.y,
             Figure(equipment.*value, field.places, field.decimal, field.pattern), Yellow,
             background);
}

void ShowStation(const filedata& setup, const StationRow& row) {
    for (int column = 0; column < kColumnCount; ++column) {
        ShowCell(setup, {row, column}, Black);
    }
    const std::optional<MoonPath> path = MoonPathOn(setup.B);
    Write(58, row.y, LightCyan, path ? Fixed(path->Path_Loss, 3, 1) : "xxx.x");

    // The sender is this row's station throughout, and only the receiver changes. Given the row
    // itself, it yields the echo. A station's receiver thus counts in both calls of `ShowStation`:
    // a new `Rx_NF` for station A alters its echo on row 13 and B's signal on row 19.
    const auto heard_by = [&](const StationRow& receiver) {
        const std::optional<Real> S_N =
            path ? SignalToNoise(setup.*row.equipment, setup.*receiver.equipment, *path)
                 : std::nullopt;
        return Figure(S_N, 2, 2, "xx.xx");
    };
    Write(67, row.y, LightRed, heard_by(row));
    Write(67, row.y_at_other, heard_by(Other(row)));
}

void BudgetFreq(const filedata& setup) {
    // For a number that is no band the frequency box stays empty, as `Format5` has just cleared
    // the screen.
    if (MoonPathOn(setup.B)) Write(35, 6, Yellow, Whole(Megahertz(setup.B), 6), " MHz");
    ShowStation(setup, kStationA);
    ShowStation(setup, kStationB);
}

/// Draws all of the screen, since an entry may have run over its cell and the frame.
void ShowBudget(const filedata& setup) {
    Format5();
    Header5();
    BudgetFreq(setup);
}

// Edits the set-up in place, so that `ShowBudget` already shows the stored value while the entry
// is being made. An entry that makes the system temperature impossible is undone, and the question
// is put again with the old value on offer.
void EditCell(filedata& setup, const Cell& cell) {
    const std::optional<MoonPath> path = MoonPathOn(setup.B);
    Equipment& equipment = setup.*cell.row.equipment;
    Real& value = equipment.*cell.Layout().value;
    NumberField field = cell.Layout().field;
    field.y = cell.row.y;

    const Equipment before = equipment;
    // A temperature that is impossible already may take more than one entry to mend.
    const auto has_become_impossible = [&] {
        const Real Ts = SystemTemperature(equipment, *path);
        // Refuses only a change for the worse. From -50 K, an entry that leads to -20 K stands,
        // while one that leads to -80 K is undone.
        return Ts <= 0 && Ts < SystemTemperature(before, *path);
    };
    CursorSmall();
    while (true) {
        ShowBudget(setup);
        TextColor(LightRed);
        value = NumberCheck(field, value);
        // Without a path there is no sky temperature to check with, so the entry stands; the test
        // for `path` must come first, as the check dereferences it.
        if (!path || !has_become_impossible()) return;
        // Assigning in place keeps `value` referring to the same member, which now holds its old
        // number again.
        equipment = before;
        Bell();
    }
}

Real AskBeamWidth(std::string_view plane, int x, int y, Real offered) {
    Write(10, y, LightCyan, "-3dB ", plane, " Plane     ", kDegree, Yellow);
    return NumberCheck(BeamWidthField(x, y, "  "), offered);
}

/// Gives station A the gain of two beam widths; the second becomes the set-up's beam width.
void CalculateGain(filedata& setup) {
    CursorSmall();
    Write(13, 17, LightCyan, "Antennae Gain");
    // Offers the round beam that matches the present gain, and then the same width for the other
    // plane. Accepting both leaves the gain about as it was: 20 dBi offers 17.9 degrees, and 32027
    // / (17.9 * 17.9) is again close to 100, or 20 dBi.
    const Real e_plane = AskBeamWidth("E", 23, 18, Stored(BeamWidthFor(setup.station_a.Ant_Gain)));
    setup.BW = AskBeamWidth("H", 24, 19, e_plane);
    setup.station_a.Ant_Gain = Stored(GainOfBeam(e_plane, setup.BW));
}

}  // namespace

void ZUV_Calc(filedata& setup) {
    Cell cell;
    while (true) {
        CursorOff();
        ShowBudget(setup);
        ShowCell(setup, cell, Cyan);
        const Keystroke stroke = InKey();
        // The equals sign is recognised by its letter and not by its key, so it is turned into F3
        // before the switch.
        switch (stroke.Letter() == '=' ? F3 : stroke.Key) {
            case EscapeKey: return;
            // Adds 5 where one would expect to subtract 1, because -1 % 6 is -1 in C++ and would
            // index before the table. Column 0 goes to 5, and column 3 to 2.
            case LeftArrow: cell.column = (cell.column + kColumnCount - 1) % kColumnCount; break;
            case RightArrow: cell.column = (cell.column + 1) % kColumnCount; break;
            case UpArrow:
            // With two stations, up and down both lead to the other one.
            case DownArrow: cell.row = Other(cell.row); break;
            case PlusKey:
                setup.B = NextBand(setup.B);
                // Called after `B` has changed, so that it receives the set-up with the new band
                // in it.
                Freq_Band(setup);
                break;
            case MinusKey:
                setup.B = PreviousBand(setup.B);
                Freq_Band(setup);
                break;
            case CarriageReturn: EditCell(setup, cell); break;
            case F2: HomeSave(setup); break;
            case F3:
                CalculateGain(setup);
                // Moves the cursor to station A's gain, the figure that has just been replaced.
                cell = {kStationA, kGainColumn};
                break;
            default: break;
        }
    }
}

}  // namespace zuv::planner
