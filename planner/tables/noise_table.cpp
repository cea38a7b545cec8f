// Three quiet regions of the sky and six noise sources, for measuring receivers and antennas.

#include "astro/sources.h"
#include "console/write.h"
#include "planner/calculators/link_budget.h"
#include "planner/tables/driver.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

constexpr Colour kQuiet = LightCyan;
constexpr Colour kNoisy = LightRed;

// The place is fixed, so from step to step only the sidereal time moves a source across the sky.
struct ListedSource {
    Equatorial place;
    Caption name;  ///< staggered over two rows, since a name is wider than its columns
};

// The order here is also that of the column pairs, of the cells in NoiseRow and of the names
// spelled out in Header4_Print, so a change must be made there too. A pair takes seven screen
// columns with its walls, and the first begins at 15: Cygnus, with four sources before it, begins
// at 15 + 4 * 7 = 43, where its caption stands.
constexpr ListedSource kSources[] = {
    {kLeo, {16, 6, kQuiet, "Leo"}},       {kAquarius, {21, 7, kQuiet, "Aquarius"}},
    {kPictor, {29, 6, kQuiet, "Pictor"}}, {kSagittarius, {33, 7, kNoisy, "Sagittarius"}},
    {kCygnus, {43, 6, kNoisy, "Cygnus"}}, {kCassiopeia, {48, 7, kNoisy, "Cassiopeia"}},
    {kM17, {58, 6, kNoisy, "ΩM17"_cp}},   {kTaurus, {64, 7, kNoisy, "Taurus"}},
    {kVirgo, {71, 6, kNoisy, "Virgo"}},
};

// The wall at 49 parts the station, on the left, from the antenna details, which begin at 51. The
// second panel is rows 6 and 7, for the staggered names.
constexpr Panel kPanels[] = {{.rows = 3, .divider = 49}, {.rows = 2}};

// Built from kSources at compile time: two time columns and a pair for each of nine sources, 20 in
// all. The heads are three and two characters wide, as are the cells of NoiseRow.
constexpr auto kNoiseColumns = [] {
    std::array<Column, 2 + 2 * std::size(kSources)> columns{
        {{" UTC", LightGreen}, {"Local", Yellow, Frame::Double}}};
    std::size_t next = 2;
    for (const ListedSource& source : kSources) {
        columns[next++] = {" AZ", source.name.colour};
        columns[next++] = {"EL", source.name.colour, Frame::Double};
    }
    return columns;
}();

/// The printout gives the gain over a dipole, which is this much less.
constexpr Real kDipoleGain = 2.1;

/// The gain of an antenna, estimated from its beam width in degrees, less `reference` dB.
std::string GainText(Real BW, Real reference = 0) {
    // A beam width of zero or less gives no gain to estimate, so dashes stand for it and
    // GainOfBeam is not called.
    if (BW <= 0) return "-----";
    return Fitted(Fixed(GainOfBeam(BW, BW) - reference, 2, 2), Length("100.00"));
}

void Header4(const TableInputs& inputs, std::string_view date) {
    const filedata& setup = inputs.setup;
    const StationTexts home = TextsOf(setup.home);
    Write(5, 2, Label("NOISE SOURCES for UTC "), Value(date));
    Write(5, 3, Value(home.CALL));
    Write(20, 3, Value(home.QTH));
    Write(5, 4, Value(home.latitude));
    Write(20, 4, Value(home.longitude));
    Write(33, 4, Value(setup.TIME));
    Write(40, 4, Label("Time"));

    // These labels hold a gap of blanks for their values, so a value must be written after its
    // label or the blanks would wipe it. "Calculated Gain" ends at column 65 and "dBi" begins at
    // 73; the six characters of the gain fill 67 to 72.
    Write(51, 2, Label("Antenna Details       MHz"));
    Write(68, 2, Value(MegahertzText(setup.BAND)));
    Write(56, 3, Label("Beam Width    "), Value(BeamWidthText(setup.BW)), LightGreen, kDegree);
    Write(51, 4, Label("Calculated Gain       dBi"));
    Write(67, 4, Value(GainText(setup.BW)));

    for (const auto& [place, name] : kSources) {
        Write(name.x, name.y, name.colour, name.text);
    }
}

std::vector<std::string> Header4_Print(const TableInputs& inputs, std::string_view date) {
    const filedata& setup = inputs.setup;
    const StationTexts home = TextsOf(setup.home);
    const std::string rule = Repeated('=', 73);
    return {
        rule,
        Join(" NOISE SOURCES for UTC ", date, "    Antenna Details  ", MegahertzText(setup.BAND),
             " MHz"),
        Join(' ', home.CALL, Blanks(9), home.QTH, "  ", setup.TIME, " Time          Beam Width    ",
             BeamWidthText(setup.BW), " Deg"),
        Join(' ', home.latitude, Blanks(4), home.longitude, "                     Calculated Gain ",
             GainText(setup.BW, kDipoleGain), " dBi"),
        rule,
        "            Leo          Pictor      Cygnus            M17         Virgo",
        "                 Aquarius    Sagittarius    Cassiopeia      Taurus",
        rule,
        " UTC Local  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL",
        rule,
    };
}

// Gives a row for every step, even when no source is listed, unlike the tables that return nothing
// for such a moment.
std::optional<Row> NoiseRow(const TableInputs& inputs, const Step& step) {
    const filedata& setup = inputs.setup;
    const Observer& home = inputs.home_site;
    Row row = {UtcCell(step.GM), LocalTimeCell(step.GM, setup.home.GMT, setup.T)};
    for (const ListedSource& source : kSources) {
        const Aspect aspect = Equatorial_Coordinates_to_Elevation_Conversion(
            source.place, home, step.moment.GS, Formulae::Planner);
        if (IsListed(aspect.elevation)) {
            const Sighting seen = Sight(source.place, WithDirection(aspect), Formulae::Planner);
            row.insert(row.end(), {AngleCell(seen.AZ, 3, 0), AngleCell(seen.EL, 2, 0)});
        } else {
            // Blank cells of the same widths hold the place, so that the sources after this one
            // stay under their own names.
            row.insert(row.end(), {{Blanks(3)}, {Blanks(2)}});
        }
    }
    return row;
}

// Without a status place, ShowCalculating writes nothing for this table.
constexpr TimeTable kNoiseTable{
    .layout = {.left = 3,
               .panels = kPanels,
               .columns = kNoiseColumns,
               .rule_under_heads = Frame::Single},
    .Header = Header4,
    .Header_Print = Header4_Print,
    .RowAt = NoiseRow,
};

}  // namespace

void Home_Noise_Calc(filedata& setup, const DxStation& dx, TableMemory& memory) {
    RunTable(kNoiseTable, setup, dx, memory);
}

}  // namespace zuv::planner
