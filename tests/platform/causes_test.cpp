/*
 * Checks how text and device errors become messages for a terminal. Visible is run over a table of
 * byte strings and must give back escapes or the unchanged text. DeviceFailure composes one
 * message from a device name and an errno value, and TellDeviceFailure prints such a message to
 * stderr unless it would only repeat the last cause. The device tests first build links, folders
 * and files under relative names, and each expectation depends on the state that the steps before
 * it left.
 */
#include "platform/causes.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

/// A group that this process is not in, if the process may give a file to it.
std::optional<std::string> GroupNotJoined(const char* file) {
    // With a size of 0, getgroups only returns the count; the second call fills the list, which is
    // then cut to the number really returned.
    std::vector<gid_t> joined(static_cast<std::size_t>(getgroups(0, nullptr)));
    joined.resize(
        static_cast<std::size_t>(getgroups(static_cast<int>(joined.size()), joined.data())));
    setgrent();
    std::optional<std::string> found;
    for (const group* entry = getgrent(); entry != nullptr && !found; entry = getgrent()) {
        // The effective group is tested apart, because getgroups need not list it. The user -1
        // leaves the owner alone, and the chown that succeeds leaves the file in the group found,
        // which the caller relies on.
        if (entry->gr_gid != getegid() &&
            std::ranges::find(joined, entry->gr_gid) == joined.end() &&
            chown(file, static_cast<uid_t>(-1), entry->gr_gid) == 0) {
            // The name is copied here, because getgrent runs once more before `found` ends the
            // loop and may overwrite the entry.
            found = entry->gr_name;
        }
    }
    endgrent();
    return found;
}

TEST(Visible, WritesWhatCouldSteerATerminalAsEscapesAndKeepsPrintableText) {
    struct Case {
        std::string_view text, visible, what;
    };
    using namespace std::string_view_literals;
    // Control characters with a letter escape of their own get that, other bytes three octal
    // digits, so U+0085, stored as C2 85, becomes \302\205. The NUL case needs the sv suffix, or
    // its text would end at the NUL.
    const Case cases[] = {
        {"\033]2;title\a\033[2J\033[31m", "\\033]2;title\\a\\033[2J\\033[31m", "C0 controls"},
        {"gone\r\nZUV: parked\t\0x"sv, "gone\\r\\nZUV: parked\\t\\000x", "line ends, tab, NUL"},
        {"a\177b", "a\\177b", "DEL"},
        {"\u0085\u009B31m", "\\302\\205\\302\\23331m", "C1 controls as characters"},
        {"\23331m\205", "\\23331m\\205", "C1 controls as lone bytes"},
        {"\xC3(\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xE2\x82",
         "\\303(\\300\\257\\355\\240\\200\\364\\220\\200\\200\\342\\202",
         "a broken, an overlong, a surrogate, one past U+10FFFF, one cut short"},
        {"C:\\033", "C:\\\\033", "a backslash, which would read as an escape"},
        {"Grüße ± € \U0001F4E1 \u00A0", "Grüße ± € \U0001F4E1 \u00A0", "printable UTF-8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Visible(c.text), c.visible) << c.what;
    }
}

TEST(DeviceFailure, NamesTheDeviceWhereItLeadsAndWhy) {
    const ScratchDirectory directory;
    fs::create_symlink("gone/ttyUSB0", "COM1");
    fs::create_directory("LPT1");
    Spill("tty", "");
    // Mode 0660 matters: the advice to join the group is expected only while the group may read
    // and write the device.
    fs::permissions("tty", fs::perms{0660});
    fs::create_symlink("tty", "COM2");
    EXPECT_EQ(DeviceFailure("COM1", ENOENT), "COM1 -> gone/ttyUSB0: No such file or directory");
    EXPECT_EQ(DeviceFailure("LPT1", EISDIR), "LPT1: Is a directory");
    EXPECT_EQ(DeviceFailure("COM2", EACCES), "COM2 -> tty: Permission denied")
        << "a group that it is in already is no advice";

    const std::optional<std::string> group = GroupNotJoined("tty");
    if (!group) GTEST_SKIP() << "only root may give the device to a group that it is not in";
    EXPECT_EQ(DeviceFailure("COM2", EACCES),
              "COM2 -> tty: Permission denied (the group " + *group + " may open it)");
    fs::permissions("tty", fs::perms{0600});
    EXPECT_EQ(DeviceFailure("COM2", EACCES), "COM2 -> tty: Permission denied")
        << "the group may not open it either";
}

TEST(DeviceFailure, IsToldOnceForEachCauseAndNotForANameThatIsAbsent) {
    const ScratchDirectory directory;
    NameCauses("ZUV");
    fs::create_directory("LPT1");
    ::testing::internal::CaptureStderr();
    // Four calls give two lines. The third has a new cause, as LPT1 is now a link that leads
    // nowhere; COM3 has no entry at all, so its ENOENT is silent.
    TellDeviceFailure("LPT1", EISDIR);
    TellDeviceFailure("LPT1", EISDIR);
    fs::remove("LPT1");
    fs::create_symlink("gone", "LPT1");
    TellDeviceFailure("LPT1", ENOENT);
    TellDeviceFailure("COM3", ENOENT);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ZUV: LPT1: Is a directory\nZUV: LPT1 -> gone: No such file or directory\n")
        << "a retry for the same reason says nothing new, one for another reason does";
}

}  // namespace
}  // namespace zuv::test
