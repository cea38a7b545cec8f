#include "planner/calculators/distance.h"

#include "astro/forms/locator_entry.h"
#include "astro/geodesic.h"
#include "astro/locator.h"
#include "console/keys.h"
#include "console/number_field.h"
#include "console/screen.h"
#include "console/write.h"
#include "platform/speaker.h"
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

struct NumberCell {
    int Coordinates::*value;
    int x;
    int width;
    int most;
};

/// The cells of a latitude or a longitude.
struct AngleCells {
    NumberCell numbers[3];
    char Coordinates::*letter;
    int letter_x;
    std::string_view letters;
};

constexpr AngleCells kAngles[] = {
    {{{&Coordinates::LAD, 17, 2, 89},
      {&Coordinates::LAM, 22, 2, 59},
      {&Coordinates::Lase, 27, 2, 59}},
     &Coordinates::LAS,
     32,
     "NS"},
    {{{&Coordinates::LOD, 36, 3, 179},
      {&Coordinates::LOM, 42, 2, 59},
      {&Coordinates::Lose, 47, 2, 59}},
     &Coordinates::LOS,
     52,
     "EW"},
};

/// What the entries offer when there is no DX station.
constexpr Coordinates kNoPosition{.LAS = 'S', .LOS = 'E'};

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
    for (const AngleCells& angle : kAngles) {
        for (const NumberCell& cell : angle.numbers) {
            Write(cell.x, kRow, Whole(home.position.*cell.value));
        }
        Write(angle.letter_x, kRow, home.position.*angle.letter);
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
    for (const AngleCells& angle : kAngles) {
        for (const NumberCell& cell : angle.numbers) {
            Write(cell.x, kDxRow, Whole(position.*cell.value, cell.width), ' ');
        }
        Write(angle.letter_x, kDxRow, position.*angle.letter);
    }
}

void ShowPlaceholders() {
    TextColor(LightCyan);
    for (const AngleCells& angle : kAngles) {
        for (const NumberCell& cell : angle.numbers) {
            Write(cell.x, kDxRow, Repeated('x', cell.width));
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
    const Geodesic path = GeodesicBetween(home, dx);
    const Real kilometres = FND(path.DiDX);
    Write(kGridColumn, kDxRow, LightCyan, DisplayForm(LocatorOf(dx)));
    Write(kResultColumn, kDistanceRow, Blanks(7));
    Write(kResultColumn, kDistanceRow, Fixed(kilometres, 5, 1));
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

int AskNumber(const NumberCell& cell, int previous) {
    const std::string pattern = Blanks(cell.width);
    // Rounded, since that is how the field shows a fraction.
    return Round(
        NumberCheck({cell.x, kDxRow, cell.width, cell.width, 0, pattern, cell.most}, previous));
}

char AskLetter(const AngleCells& angle, char previous) {
    while (true) {
        Write(angle.letter_x, kDxRow, '?');
        GotoXY(angle.letter_x, kDxRow);
        const Keystroke stroke = InKey();
        if (stroke.Key == CarriageReturn) return previous;
        if (angle.letters.find(stroke.Letter()) != std::string_view::npos) return stroke.Letter();
        Bell();
    }
}

Coordinates EnterTestData(Coordinates position) {
    MarkAsTestData();
    for (const AngleCells& angle : kAngles) {
        for (const NumberCell& cell : angle.numbers) {
            position.*cell.value = AskNumber(cell, position.*cell.value);
        }
        position.*angle.letter = AskLetter(angle, position.*angle.letter);
        Write(angle.letter_x, kDxRow, position.*angle.letter);
    }
    return position;
}

Coordinates EnterLocator() {
    const Coordinates centre = CentreOf(ReadLocator([] {
        MarkAsTestData();
        Write(kGridColumn, kDxRow, "......");
        GotoXY(kGridColumn, kDxRow);
    }));
    ShowDxPosition(centre);
    return centre;
}

/// The field on which Enter is pressed; nothing after Esc.
std::optional<Field> SelectField(Field field) {
    while (true) {
        GotoXY(field == Field::Grid ? kGridColumn : kAngles[0].numbers[0].x, kDxRow);
        switch (InKey().Key) {
            case EscapeKey: return std::nullopt;
            case CarriageReturn: return field;
            case LeftArrow:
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

    Coordinates position = kNoPosition;
    Field offered = Field::Grid;
    if (dx.DXSelected && dx.station) {
        position = dx.station->position;
        ShowDxPanel(dx.station->CALL, dx.station->QTH);
        ShowDxPosition(position);
        offered = ShowPath(home.position, position);
    } else {
        ShowDxPanel("", "Not Selected ");
        ShowPlaceholders();
    }

    while (const std::optional<Field> field = SelectField(offered)) {
        position = field == Field::Grid ? EnterLocator() : EnterTestData(position);
        offered = ShowPath(home.position, position);
    }
    CursorOff();
    dx.DXSelected = false;
}

}  // namespace zuv::planner
