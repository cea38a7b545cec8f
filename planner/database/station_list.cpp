/*
 * Draws the station list page by page and handles the prompt line below it. The main base and the
 * user's stations have different layouts, each described by a Section, and the page number decides
 * which one applies. From it follow the first record, the column and the row of an entry.
 * ListRecords draws the question last, because that step leaves the cursor where the answer is
 * typed.
 */
#include "planner/database/station_list.h"

#include <algorithm>

#include "astro/forms/prompt_line.h"
#include "console/screen.h"
#include "console/write.h"
#include "platform/clock.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

// Must agree with the sizes of the bases: 420 main records at 60 to a page fill pages 1 to 7, and
// the 80 user records up to 500 fill pages 8 and 9 at 40 each.
constexpr int kPageCount = 9;
constexpr int kFirstUserPage = 8;
constexpr int kTopRow = 2;
// From row 2 this reaches row 21, just inside the frame that ends on row 22.
constexpr int kRowsOnPage = 20;

constexpr Duration kMessageTime = 2s;

/// How the pages of the main base, or those of the user's, are laid out.
struct Section {
    int first_page;
    int first_record;
    int columns;
    int left;     ///< where the first column starts
    int pitch;    ///< from one column to the next
    int call_at;  ///< from the start of a column
    int location_at;

    constexpr int PageSize() const { return columns * kRowsOnPage; }
};

// The columns start at 3, 29 and 55.
constexpr Section kMainBase{.first_page = 1,
                            .first_record = 1,
                            .columns = 3,
                            .left = 3,
                            .pitch = 26,
                            .call_at = 4,
                            .location_at = 10};
constexpr Section kUserBase{.first_page = kFirstUserPage,
                            .first_record = kMainBaseSize + 1,
                            .columns = 2,
                            .left = 6,
                            .pitch = 37,
                            .call_at = 6,
                            .location_at = 18};

// Past the console output, so that a control character in a file cannot move the cursor.
void ShowEntry(int x, int y, const Section& section, int number, const Member& member) {
    // A heading occupies a record number like a station does, but blanks are shown in its place.
    const bool heading = member.CALL == kHeadingCall;
    XYstring(x, y, heading ? Blanks(4) : Whole(number), Yellow);
    XYstring(x + section.call_at, y, member.CALL, heading ? LightRed : LightGreen);
    XYstring(x + section.location_at, y, member.QTH, heading ? LightRed : LightCyan);
}

void ShowEntries(const StationDatabase& database) {
    const Section& section = database.Page < kFirstUserPage ? kMainBase : kUserBase;
    // Page 9 starts at 421 + (9 - 8) * 40 = 461. With 430 members the count is then -30, and the
    // loop draws nothing.
    const int first =
        section.first_record + (database.Page - section.first_page) * section.PageSize();
    const int count = std::min(section.PageSize(), database.Membership() - first + 1);
    for (int i = 0; i < count; ++i) {
        // Entries run down a column before the next one starts: on a main page i = 25 gives column
        // 3 + 26 = 29 and row 2 + 5 = 7.
        ShowEntry(section.left + i / kRowsOnPage * section.pitch, kTopRow + i % kRowsOnPage,
                  section, first + i, database.Record(first + i));
    }
}

void ShowKeys(Purpose purpose) {
    Write(67, 25, Key("PgUp/PgDn"));
    if (purpose == Purpose::SelectDx || purpose == Purpose::Add) {
        Write(1, 23, Key("F3"), Hint("  Input Grid Square"));
    }
    if (purpose == Purpose::SelectHome) Write(64, 23, Key("F4"), Hint(" Your Home Data"));
    Write(1, 25, Key("Esc"), Hint(" to Exit"));
}

void ShowQuestion(Purpose purpose) {
    // The question is written with a gap in it, and the cursor then goes back into that gap.
    const auto ask = [](std::string_view question, int answer_column) {
        Write(kPromptColumn, kPromptRow, Yellow, question);
        GotoXY(answer_column, kPromptRow);
    };
    TextColor(LightGreen);
    Box(Frame::Double, {24, 23, 62, 25});
    switch (purpose) {
        case Purpose::SelectDx: ask("Enter DXCC Prefix         for DX", 44); break;
        case Purpose::SelectHome: ask("Enter DXCC Prefix         for Home", 44); break;
        case Purpose::Change: ask("Enter Record # to Edit  ...      ", 54); break;
        case Purpose::Delete: ask("Enter Record # to Delete ...      ", 55); break;
        // The add form writes its own prompts, so the line is just cleared.
        case Purpose::Add: Prompt(""); break;
    }
    CursorSmall();
}

}  // namespace

void ListRecords(const StationDatabase& database, Purpose purpose) {
    ClrScr();
    TextColor(LightGreen);
    Box(Frame::Double, {1, 1, 80, 22});
    if (database.Page >= kFirstUserPage) Write(4, 1, LightRed, " User Data Base ");
    Write(70, 1, White, " Page ", Whole(database.Page), ' ');
    ShowKeys(purpose);
    ShowEntries(database);
    ShowQuestion(purpose);
}

void TurnPage(StationDatabase& database, int step) {
    // Adding the page count keeps the remainder from going negative: back from page 1 gives (0 - 1
    // + 9) % 9 + 1 = 9, and on from page 9 gives 1.
    database.Page = (database.Page - 1 + step + kPageCount) % kPageCount + 1;
}

void TurnToUserBase(StationDatabase& database) {
    // This is the offset of the last user record, negative when there is none: 421 members give 0
    // and page 8, 461 give 40 and page 9, 420 give -1 and page 1.
    const int last = database.Membership() - kUserBase.first_record;
    database.Page = last < 0 ? 1 : kFirstUserPage + last / kUserBase.PageSize();
}

void Prompt(std::string_view text) {
    TextColor(Yellow);
    ClearPromptLine();
    Write(text);
}

void SayRefused(std::string_view reason) {
    // The cursor stays off afterwards; the next ListRecords turns it on again.
    CursorOff();
    Prompt(reason);
    Delay(kMessageTime);
}

void SayNotFound(std::string_view S) {
    CursorOff();
    Prompt("");
    Write(LightGreen, S, Yellow, " Not found in Data Base.");
    Delay(kMessageTime);
}

}  // namespace zuv::planner
