/*
 * Shows the offered value, gathers keys into text, then parses the text and checks it against the
 * field's limits. Refused text blanks the field and starts another round with the same offer,
 * while Esc leaves at once. How the entry ended also decides how the accepted number is drawn.
 */
#include "console/number_field.h"

#include <optional>

#include "console/write.h"
#include "platform/keyboard.h"
#include "real/text.h"

namespace zuv {
namespace {

enum class Ending { Escape, Enter, Full };

struct Entry {
    std::string text;
    Ending ending;
};

/// Collects bytes as they come: there is no rubbing out, and an extended key counts as two.
Entry ReadEntry(const NumberField& field) {
    std::string text;
    do {
        const char key = ReadKey();
        if (key == kEscape) return {text, Ending::Escape};
        if (key == kEnter) return {text, Ending::Enter};
        // Enter or Esc as the first key has already returned, so the offered value gives way to
        // the pattern only once something is typed.
        if (text.empty()) {
            Write(field.x, field.y, field.pattern);
            GotoXY(field.x, field.y);
        }
        // Backspace is echoed as a step back, which stops at the field's first cell.
        if (key != kBackspace || WhereX() > field.x) Write(key);
        text += key;
    } while (Length(text) < field.NumFig);
    return {text, Ending::Full};
}

void BlankField(const NumberField& field) { Write(field.x, field.y, Blanks(field.places)); }

void ShowValue(const NumberField& field, Real value) {
    Write(field.x, field.y, RightAligned(Fixed(value, 0, field.decimal), field.places, field.fill));
}

void ShowAccepted(const NumberField& field, Real value, const Entry& entry) {
    if (entry.ending == Ending::Full || entry.text.empty()) BlankField(field);
    // With x 20 and places 5, a value below 10 blanks columns 19 to 24 and is written from column
    // 17 in a width of 4, which ends at 20, the field's first cell.
    if (entry.ending == Ending::Enter && value < 10) {
        Write(field.x - 1, field.y, Blanks(field.places + 1));
        Write(field.x - field.places + 2, field.y, Fixed(value, field.places - 1, field.decimal));
    } else {
        ShowValue(field, value);
    }
}

}  // namespace

Real NumberCheck(const NumberField& field, Real value, Real offered) {
    while (true) {
        ShowValue(field, offered);
        GotoXY(field.x, field.y);
        const Entry entry = ReadEntry(field);
        if (entry.ending == Ending::Escape) return value;

        const std::optional<Real> number = entry.text.empty() ? offered : ParseReal(entry.text);
        // An empty optional never compares as greater, so text that is no number passes here and
        // is stopped by the test of `number` below. Enter alone skips this upper limit but not the
        // lower one.
        const bool too_large = !entry.text.empty() && number > Stored(field.MaxValue);
        if (number && !too_large && *number >= Stored(field.MinValue)) {
            ShowAccepted(field, *number, entry);
            return *number;
        }
        BlankField(field);
        Refuse(field.refusal);
    }
}

}  // namespace zuv
