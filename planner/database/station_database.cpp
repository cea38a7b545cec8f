/*
 * Looks up stations, loads the database file and saves it, and reports disk trouble in a box on
 * the screen. Loading and saving replace the list in memory as a whole, and only after the file
 * has been decoded or written. Pointers from Find refer into that list, so they do not outlast
 * such a replacement.
 */
#include "planner/database/station_database.h"

#include <algorithm>

#include "console/alerts.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/write.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

constexpr Duration kReportTime = 2s;

void ShowDiskTrouble(IoResult ErrorNum) {
    const std::string_view message =
        ErrorNum == IoResult::WriteProtected ? " Disk is Write Protected !"
        : ErrorNum == IoResult::NotReady     ? "  Drive is Not Ready !    "
                                             : " Data Base was not Saved !";
    // The three messages are 26 characters long; with a blank on either side they fill the 28
    // columns inside the box.
    TextColor(Yellow);
    Box(Frame::Double, {25, 18, 54, 20});
    Write(26, 19, ' ', message, ' ');
}

/// Waits, dropping other keys.
bool EscapeWithin(Duration limit) {
    // The deadline is fixed once, so other keys do not prolong the wait.
    const Duration deadline = Uptime() + limit;
    while (Uptime() < deadline && WaitForKey(deadline - Uptime())) {
        if (InKey().Key == EscapeKey) return true;
    }
    return false;
}

/// Says why a write failed; true when it is to be tried again.
bool ErrorReport(IoResult ErrorNum) {
    // The screen under the box is kept and put back, since the caller's display is not redrawn
    // here.
    screens covered;
    ReadScr(covered);
    ShowDiskTrouble(ErrorNum);
    bool again = false;
    if (ErrorNum == IoResult::WriteProtected || ErrorNum == IoResult::NotReady) {
        Write(31, 20, Key(" [Esc]"), Hint(" Don't Save "));
        again = !EscapeWithin(kReportTime);
    } else {
        Delay(kReportTime);
    }
    WriteScr(covered);
    return again;
}

}  // namespace

// A valid record number goes before a call: with 430 members \"421\" gives record 421, while
// \"431\" is looked for among the calls.
const Member* StationDatabase::Find(std::string_view S) const {
    const int number = ParseWhole(S).value_or(0);
    if (number >= 1 && number <= Membership()) return &Record(number);
    const auto match = std::ranges::find(Members, S, &Member::CALL);
    return match == Members.end() ? nullptr : &*match;
}

bool ReadMembers(StationDatabase& database) {
    // The limit is the largest valid file, 501 * 46 = 23046 bytes.
    const FileContents file = ReadFile(kDatabaseFile, (MaxMembers + 1) * kMemberSize);
    if (file.result == IoResult::NotReady) {
        ShowDiskTrouble(file.result);
        Delay(kReportTime);
        return false;
    }
    // The report is in yellow, whatever colour the screen before it left.
    TextColor(Yellow);
    if (file.result == IoResult::NotFound) FailProgram("Data File was Not Found !!", kReportTime);
    std::optional<std::vector<Member>> members = DecodeMembers(file.bytes);
    if (!members) FailProgram("  Data File is Faulty !   ", kReportTime);
    database.Members = std::move(*members);
    return true;
}

bool WriteMembers(StationDatabase& database, std::vector<Member> members) {
    const Bytes file = EncodeMembers(members);
    // Memory is replaced after the loop, once the file has been written; giving up returns before
    // that.
    for (IoResult result{}; (result = ReplaceFile(kDatabaseFile, file)) != IoResult::Ok;) {
        if (!ErrorReport(result)) return false;
    }
    database.Members = std::move(members);
    return true;
}

}  // namespace zuv::planner
