#include "planner/database/member_fields.h"

#include "astro/forms/prompt_line.h"
#include "astro/forms/station_form.h"
#include "console/number_field.h"
#include "console/text_field.h"
#include "planner/database/station_list.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

constexpr MemberField kFields[] = {
    {"Prefix    ... ", "New Prefix . ", CallPart{}},
    {"QTH ... ", "New QTH ", LocationPart{}},
    {"GMT Zone  .. ", "New GMT Zone ", ZonePart{}},
    {"Latitude in Deg ... ", "New Latitude Deg .. ", AnglePart{&Coordinates::LAD, 89}},
    {"Latitude in Min ... ", "New Latitude Min .. ", AnglePart{&Coordinates::LAM, 59}},
    {"Latitude in Sec ... ", "New Latitude Sec .. ", AnglePart{&Coordinates::Lase, 59}},
    {"Latitude [N/S] ..... ", "New Latitude [N/S] . ", LetterPart{&Coordinates::LAS, kHemispheres}},
    {"Longitude in Deg ... ", "New Longitude Deg .. ", AnglePart{&Coordinates::LOD, 179}},
    {"Longitude in Min .. ", "New Longitude Min . ", AnglePart{&Coordinates::LOM, 59}},
    {"Longitude in Sec .. ", "New Longitude Sec . ", AnglePart{&Coordinates::Lose, 59}},
    {"Longitude [E/W] .... ", "New Longitude [E/W] . ", LetterPart{&Coordinates::LOS, kSides}},
};

constexpr NumberField kZoneField = ZoneField(40, kPromptRow);

struct Shown {
    const Member& record;

    std::string operator()(CallPart /*part*/) const { return record.CALL; }
    std::string operator()(LocationPart /*part*/) const { return record.QTH; }
    std::string operator()(ZonePart /*part*/) const { return Fixed(record.GMT, 2, 1); }
    std::string operator()(AnglePart part) const { return Whole(record.position.*part.value); }
    std::string operator()(LetterPart part) const { return {record.position.*part.value}; }
};

/// Texts and letters are typed where the prompt has left the cursor.
struct Entered {
    Member& record;
    Member& TempDX;

    KeyType Text(const TextField& field, std::string Member::*value) const {
        const TextEntry entry = TextCheck(field, TempDX.*value);
        if (entry.text) record.*value = TempDX.*value = *entry.text;
        return entry.abandoned_by;
    }

    KeyType operator()(CallPart part) const {
        return Text({WhereX(), kPromptRow, kCallLength, kCallLength, true, part.way_out},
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

    KeyType operator()(AnglePart part) const {
        const int digits = Length(Whole(part.largest));
        const std::string pattern = Repeated('x', digits);
        const NumberField field{.x = 46,
                                .y = kPromptRow,
                                .NumFig = digits,
                                .places = digits,
                                .pattern = pattern,
                                .MaxValue = part.largest};
        int& value = record.position.*part.value;
        int& offered = TempDX.position.*part.value;
        value = offered = Trunc16(NumberCheck(field, value, offered));
        return NullKey;
    }

    KeyType operator()(LetterPart part) const {
        char& offered = TempDX.position.*part.value;
        offered = LetterCheck({WhereX(), kPromptRow, part.letters}, offered);
        record.position.*part.value = offered;
        return NullKey;
    }
};

}  // namespace

std::span<const MemberField> MemberFields() { return kFields; }

std::string ValueText(const MemberField& field, const Member& record) {
    return std::visit(Shown{record}, field.part);
}

KeyType EnterField(const MemberField& field, Member& record, Member& TempDX) {
    Prompt(field.prompt);
    return std::visit(Entered{record, TempDX}, field.part);
}

}  // namespace zuv::planner
