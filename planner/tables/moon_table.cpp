// The Moon at the home station: where it stands, the sky behind it, its echo, and the Sun.

#include "astro/live/readings.h"
#include "console/write.h"
#include "planner/tables/driver.h"

namespace zuv::planner {
namespace {

// Screen rows 2 and 3. The rule that closes the panel falls on row 4, where Header1 lays its two
// captions.
constexpr Panel kPanels[] = {{.rows = 2}};

// MoonRow must give its cells in this order and with these widths, since a cell's text is as wide
// as its column: AngleCell(moon.seen.AZ, 6, 2) fills the six characters of "  AZ  ". The last two
// columns are the Sun's.
constexpr Column kMoonColumns[] = {
    {" UTC", LightGreen},
    {"Local", Yellow},
    {"  AZ  ", LightGreen},
    {" EL  ", LightGreen},
    {" DEC  ", LightGreen},
    {" GHA  ", LightGreen},
    {"T°K "_cp, LightRed},
    {"HM-HM", LightGreen},
    {"  dB ", LightGreen, Frame::Double},
    {"  AZ  ", LightRed},
    {"  EL ", LightRed, Frame::Double},
};

/// The Sun's two cells follow these while it is up.
constexpr std::size_t kMoonCells = std::size(kMoonColumns) - 2;

// Writes at fixed screen positions into a frame that is already drawn. DrawFrame clears the
// screen, so the heading has to come after it.
void Header1(const TableInputs& inputs, std::string_view date) {
    const filedata& setup = inputs.setup;
    const StationTexts home = TextsOf(setup.home);
    Write(7, 2, Label("MOON LOCATION "), Value(setup.TIME));
    Write(28, 2, Label("Time"));
    Write(35, 2, Value(home.CALL));
    Write(43, 2, Value(home.QTH));
    Write(63, 2, Value(home.latitude));
    Write(7, 3, Label("UTC "), Value(date), ' ', MegahertzText(setup.BAND), Label(" MHz"));
    Write(43, 3, Label("Beam Width "), Value(BeamWidthText(setup.BW)), kDegree);
    Write(62, 3, Value(home.longitude));
    Write(29, 4, Label(" Moon "));
    Write(65, 4, LightRed, " Sun ");
}

// The rules are 70 wide, the length of a full PrinterLine: one blank, 54 characters for the Moon's
// nine cells and the blanks between them, " | ", then 12 for the Sun's two.
std::vector<std::string> Header1_Print(const TableInputs& inputs, std::string_view date) {
    const filedata& setup = inputs.setup;
    const StationTexts home = TextsOf(setup.home);
    const std::string rule = Repeated('=', 70);
    return {
        rule,
        Join("MOON LOCATION    ", setup.TIME, " Time   Location ", home.CALL, Blanks(5), home.QTH),
        Join("UTC ", date, Blanks(7), "Beam Width ", BeamWidthText(setup.BW), kDegree, "  ",
             home.latitude, "   ", home.longitude),
        "=============== Moon ======================================== Sun ====",
        "  UTC Local   AZ     EL   DEC    GHA     TK HM-HM   dB  |  AZ    EL ",
        rule,
    };
}

// Colours the whole text only for kEclipse. For other results the count is 0, and the cell keeps
// the colour of its column.
Cell SkyCell(const TableInputs& inputs, const Sighting& moon, const Sighting& sun) {
    const std::string SKT =
        Sky_Noise_Routine(inputs.sky, moon, sun, inputs.setup.B, inputs.setup.BW);
    return {SKT, SKT == kEclipse ? Length(SKT) : 0, LightMagenta};
}

std::optional<Row> MoonRow(const TableInputs& inputs, const Step& step) {
    const filedata& setup = inputs.setup;
    const Observer& home = inputs.home_site;
    const Real GS = step.moment.GS;
    const MoonPlace place = MoonAt(step.moment, Formulae::Planner);
    const Aspect aspect =
        Equatorial_Coordinates_to_Elevation_Conversion(place, home, GS, Formulae::Planner);
    // No row for this moment. The test comes before the direction, the Sun and the sky noise are
    // worked out, so an unlisted step costs only the Moon's place and elevation.
    if (!IsListed(aspect.elevation)) return std::nullopt;

    const MoonSighting moon = SightMoon(place, WithDirection(aspect), Formulae::Planner);
    const Equatorial sun_place = SunAt(step.moment, Formulae::Planner);
    const Sighting sun =
        Sight(sun_place, AspectAt(sun_place, home, GS, Formulae::Planner), Formulae::Planner);
    // The Moon's sighting serves as both ends of the Doppler path, since the echo returns to the
    // home station. The path gain is raised by 0.05 dB before it is set against the best: at the
    // mean distance 0 becomes 0.05, and 0.05 - 1.03 prints as -0.98.
    Row row = {
        UtcCell(step.GM),
        LocalTimeCell(step.GM, setup.home.GMT, setup.T),
        AngleCell(moon.seen.AZ, 6, 2),
        AngleCell(moon.seen.EL, 5, 2),
        AngleCell(moon.seen.DC, 6, 2),
        AngleCell(moon.seen.GH, 6, 2),
        SkyCell(inputs, moon.seen, sun),
        DopplerCell(DopplerShift(moon, moon, setup.BAND)),
        PathLossCell((10 * PathGain(moon.RO) + 0.5) / 10, 2),
    };
    // A row has eleven cells with the Sun up and nine without; the frame leaves the missing
    // columns empty.
    if (IsUp(sun)) row.insert(row.end(), {AngleCell(sun.AZ, 6, 2), AngleCell(sun.EL, 5, 2)});
    return row;
}

// Needs at least kMoonCells cells. With the Sun down the second part is empty, and the line ends
// after the bar.
std::string PrinterLine(std::span<const Cell> row) {
    return Join(' ', Spaced(row.first(kMoonCells)), " | ", Spaced(row.subspan(kMoonCells)));
}

// The status stands on row 24, the row of the prompts, so a prompt wipes it.
constexpr TimeTable kMoonTable{
    .layout = {.left = 5,
               .panels = kPanels,
               .columns = kMoonColumns,
               .status = StatusPlace{5, 24},
               .completion = {5, 23, 47}},
    .Header = Header1,
    .Header_Print = Header1_Print,
    .RowAt = MoonRow,
    .PrinterLine = PrinterLine,
    .separators_while_printing = true,
    .short_pages = false,
    .ends_scrolling = true,
};

}  // namespace

void Home_Moon_Calc(filedata& setup, const DxStation& dx, TableMemory& memory) {
    RunTable(kMoonTable, setup, dx, memory);
}

}  // namespace zuv::planner
