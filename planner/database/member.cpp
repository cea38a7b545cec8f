/*
 * Turns the member list into the bytes of the database file and back. A leading record holds the
 * count and is padded to the size of a station record, so the stations start at byte 46. Layout
 * sets the order of the fields for both directions.
 */
#include "planner/database/member.h"

#include "astro/setup/record.h"

namespace zuv::planner {
namespace {

/// The first byte of every record. Reading goes by a record's place alone.
enum class filetype : std::uint8_t { Sys, Active };

// Serves the writer with a const member and the reader with one to fill. A change of order or
// length here changes the file format.
template <class Record, class Entry>
void Layout(Record& record, Entry& member) {
    auto& position = member.position;
    filetype RecKind = filetype::Active;
    record(RecKind);
    record.Text(member.QTH, kQthLength);
    record.Text(member.CALL, kCallLength);
    record(member.GMT);
    record(position.LAD, position.LAM, position.LOD, position.LOM, position.Lase, position.Lose);
    record(position.LAS, position.LOS);
}

}  // namespace

Bytes EncodeMembers(std::span<const Member> members) {
    RecordWriter count;
    count(filetype::Sys, static_cast<int>(members.size()));
    Bytes file = count.Written();
    file.resize(kMemberSize);

    RecordWriter stations;
    for (const Member& member : members) {
        Layout(stations, member);
    }
    file.insert(file.end(), stations.Written().begin(), stations.Written().end());
    return file;
}

std::optional<std::vector<Member>> DecodeMembers(std::span<const std::uint8_t> file) {
    filetype RecKind{};
    int NumMembers = 0;
    RecordReader count(file);
    count(RecKind, NumMembers);
    // Both tests come before the count is used as a size. For 421 stations 422 * 46 = 19412 bytes
    // are needed; even a count of 0 needs 46, which keeps the subspan below in range.
    if (NumMembers < 0 || NumMembers > MaxMembers) return std::nullopt;
    if (file.size() < (NumMembers + 1) * kMemberSize) return std::nullopt;

    std::vector<Member> members(NumMembers);
    RecordReader stations(file.subspan(kMemberSize));
    for (Member& member : members) {
        Layout(stations, member);
    }
    return members;
}

}  // namespace zuv::planner
