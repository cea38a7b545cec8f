#pragma once

// The station database in memory, and its loading and saving.

#include <string_view>
#include <vector>

#include "planner/database/member.h"

namespace zuv::planner {

struct StationDatabase {
    std::vector<Member> Members;
    int Page = 1;                        ///< of the list, as last shown
    int TrapNumber = kMainBaseSize + 1;  ///< the lowest record that may be changed

    int Membership() const { return static_cast<int>(Members.size()); }

    /// Records are numbered from 1.
    const Member& Record(int number) const { return Members[number - 1]; }

    /// The record with the number that `S` gives, or else the first whose call is `S`, or null.
    const Member* Find(std::string_view S) const;
};

/// Loads the file. A missing or faulty one ends the program; a drive that is not ready is said on
/// the screen and leaves the members as they were, and the result is then false.
bool ReadMembers(StationDatabase& database);

/// Makes `members` the database, in the file and in memory. A write-protected disk or a drive that
/// is not ready is tried until Esc. A failure is said on the screen and changes neither.
bool WriteMembers(StationDatabase& database, std::vector<Member> members);

}  // namespace zuv::planner
