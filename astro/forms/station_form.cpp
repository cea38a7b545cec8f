/*
 * Draws a station's present values, takes the user through the fields in a fixed order and finally
 * asks whether to save. Each value is written into the caller's station as soon as its field is
 * finished. An Escape ending can therefore leave some fields changed, and a caller that needs the
 * old station must keep a copy. Saving itself is left to the caller, who learns only how the form
 * ended.
 */
#include "astro/forms/station_form.h"

#include "astro/forms/angle_fields.h"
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
constexpr int kLatitudeRow = 12;
constexpr int kLongitudeRow = 13;
constexpr int kHelpRow = 15;

// Latitude degrees start one column later because they have two digits, not three; both angles
// then show "deg" at column 36.
constexpr AngleRow kLatitudeCells(kLatitude, 33, 40, 47, 54);
constexpr AngleRow kLongitudeCells(kLongitude, 32, 40, 47, 54);

void ShowText(const TextField& field, std::string_view text) {
    // Clears the whole field first, or a shorter text would leave the end of a longer one behind.
    Write(field.x, field.y, Blanks(field.length));
    Write(field.x, field.y, Value(text));
}

void ShowZone(Real GMT) {
    // The blanks cover six characters, the width of the longest zone text provided for.
    Write(kZoneColumn, kZoneRow, Blanks(Length("-999.0")));
    Write(kZoneColumn, kZoneRow, Value(Fixed(GMT, 2, 1)));
}

void ShowFigure(const AngleRow::Cell& cell, int y, const Coordinates& position) {
    const int digits = cell.figure.Digits();
    Write(cell.x, y, Value(RightAligned(ZeroPadded(position.*cell.figure.value, digits), digits)));
}

void ShowAngle(const AngleRow& row, int y, const Coordinates& position) {
    constexpr std::string_view kUnits[] = {"deg", "min", "sec"};
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const AngleRow::Cell& cell = row.cells[i];
        ShowFigure(cell, y, position);
        Write(cell.x + cell.figure.Digits() + 1, y, Green, kUnits[i]);
    }
    const auto& [letter, letters] = row.letter;
    Write(row.letter_x, y, Yellow, position.*letter);
    // Names the choices by the first and last letter, so a set of letters must hold exactly two.
    Write(row.letter_x + 2, y, Green, letters.front(), '/', letters.back());
}

void ShowForm(const Station& station, std::string_view title) {
    ClrScr();
    SingleBox({18, 7, 60, 16}, Yellow);
    Write(31, 8, Green, title);
    WriteCaptions(kLabels);
    ShowText(kCallField, station.CALL);
    ShowZone(station.GMT);
    ShowText(kQthField, station.QTH);
    ShowAngle(kLatitudeCells, kLatitudeRow, station.position);
    ShowAngle(kLongitudeCells, kLongitudeRow, station.position);
    Write(25, kHelpRow, White, "Complete each entry with a CR");
}

/// False when Esc leaves the form.
bool EditText(const TextField& field, std::string& text) {
    const TextEntry entry = TextCheck(field, text);
    // No text means Esc, and the station keeps what it held.
    if (!entry.text) return false;
    text = *entry.text;
    ShowText(field, text);
    return true;
}

/// False when Esc leaves the form.
bool EditAngle(const AngleRow& row, int y, Coordinates& position, Refusal refusal) {
    for (const AngleRow::Cell& cell : row.cells) {
        // A reference into the position, so the assignment below stores the figure at once, before
        // the letter is asked for.
        int& value = position.*cell.figure.value;
        value = WholeNumberCheck(cell.figure.FieldAt(cell.x, y, refusal), value);
        // Writes the figure again with its leading zeros, which the user need not type.
        ShowFigure(cell, y, position);
    }
    char& held = position.*row.letter.value;
    // Of an angle's four parts only the letter reports Esc to this form; the three figures hand
    // back just a number.
    const std::optional<char> letter =
        LetterCheckOrEscape({row.letter_x, y, row.letter.letters, refusal}, held);
    // After Esc the old letter stays, and the empty result tells the caller to stop.
    held = letter.value_or(held);
    return letter.has_value();
}

/// False when Esc leaves the form.
bool EditFields(Station& station, Refusal refusal) {
    if (!EditText(kCallField, station.CALL)) return false;
    station.GMT = NumberCheck(ZoneField(kZoneColumn, kZoneRow, refusal), station.GMT);
    ShowZone(station.GMT);
    // The chain stops at the first part that Esc leaves, so later fields are not asked for.
    return EditText(kQthField, station.QTH) &&
           EditAngle(kLatitudeCells, kLatitudeRow, station.position, refusal) &&
           EditAngle(kLongitudeCells, kLongitudeRow, station.position, refusal);
}

FormEnding AskToSave() {
    // Clears columns 20 to 59 of the help row, inside the box's edge at 60, so that nothing of the
    // longer hint shows beside the question.
    Write(20, kHelpRow, Blanks(40));
    Write(20, kHelpRow, Yellow, " [Escape]", White, " Menu     ", Yellow, " [Y]", White,
          " Save Home Data ");
    // Other keys are passed over in silence; only Esc or Y ends the question.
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
    // The question about saving comes only after the last field is finished; Esc in a field ends
    // the form without it.
    return completed ? AskToSave() : FormEnding::Escape;
}

}  // namespace zuv
