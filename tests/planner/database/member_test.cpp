#include "planner/database/member.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using namespace planner;

TEST(MemberFile, HoldsACountRecordAndThenEachFieldAtItsOffset) {
    const Member member{"N0CALL", "Far Away", -9.5, {12, 34, 56, 'S', 179, 7, 8, 'W'}};
    Bytes file(kMemberSize);
    file[1] = 1;
    // clang-format off
    file.insert(file.end(), {
        1,
        8, 'F', 'a', 'r', ' ', 'A', 'w', 'a', 'y', 0, 0, 0, 0, 0, 0, 0,
        6, 'N', '0', 'C', 'A', 'L', 'L', 0, 0,
        0x84, 0, 0, 0, 0, 0x98,
        12, 0, 34, 0, 179, 0, 7, 0, 56, 0, 8, 0,
        'S', 'W'});
    // clang-format on
    EXPECT_EQ(EncodeMembers({&member, 1}), file);
    const Bytes written = file;

    // Other writers leave anything in a station's first byte, behind its texts and after the end.
    file[kMemberSize] = 0;
    file[kMemberSize + 12] = 'x';
    file.resize(file.size() + 60, 0xFF);
    EXPECT_EQ(DecodeMembers(file), std::vector{member});
    EXPECT_EQ(EncodeMembers(*DecodeMembers(file)), written) << "zeros behind the texts again";
}

}  // namespace
}  // namespace zuv::test
