// The Sun at the home station, and beside it the Moon while that is up too.

#include "console/write.h"
#include "planner/tables/driver.h"

namespace zuv::planner {
namespace {

// Screen rows 2 and 4, with rules on 3 and 5; Header3 lays the captions " Sun " and " Moon " on
// the lower one.
constexpr Panel kPanels[] = {{.rows = 1}, {.rows = 1}};

// After the two times come five columns for the Sun and the same five for the Moon. Their widths,
// 5, 4, 5, 5 and 5, are those that AddBody gives its cells, so the two must change together.
constexpr Column kSunColumns[] = {
    {" UTC", LightGreen},
    {"Local", Yellow},
    {"  AZ ", LightRed},
    {" EL ", LightRed},
    {"  RA ", LightRed},
    {" DEC ", LightRed},
    {" GHA ", LightRed, Frame::Double},
    {"  AZ ", LightGreen},
    {" EL ", LightGreen},
    {"  RA ", LightGreen},
    {" DEC ", LightGreen},
    {" GHA ", LightGreen, Frame::Double},
};

void Header3(const TableInputs& inputs, std::string_view date) {
    const StationTexts home = TextsOf(inputs.setup.home);
    Write(10, 2, Value(inputs.setup.TIME));
    Write(17, 2, Label("Time"));
    Write(27, 2, Label("SUN and MOON for UTC "), Value(date));
    Write(8, 4, LightRed, "HOME STATION");
    Write(22, 4, Value(home.CALL));
    Write(31, 4, Value(home.QTH));
    Write(50, 4, Value(home.latitude));
    Write(62, 4, Value(home.longitude));
    Write(31, 5, LightRed, " Sun ");
    Write(58, 5, Label(" Moon "));
}

std::vector<std::string> Header3_Print(const TableInputs& inputs, std::string_view date) {
    const StationTexts home = TextsOf(inputs.setup.home);
    const std::string rule = Repeated('=', 67);
    return {
        rule,
        Join(" SUN and MOON for UTC ", date),
        rule,
        Join(" HOME STATION", Blanks(32), inputs.setup.TIME, "  Time"),
        Join(' ', home.CALL, Blanks(8), home.QTH),
        Join(' ', home.latitude, "   ", home.longitude),
        "===================== Sun ======================= Moon ============",
        " UTC Local   AZ   EL    RA   DEC   GHA    AZ   EL   RA    DEC   GHA",
        rule,
    };
}

/// A body below the horizon leaves its cells blank.
void AddBody(Row& row, const Sighting& body) {
    // Exactly 0 degrees counts as up. The test covers all five cells of the body, so they are
    // filled or blank together.
    const bool is_up = FNA(body.EL) >= 0;
    // One decimal suits the widths: 123.4 fills five characters and 45.6 fills four. Blank cells
    // keep the same width, so the Moon's half stays in its columns when the Sun's is blank.
    const auto cell = [is_up](Real angle, int width) {
        return is_up ? AngleCell(angle, width, 1) : Cell{Blanks(width)};
    };
    row.insert(row.end(), {cell(body.AZ, 5), cell(body.EL, 4), cell(body.RA, 5), cell(body.DC, 5),
                           cell(body.GH, 5)});
}

// The Sun alone decides whether a moment gets a row; a Moon that is up without it is not shown. A
// row that is returned has twelve cells.
std::optional<Row> SunRow(const TableInputs& inputs, const Step& step) {
    const filedata& setup = inputs.setup;
    const Observer& home = inputs.home_site;
    const Real GS = step.moment.GS;
    const Equatorial sun = SunAt(step.moment, Formulae::Planner);
    const Aspect aspect =
        Equatorial_Coordinates_to_Elevation_Conversion(sun, home, GS, Formulae::Planner);
    // Leaves before the Moon is calculated, which is needed only for a row that will be drawn.
    if (!IsListed(aspect.elevation)) return std::nullopt;

    Row row = {UtcCell(step.GM), LocalTimeCell(step.GM, setup.home.GMT, setup.T)};
    // The elevation is already known from the test above, so WithDirection builds on that aspect.
    // The Moon below has none yet and gets its own from AspectAt.
    AddBody(row, Sight(sun, WithDirection(aspect), Formulae::Planner));
    const MoonPlace moon = MoonAt(step.moment, Formulae::Planner);
    AddBody(row,
            SightMoon(moon, AspectAt(moon, home, GS, Formulae::Planner), Formulae::Planner).seen);
    return row;
}

// The status stands on row 25, below the first prompt row, and is wiped by the same clearing of
// the prompts.
constexpr TimeTable kSunTable{
    .layout = {.left = 6, .panels = kPanels, .columns = kSunColumns, .status = StatusPlace{2, 25}},
    .Header = Header3,
    .Header_Print = Header3_Print,
    .RowAt = SunRow,
};

}  // namespace

void Home_Sun_Calc(filedata& setup, const DxStation& dx, TableMemory& memory) {
    RunTable(kSunTable, setup, dx, memory);
}

}  // namespace zuv::planner
