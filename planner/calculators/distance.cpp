/*
 * Shows the home station above and a DX position below, with the distance and bearing between
 * them. `Distance` draws the fixed parts once, then lets the user pick one of two ways to enter a
 * position: a grid locator, or degrees and their parts as test data. Either way gives a new
 * position, from which `ShowPath` works out the results and the field to offer next. Home is only
 * read, and the position being edited is a local copy.
 */
#include "planner/calculators/distance.h"

#include "astro/forms/angle_fields.h"
#include "astro/forms/locator_entry.h"
#include "astro/geodesic.h"
#include "astro/locator.h"
#include "console/keys.h"
#include "console/number_field.h"
#include "console/screen.h"
#include "console/text_field.h"
#include "console/write.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

constexpr std::string_view kStationPanel[] = {
    "╔═══════════════════════════════════════════════╗"_cp,
    "║                                               ║"_cp,
    "║         Call Sign ...                         ║"_cp,
    "║         Location  ...                         ║"_cp,
    "╠══════════════════╦═══════════════════╦════════╣"_cp,
    "║     Latitude     ║      Longitude    ║  Grid  ║"_cp,
    "╠════╤════╤════╤═══╬═════╤════╤════╤═══╬════════╣"_cp,
    "║    │    │    │   ║     │    │    │   ║        ║"_cp,
    "╚════╧════╧════╧═══╩═════╧════╧════╧═══╩════════╝"_cp,
};

// Both panels are the same drawing at different heights, and the functions below turn a panel's
// top row into the rows inside it. From a top of 16, the call sign is on row 18, the location on
// 19 and the position on 23.
constexpr int kHomeTop = 1;
constexpr int kDxTop = 16;
constexpr int kNameColumn = 39;
constexpr int kGridColumn = 56;

constexpr int CallRow(int top) { return top + 2; }
constexpr int QthRow(int top) { return top + 3; }
constexpr int PositionRow(int top) { return top + 7; }
constexpr int kDxRow = PositionRow(kDxTop);

constexpr int kResultColumn = 45;
constexpr int kDistanceRow = 12;
constexpr int kBearingRow = 13;

// These columns fall inside the boxes of `kStationPanel`, which is drawn from column 15, so the
// two have to be moved together.
constexpr AngleRow kAngles[] = {{kLatitude, 17, 22, 27, 32}, {kLongitude, 36, 42, 47, 52}};
constexpr int kTestDataColumn = kAngles[0].cells[0].x;

/// What the entries offer when there is no DX station.
constexpr Coordinates kNoPosition{.LAS = 'S', .LOS = 'E'};

// The two places on the DX row where the cursor can rest.
enum class Field { TestData, Grid };

void ShowPanel(int top, Span title, std::string_view CALL, std::string_view QTH) {
    WriteLines(15, top, LightGreen, kStationPanel);
    Center(top + 1, title.text, title.colour);
    Write(kNameColumn, CallRow(top), Value(CALL));
    Write(kNameColumn, QthRow(top), Value(QTH));
}

void ShowHome(const Station& home) {
    constexpr int kRow = PositionRow(kHomeTop);
    ShowPanel(kHomeTop, {LightRed, "HOME STATION"}, home.CALL, home.QTH);
    TextColor(Yellow);
    for (const AngleRow& angle : kAngles) {
        for (const auto& [figure, x] : angle.cells) {
            Write(x, kRow, Whole(home.position.*figure.value));
        }
        Write(angle.letter_x, kRow, home.position.*angle.letter.value);
    }
    Write(kGridColumn, kRow, DisplayForm(LocatorOf(home.position)));
}

void ShowResultFrame() {
    Center(10, "▲"_cp, LightCyan);
    TextColor(LightGreen);
    Box(Frame::Double, {26, 11, 53, 14});
    Write(28, kDistanceRow, "Distance in Kms");
    Write(28, kBearingRow, "Direct Bearing");
    Center(15, "▼"_cp, LightCyan);
}

void ShowDxPanel(std::string_view CALL, std::string_view QTH) {
    ShowPanel(kDxTop, {LightCyan, "DX STATION"}, CALL, QTH);
}

void ShowDxPosition(const Coordinates& position) {
    TextColor(LightCyan);
    for (const AngleRow& angle : kAngles) {
        for (const auto& [figure, x] : angle.cells) {
            Write(x, kDxRow, Whole(position.*figure.value, figure.Digits()), ' ');
        }
        Write(angle.letter_x, kDxRow, position.*angle.letter.value);
    }
}

void ShowPlaceholders() {
    TextColor(LightCyan);
    for (const AngleRow& angle : kAngles) {
        for (const auto& [figure, x] : angle.cells) {
            Write(x, kDxRow, figure.pattern);
        }
        Write(angle.letter_x, kDxRow, 'x');
    }
    Write(kGridColumn, kDxRow, "xxxxxx");
    Write(kResultColumn, kDistanceRow, "xxxxx.x");
    Write(kResultColumn, kBearingRow, "xxx.x");
}

void ShowKeys() {
    Write(5, 25, Key("[Esc]"), Hint(" to Exit"));
    Write(30, 25, Key("[Return]"), Hint(" to Enter Data"));
    Write(60, 25, Key("←→"_cp), Hint(" to Select"));
}

/// Shows the DX locator, the distance and the bearing, and returns the field to offer next.
Field ShowPath(const Coordinates& home, const Coordinates& dx) {
    // Leaves the latitude and longitude alone, so whoever supplies a new position must already
    // have put those on the screen.
    const Geodesic path = GeodesicBetween(home, dx);
    const Real kilometres = FND(path.DiDX);
    Write(kGridColumn, kDxRow, LightCyan, DisplayForm(LocatorOf(dx)));
    // Clears all seven columns of "xxxxx.x", so that nothing of the previous figure or the
    // placeholder remains.
    Write(kResultColumn, kDistanceRow, Blanks(7));
    Write(kResultColumn, kDistanceRow, Fixed(kilometres, 5, 1));
    // Within a kilometre of home a bearing tells nothing, so dashes replace it: 0.6 km gives
    // dashes, 1.0 km a figure. The cursor is then offered the test data and not the grid.
    if (Abs(kilometres) < 1) {
        Write(kResultColumn, kBearingRow, "  --- ");
        return Field::TestData;
    }
    Write(kResultColumn, kBearingRow, Blanks(5));
    Write(kResultColumn, kBearingRow, Fixed(FND(path.DiAZ / DR), 3, 1));
    return Field::Grid;
}

/// Takes the DX station's name off a panel that is about to show another position.
void MarkAsTestData() {
    Write(kNameColumn, QthRow(kDxTop), LightCyan, "Test Data        ");
    Write(kNameColumn, CallRow(kDxTop), Blanks(12));
}

int AskNumber(const AngleFigure& figure, int x, int previous) {
    // Blanks as wide as the figure take the place of its usual pattern. They need a named
    // variable, as `field.pattern` refers to these characters while `NumberCheck` runs.
    const std::string no_pattern = Blanks(figure.Digits());
    NumberField field = figure.FieldAt(x, kDxRow);
    field.pattern = no_pattern;
    // Rounded, since that is how the field shows a fraction.
    return Round(NumberCheck(field, previous));
}

char AskLetter(const AngleRow& angle, char previous) {
    Write(angle.letter_x, kDxRow, '?');
    return LetterCheck({angle.letter_x, kDxRow, angle.letter.letters}, previous);
}

// Each figure and letter is offered with its value from the last position, so a small change needs
// few new entries. Latitude is asked in full, letter included, before longitude.
Coordinates EnterTestData(Coordinates position) {
    MarkAsTestData();
    for (const AngleRow& angle : kAngles) {
        for (const auto& [figure, x] : angle.cells) {
            position.*figure.value = AskNumber(figure, x, position.*figure.value);
        }
        position.*angle.letter.value = AskLetter(angle, position.*angle.letter.value);
    }
    return position;
}

Coordinates EnterLocator() {
    // The function passed in prepares the entry: it removes the old station's name, puts dots in
    // the grid box and leaves the cursor on the first of them.
    const Coordinates centre = CentreOf(ReadLocator([] {
        MarkAsTestData();
        Write(kGridColumn, kDxRow, "......");
        GotoXY(kGridColumn, kDxRow);
    }));
    // A locator names an area, so its centre stands for it. Showing it here fills in the angles,
    // which also become the starting values of a later test data entry.
    ShowDxPosition(centre);
    return centre;
}

/// The field on which Enter is pressed; nothing after Esc.
std::optional<Field> SelectField(Field field) {
    while (true) {
        // The cursor is the only mark of the current field, so it is placed anew after each key.
        GotoXY(field == Field::Grid ? kGridColumn : kTestDataColumn, kDxRow);
        switch (InKey().Key) {
            case EscapeKey: return std::nullopt;
            case CarriageReturn: return field;
            case LeftArrow:
            // With two fields, both arrows lead to the other one.
            case RightArrow: field = field == Field::Grid ? Field::TestData : Field::Grid; break;
            default: break;
        }
    }
}

}  // namespace

void Distance(const Station& home, DxStation& dx) {
    ClrScr();
    CursorBig();
    ShowHome(home);
    ShowResultFrame();
    ShowKeys();

    // Stays in use when no station is selected, and gives the first test data entry its starting
    // values.
    Coordinates position = kNoPosition;
    Field offered = Field::Grid;
    // Needs both the flag and a station. The flag alone can be off while a station is still held,
    // as the last line of this function leaves it.
    if (dx.DXSelected && dx.station) {
        position = dx.station->position;
        ShowDxPanel(dx.station->CALL, dx.station->QTH);
        ShowDxPosition(position);
        offered = ShowPath(home.position, position);
    } else {
        ShowDxPanel("", "Not Selected ");
        ShowPlaceholders();
    }

    // Ends when `SelectField` returns nothing, which is on Esc. Each round replaces the position,
    // so the result always belongs to the latest entry.
    while (const std::optional<Field> field = SelectField(offered)) {
        position = field == Field::Grid ? EnterLocator() : EnterTestData(position);
        offered = ShowPath(home.position, position);
    }
    CursorOff();
    // Clears the flag even when nothing was entered. The station itself stays in `dx`, but the
    // next call shows "Not Selected" until the flag is set again.
    dx.DXSelected = false;
}

}  // namespace zuv::planner
