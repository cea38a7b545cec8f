// The times at which the Moon is up at both the home station and the DX station.

#include "console/write.h"
#include "planner/tables/driver.h"
#include "platform/clock.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

// With their rules these fill rows 1 to 7, leaving text rows 2 and 4 to 6, where
// ScreenCommonWindow writes. Divider 42 is a screen column: it meets the double wall after HM-HM.
constexpr Panel kPanels[] = {{.rows = 1}, {.rows = 3, .divider = 42}};

// The length of each head sets its column's width, and CommonRow must give its 14 cells in this
// same order. A cell wider than its head would run into the wall.
constexpr Column kCommonColumns[] = {
    {" UTC", LightGreen},
    {"Local", Yellow},
    {"  AZ ", LightGreen},
    {" EL ", LightGreen},
    {" DEC ", LightGreen},
    {" GHA ", LightGreen},
    {"HM-HM", LightGreen, Frame::Double},
    {"Local", Yellow},
    {"  AZ ", LightGreen},
    {" EL ", LightGreen},
    {"HM-DX", LightGreen},
    {"POL", LightGreen},
    {" dB ", LightGreen},
    {"T°K "_cp, LightRed, Frame::Double},
};

void ShowStation(int left, int right, const StationTexts& station) {
    Write(left, 5, Value(station.CALL));
    Write(right, 5, Value(station.QTH));
    Write(left, 6, Value(station.latitude));
    Write(right, 6, Value(station.longitude));
}

void ScreenCommonWindow(const TableInputs& inputs, std::string_view date) {
    const filedata& setup = inputs.setup;
    Write(16, 2, Label("COMMON MOON WINDOW for UTC "), Value(date));
    Write(4, 4, LightRed, "HOME STATION");
    Write(20, 4, Value(setup.TIME));
    Write(29, 4, Label("Time"));
    Write(44, 4, LightCyan, "DX STATION");
    Write(64, 4, Value(MegahertzText(setup.BAND)), Label(" MHz"));
    ShowStation(4, 20, TextsOf(setup.home));
    ShowStation(44, 64, TextsOf(inputs.dx));
}

// These lines are laid out by hand to the 76 columns of the rules, apart from the screen columns
// above, so a changed column needs changing in both places.
std::vector<std::string> Header2_Print(const TableInputs& inputs, std::string_view date) {
    const StationTexts home = TextsOf(inputs.setup.home);
    const StationTexts dx = TextsOf(inputs.dx);
    const std::string rule = Repeated('=', 76);
    return {
        rule,
        Join("          COMMON MOON WINDOW for UTC ", date),
        rule,
        Join("HOME STATION    ", inputs.setup.TIME, " Time              DX STATION"),
        Join(' ', home.CALL, Blanks(9), home.QTH, Blanks(12), dx.CALL, Blanks(10), dx.QTH),
        Join(' ', home.latitude, Blanks(4), home.longitude, Blanks(15), dx.latitude, Blanks(5),
             dx.longitude),
        rule,
        " UTC Local  AZ    EL   DEC   GHA  HM-HM Local   AZ   EL  HM-DX POL  dB  T°K"_cp,
        rule,
    };
}

/// A locator tells nothing of a station's time zone.
Cell DxTimeCell(Real GM, const Station& dx) {
    // The dashes fill the five characters of the Local column.
    return dx.QTH == kGridSquare ? Cell{" --- "} : LocalTimeCell(GM, dx.GMT);
}

// Gives a row only when the Moon passes IsListed at both stations, so 20° at home and 0.6° at the
// DX station give none. One MoonPlace serves both ends, and the sightings are worked out only
// after both tests. After listed rows, the first step without one makes the driver close the run.
std::optional<Row> CommonRow(const TableInputs& inputs, const Step& step) {
    const filedata& setup = inputs.setup;
    const Observer& home_site = inputs.home_site;
    const Observer& dx_site = inputs.dx_site;
    const MoonPlace place = MoonAt(step.moment, Formulae::Planner);
    const Real GS = step.moment.GS;
    const Aspect dx_aspect =
        Equatorial_Coordinates_to_Elevation_Conversion(place, dx_site, GS, Formulae::Planner);
    if (!IsListed(dx_aspect.elevation)) return std::nullopt;
    const Aspect home_aspect =
        Equatorial_Coordinates_to_Elevation_Conversion(place, home_site, GS, Formulae::Planner);
    if (!IsListed(home_aspect.elevation)) return std::nullopt;

    const MoonSighting home = SightMoon(place, WithDirection(home_aspect), Formulae::Planner);
    const MoonSighting dx = SightMoon(place, WithDirection(dx_aspect), Formulae::Planner);
    const Real BAND = setup.BAND;
    // HM-HM pairs the home sighting with itself, and HM-DX pairs it with the other end.
    // Declination, hour angle, path loss and sky noise are taken from the home sighting alone.
    return Row{
        UtcCell(step.GM),
        LocalTimeCell(step.GM, setup.home.GMT, setup.T),
        AngleCell(home.seen.AZ, 5, 1),
        AngleCell(home.seen.EL, 4, 1),
        AngleCell(home.seen.DC, 5, 1),
        AngleCell(home.seen.GH, 5, 1),
        DopplerCell(DopplerShift(home, home, BAND)),
        DxTimeCell(step.GM, inputs.dx),
        AngleCell(dx.seen.AZ, 5, 1),
        AngleCell(dx.seen.EL, 4, 1),
        DopplerCell(DopplerShift(home, dx, BAND)),
        {Fixed(SpatialOffset(home, dx), 3, 0)},
        PathLossCell(FND(PathGain(home.RO)), 1),
        {Sky_Noise_Routine1(inputs.sky, home.seen, setup.B)},
    };
}

// Cells as wide as their heads take 62 columns and 13 single gaps make 75; the added blank gives
// 76, the length of the printed rules.
std::string PrinterLine(std::span<const Cell> row) { return Spaced(row) + ' '; }

// The options left out keep their defaults: blank rows part the windows on screen but not while
// printing, pages are short, and continuous scrolling carries over to the next table.
constexpr TimeTable kCommonWindowTable{
    .layout = {.left = 2,
               .panels = kPanels,
               .columns = kCommonColumns,
               .status = StatusPlace{2, 25}},
    .Header = ScreenCommonWindow,
    .Header_Print = Header2_Print,
    .RowAt = CommonRow,
    .PrinterLine = PrinterLine,
};

void AskForDxStation() {
    TextColor(Yellow);
    Box(Frame::Double, {24, 18, 55, 20});
    Write(26, 19, "Select a DX Station First !!");
    Delay(3s);
}

}  // namespace

// Tests for a station rather than DXSelected, so the table still opens after the distance
// calculator has cleared that flag. Without the test, RunTable would put a blank station in place
// of the missing one.
void Home_DX_Calc(filedata& setup, const DxStation& dx, TableMemory& memory) {
    if (dx.station) {
        RunTable(kCommonWindowTable, setup, dx, memory);
    } else {
        AskForDxStation();
    }
}

}  // namespace zuv::planner
