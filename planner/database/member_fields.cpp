/*
 * Describes the fields of a station record in one table, and shows or asks for a field by visiting
 * the variant in its entry. Shown turns the stored value into text, while Entered runs the input
 * suited to the kind of field. An accepted value goes into the record and into TempDX, where the
 * next entry finds it as its offer. The text fields can report the key that abandoned them; the
 * other kinds report NullKey, so they cannot end a form.
 */
#include "planner/database/member_fields.h"

#include "astro/forms/prompt_line.h"
#include "astro/forms/station_form.h"
#include "console/number_field.h"
#include "console/text_field.h"
#include "planner/database/station_list.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

// The order matters to both forms: adding skips the first two entries, and changing lets a
// function key leave at the first.
constexpr MemberField kFields[] = {
    {"Prefix    ... ", "New Prefix . ", CallPart{}},
    {"QTH ... ", "New QTH ", LocationPart{}},
    {"GMT Zone  .. ", "New GMT Zone ", ZonePart{}},
    {"Latitude in Deg ... ", "New Latitude Deg .. ", kLatitude.degrees},
    {"Latitude in Min ... ", "New Latitude Min .. ", kLatitude.minutes},
    {"Latitude in Sec ... ", "New Latitude Sec .. ", kLatitude.seconds},
    {"Latitude [N/S] ..... ", "New Latitude [N/S] . ", kLatitude.letter},
    {"Longitude in Deg ... ", "New Longitude Deg .. ", kLongitude.degrees},
    {"Longitude in Min .. ", "New Longitude Min . ", kLongitude.minutes},
    {"Longitude in Sec .. ", "New Longitude Sec . ", kLongitude.seconds},
    {"Longitude [E/W] .... ", "New Longitude [E/W] . ", kLongitude.letter},
};

constexpr NumberField kZoneField = ZoneField(40, kPromptRow);
constexpr int kFigureColumn = 46;

struct Shown {
    const Member& record;

    std::string operator()(CallPart /*part*/) const { return record.CALL; }
    std::string operator()(LocationPart /*part*/) const { return record.QTH; }
    std::string operator()(ZonePart /*part*/) const { return Fixed(record.GMT, 2, 1); }
    std::string operator()(AngleFigure part) const { return Whole(record.position.*part.value); }
    // The braces build a string of one character from the letter.
    std::string operator()(AngleLetter part) const { return {record.position.*part.value}; }
};

/// Texts and letters are typed where the prompt has left the cursor.
struct Entered {
    Member& record;
    Member& TempDX;

    // An abandoned entry without a text leaves the record and TempDX untouched. The way out is
    // returned in either case, for the caller to judge.
    KeyType Text(const TextField& field, std::string Member::*value) const {
        const TextEntry entry = TextCheck(field, TempDX.*value);
        if (entry.text) record.*value = TempDX.*value = *entry.text;
        return entry.abandoned_by;
    }

    // The way out comes from the part, so the add form can put F3 there while the table keeps Esc.
    KeyType operator()(CallPart part) const {
        return Text({.x = WhereX(),
                     .y = kPromptRow,
                     .length = kCallLength,
                     .capitals = true,
                     .way_out = part.way_out},
                    &Member::CALL);
    }

    KeyType operator()(LocationPart /*part*/) const {
        // One key more than it keeps, so that a name of full length still ends with Enter.
        return Text({WhereX(), kPromptRow, kQthLength, kQthLength + 1}, &Member::QTH);
    }

    KeyType operator()(ZonePart /*part*/) const {
        record.GMT = TempDX.GMT = NumberCheck(kZoneField, record.GMT, TempDX.GMT);
        return NullKey;
    }

    // Works on two references, one into the record and one into TempDX. Both current values go to
    // NumberCheck, and its result passes through Trunc16 before either is set.
    KeyType operator()(AngleFigure part) const {
        int& value = record.position.*part.value;
        int& offered = TempDX.position.*part.value;
        value = offered =
            Trunc16(NumberCheck(part.FieldAt(kFigureColumn, kPromptRow), value, offered));
        return NullKey;
    }

    // The offer comes from TempDX alone; unlike with the figures, the letter already in the record
    // is not consulted.
    KeyType operator()(AngleLetter part) const {
        char& offered = TempDX.position.*part.value;
        offered = LetterCheck({WhereX(), kPromptRow, part.letters}, offered);
        record.position.*part.value = offered;
        return NullKey;
    }
};

}  // namespace

// The span refers to a constant array, so the address of an entry is the same at each call.
// ChangeFields relies on this to recognise the first field.
std::span<const MemberField> MemberFields() { return kFields; }

std::string ValueText(const MemberField& field, const Member& record) {
    return std::visit(Shown{record}, field.part);
}

// The prompt has to be written first, because the text and letter fields take their column from
// the cursor it leaves.
KeyType EnterField(const MemberField& field, Member& record, Member& TempDX) {
    Prompt(field.prompt);
    return std::visit(Entered{record, TempDX}, field.part);
}

}  // namespace zuv::planner
