#include "astro/forms/station_form.h"

#include <array>

#include "console/screen.h"
#include "console/text_field.h"
#include "console/write.h"
#include "real/text.h"

namespace zuv {
namespace {

constexpr Caption kLabels[] = {
    {20, 10, Green, "Call Sign"}, {41, 10, Green, "UTC Zone"},  {20, 11, Green, "Location"},
    {20, 12, Green, "Latitude"},  {20, 13, Green, "Longitude"},
};

constexpr TextField kCallField{32, 10, kCallLength};
constexpr TextField kQthField{32, 11, kQthLength};

constexpr int kZoneColumn = 50;
constexpr int kZoneRow = 10;
constexpr int kLetterColumn = 54;
constexpr int kHelpRow = 15;

/// The degrees, the minutes or the seconds of an angle.
struct Figure {
    int Coordinates::*value;
    int x;
    std::string_view pattern;  ///< an x for each digit
    int MaxValue;
    std::string_view unit;
};

struct AngleRow {
    int y;
    std::array<Figure, 3> figures;
    char Coordinates::*letter;
    std::string_view letters;
};

constexpr AngleRow kLatitude{12,
                             {{{&Coordinates::LAD, 33, "xx", 89, "deg"},
                               {&Coordinates::LAM, 40, "xx", 59, "min"},
                               {&Coordinates::Lase, 47, "xx", 59, "sec"}}},
                             &Coordinates::LAS,
                             kHemispheres};
constexpr AngleRow kLongitude{13,
                              {{{&Coordinates::LOD, 32, "xxx", 179, "deg"},
                                {&Coordinates::LOM, 40, "xx", 59, "min"},
                                {&Coordinates::Lose, 47, "xx", 59, "sec"}}},
                              &Coordinates::LOS,
                              kSides};

void ShowText(const TextField& field, std::string_view text) {
    Write(field.x, field.y, Blanks(field.length));
    Write(field.x, field.y, Value(text));
}

void ShowZone(Real GMT) {
    Write(kZoneColumn, kZoneRow, Blanks(Length("-999.0")));
    Write(kZoneColumn, kZoneRow, Value(Fixed(GMT, 2, 1)));
}

void ShowFigure(const Figure& figure, int y, int value) {
    const int digits = Length(figure.pattern);
    Write(figure.x, y, Value(RightAligned(ZeroPadded(value, digits), digits)));
}

void ShowAngle(const AngleRow& row, const Coordinates& position) {
    for (const Figure& figure : row.figures) {
        ShowFigure(figure, row.y, position.*figure.value);
        Write(figure.x + Length(figure.pattern) + 1, row.y, Green, figure.unit);
    }
    Write(kLetterColumn, row.y, Yellow, position.*row.letter);
    Write(kLetterColumn + 2, row.y, Green, row.letters.front(), '/', row.letters.back());
}

void ShowForm(const Station& station, std::string_view title) {
    ClrScr();
    SingleBox({18, 7, 60, 16}, Yellow);
    Write(31, 8, Green, title);
    WriteCaptions(kLabels);
    ShowText(kCallField, station.CALL);
    ShowZone(station.GMT);
    ShowText(kQthField, station.QTH);
    ShowAngle(kLatitude, station.position);
    ShowAngle(kLongitude, station.position);
    Write(25, kHelpRow, White, "Complete each entry with a CR");
}

/// False when Esc leaves the form.
bool EditText(const TextField& field, std::string& text) {
    const TextEntry entry = TextCheck(field, text);
    if (!entry.text) return false;
    text = *entry.text;
    ShowText(field, text);
    return true;
}

/// False when Esc leaves the form.
bool EditAngle(const AngleRow& row, Coordinates& position, Refusal refusal) {
    for (const Figure& figure : row.figures) {
        int& value = position.*figure.value;
        value = WholeNumberCheck({.x = figure.x,
                                  .y = row.y,
                                  .NumFig = Length(figure.pattern),
                                  .places = Length(figure.pattern),
                                  .pattern = figure.pattern,
                                  .MaxValue = figure.MaxValue,
                                  .refusal = refusal},
                                 value);
        ShowFigure(figure, row.y, value);
    }
    const std::optional<char> letter =
        LetterCheckOrEscape({kLetterColumn, row.y, row.letters, refusal}, position.*row.letter);
    if (letter) position.*row.letter = *letter;
    return letter.has_value();
}

/// False when Esc leaves the form.
bool EditFields(Station& station, Refusal refusal) {
    if (!EditText(kCallField, station.CALL)) return false;
    station.GMT = NumberCheck(ZoneField(kZoneColumn, kZoneRow, refusal), station.GMT);
    ShowZone(station.GMT);
    return EditText(kQthField, station.QTH) && EditAngle(kLatitude, station.position, refusal) &&
           EditAngle(kLongitude, station.position, refusal);
}

FormEnding AskToSave() {
    Write(20, kHelpRow, Blanks(40));
    Write(20, kHelpRow, Yellow, " [Escape]", White, " Menu     ", Yellow, " [Y]", White,
          " Save Home Data ");
    while (true) {
        const Keystroke key = InKey();
        if (key.Key == EscapeKey) return FormEnding::Escape;
        if (key.Letter() == 'Y') return FormEnding::Save;
    }
}

}  // namespace

FormEnding EditStation(Station& station, std::string_view title, Refusal refusal) {
    ShowForm(station, title);
    CursorSmall();
    TextColor(Yellow);
    const bool completed = EditFields(station, refusal);
    CursorOff();
    return completed ? AskToSave() : FormEnding::Escape;
}

}  // namespace zuv
