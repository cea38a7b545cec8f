/*
 * Runs the dialogues that add, change and delete stations, and saves what they give. Input from
 * the prompt line is checked against the limits of the main base and of the list, then applied to
 * a copy of the member list. WriteMembers puts that copy in the file before it replaces the list
 * in memory, so a failed save leaves both as they were. The TempDX of the DX station goes along
 * through the entry fields and supplies the values they offer.
 */
#include "planner/database/editing.h"

#include "astro/forms/locator_entry.h"
#include "astro/forms/prompt_line.h"
#include "planner/database/member_fields.h"
#include "planner/database/station_prompt.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

/// The add form asks for the two texts in its own way.
constexpr MemberField kNewCall{.prompt = "New Prefix . ", .part = CallPart{F3}};
constexpr MemberField kNewLocation{.prompt = "New QTH . ", .part = LocationPart{}};
// AskForNewStation skips this many entries of MemberFields, so the two texts must stay at the
// front there.
constexpr std::size_t kTextFields = 2;

std::optional<Member> AskForNewStation(DxStation& dx) {
    Member record;
    const KeyType way_out = EnterField(kNewCall, record, dx.TempDX);
    if (way_out == F3) {
        // The locator form supplies the whole record here. It becomes the DX station before the
        // file is written, and stays so if the save fails.
        std::optional<Member> square = GridSquareCalc(LocatorPrompt::AddForm);
        if (square) dx.Select(*square);
        return square;
    }
    if (way_out == EscapeKey || EnterField(kNewLocation, record, dx.TempDX) == EscapeKey) {
        return std::nullopt;
    }
    // The zone, figure and letter fields return NullKey, so there is no way out to test for here.
    for (const MemberField& field : MemberFields().subspan(kTextFields)) {
        EnterField(field, record, dx.TempDX);
    }
    return record;
}

void AddFileRecords(StationDatabase& database, const Member& record) {
    std::vector<Member> members = database.Members;
    members.push_back(record);
    WriteMembers(database, std::move(members));
}

struct TypedNumber {
    std::string S;
    int Number;  ///< 0 for a text that is no whole number
};

// Empty when the prompt was left by Esc, F3 or F4. Text that is no whole number comes back as 0,
// which the callers treat differently: a change is refused, a deletion ends without a message.
std::optional<TypedNumber> AskForRecord(StationDatabase& database, DxStation& dx, filedata& setup,
                                        Purpose purpose) {
    TurnToUserBase(database);
    const std::optional<std::string> S = StationPrompt(database, dx, setup, purpose).PageSelect();
    if (!S) return std::nullopt;
    return TypedNumber{*S, ParseWhole(*S).value_or(0)};
}

Keystroke OfferChange(const MemberField& field, const Member& record) {
    Prompt(Join(field.label, ValueText(field, record)));
    Write(51, kPromptRow, LightGreen, "Change [Y]");
    // The text starts in column 51, which puts its Y in column 59, under the cursor.
    GotoXY(59, kPromptRow);
    return InKey();
}

/// Goes through the fields until Esc, or until a change cannot be saved.
void ChangeFields(StationDatabase& database, int number, Member& TempDX) {
    for (const MemberField& field : MemberFields()) {
        const Keystroke answer = OfferChange(field, database.Record(number));
        const bool is_first = &field == &MemberFields().front();
        // A function key leaves the form at the first field, but not at the later ones.
        if (answer.Key == EscapeKey || (answer.Fk && is_first)) return;
        if (answer.Letter() != 'Y') continue;

        // A fresh copy for each field: Esc in a text drops this change alone, and the fields
        // before it are already saved.
        std::vector<Member> members = database.Members;
        if (EnterField(field, members[number - 1], TempDX) == EscapeKey) return;
        if (!WriteMembers(database, std::move(members))) return;
    }
}

}  // namespace

void AddRecords(StationDatabase& database, DxStation& dx) {
    TurnToUserBase(database);
    ListRecords(database, Purpose::Add);
    dx.TempDX = BlankEntry();
    if (database.Membership() == MaxMembers) {
        Prompt("Data Base Full");
        Delay(1500ms);
    } else if (const std::optional<Member> record = AskForNewStation(dx)) {
        AddFileRecords(database, *record);
    }
}

void ChangeRecords(StationDatabase& database, DxStation& dx, filedata& setup) {
    const std::optional<TypedNumber> typed = AskForRecord(database, dx, setup, Purpose::Change);
    if (!typed) return;
    // Compared first, so that the code is not judged as a record number. TrapNumber drops from 421
    // to 1, and 0 is still refused below.
    if (typed->Number == kAccessCode) {
        database.TrapNumber = 1;
    } else if (typed->Number < database.TrapNumber) {
        SayRefused(" You can not Edit Data Base.");
    } else if (typed->Number > database.Membership()) {
        SayNotFound(typed->S);
    } else {
        ChangeFields(database, typed->Number, dx.TempDX);
    }
}

void DeleteRecords(StationDatabase& database, DxStation& dx, filedata& setup) {
    const std::optional<TypedNumber> typed = AskForRecord(database, dx, setup, Purpose::Delete);
    if (!typed || typed->Number == 0) return;
    // This limit does not follow TrapNumber, so record 420 is refused even after the access code.
    // Record 421 is at index 420, and erasing it moves the later records down by one number.
    if (typed->Number <= kMainBaseSize) {
        SayRefused(" You can not Delete Main Data Base.");
    } else if (typed->Number > database.Membership()) {
        SayNotFound(typed->S);
    } else {
        std::vector<Member> members = database.Members;
        members.erase(members.begin() + typed->Number - 1);
        WriteMembers(database, std::move(members));
    }
}

}  // namespace zuv::planner
