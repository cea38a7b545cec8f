#include "platform/files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <list>
#include <set>

#include "platform/causes.h"
#include "platform/printer.h"
#include "tests/support/disks.h"
#include "tests/support/machine_test.h"
#include "tests/support/other_saves.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

using Files = MachineTest;

TEST_F(Files, AreFoundWhateverTheirCase) {
    Spill("zuv0.Dat", "aabbc");
    Spill("b.rec", "");
    Spill("A.REC", "");
    fs::create_directory("C.REC");
    EXPECT_THAT(ReadFile("ZUV0.DAT", 3).bytes, ElementsAre('a', 'a', 'b'));
    EXPECT_THAT(ReadLastRecord("ZUV0.DAT", 2).bytes, ElementsAre('b', 'b'));
    EXPECT_EQ(ReadLastRecord("ZUV0.DAT", 6).result, IoResult::ReadFault);
    EXPECT_EQ(ReadFile("C.REC", 1).result, IoResult::NotFound);
    EXPECT_THAT(FindFiles("*.REC"), ElementsAre("A.REC", "B.REC"));

    EXPECT_EQ(ReplaceFile("ZUV0.DAT", Bytes{'n'}), IoResult::Ok);
    EXPECT_EQ(Slurp("zuv0.Dat"), "n");
    EXPECT_EQ(RemoveFile("ZUV0.DAT"), IoResult::Ok);
    EXPECT_EQ(RemoveFile("ZUV0.DAT"), IoResult::NotFound);
}

TEST_F(Files, AreReplacedBehindALinkAndKeepTheirMode) {
    Spill("kept", "old");
    fs::permissions("kept", fs::perms{0640});
    fs::create_symlink("kept", "ZUV2.DAT");
    EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes{'n'}), IoResult::Ok);
    EXPECT_EQ(Slurp("kept"), "n");
    EXPECT_EQ(fs::status("kept").permissions(), fs::perms{0640});
}

/// Saves `size` bytes over ZUV2.DAT where no file may grow past 100 bytes, as on a full disk.
IoResult SaveOnAFullDisk(std::size_t size) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit plenty{};
    getrlimit(RLIMIT_FSIZE, &plenty);
    const rlimit full_disk{100, plenty.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full_disk);
    const IoResult result = ReplaceFile("ZUV2.DAT", Bytes(size));
    setrlimit(RLIMIT_FSIZE, &plenty);
    return result;
}

TEST_F(Files, AreLeftAsTheyWereByAFailedSave) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a file with two names, written in place" : "a file replaced");
        Spill("ZUV2.DAT", "old");
        if (linked) fs::create_hard_link("ZUV2.DAT", "again");
        EXPECT_EQ(SaveOnAFullDisk(200), IoResult::WriteFault);
        EXPECT_EQ(Slurp("ZUV2.DAT"), "old");
        EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), linked ? 2 : 1);
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes{'n'}), IoResult::Ok);
        EXPECT_EQ(Slurp(linked ? "again" : "ZUV2.DAT"), "n");
        fs::remove("again");
    }
    fs::permissions("ZUV2.DAT", fs::perms::owner_read);
    EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes(200)), IoResult::WriteProtected);
    EXPECT_EQ(Slurp("ZUV2.DAT"), "n");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
}

TEST_F(Files, ASaveThatFailsSaysWhyOnceUntilOneSucceeds) {
    NameCauses("ZUV");
    Spill("zuv2.dat", "old");
    const auto save_protected = [] {
        fs::permissions("zuv2.dat", fs::perms::owner_read);
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes{'n'}), IoResult::WriteProtected);
        fs::permissions("zuv2.dat", fs::perms::owner_read | fs::perms::owner_write);
    };
    ::testing::internal::CaptureStderr();
    save_protected();
    save_protected();
    EXPECT_EQ(SaveOnAFullDisk(200), IoResult::WriteFault);
    EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes{'n'}), IoResult::Ok);
    save_protected();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ZUV: zuv2.dat: Permission denied\nZUV: zuv2.dat: File too large\n"
              "ZUV: zuv2.dat: Permission denied\n");
}

TEST_F(Files, TakeAwayWhatKilledSavesOfTheSameFileLeftAndNothingElse) {
    const std::string gone = std::to_string(GonePid());
    const std::string ours = std::to_string(getpid());
    const std::string left[] = {".ZUV2.DAT." + gone + ".tmp", ".ZUV2.DAT." + ours + ".tmp",
                                ".ZUV2.DAT." + std::to_string(getppid()) + ".tmp"};
    const std::string kept[] = {
        ".ZUV0.DAT." + gone + ".tmp",  ".zuv2.dat." + gone + ".tmp", ".ZUV2.DAT.tmp",
        "." + gone + ".tmp",           "ZUV2.DAT." + gone + ".tmp",  ".ZUV2.DAT." + gone + "x.tmp",
        ".ZUV2.DAT.X." + gone + ".tmp"};
    for (const std::string& name : left)
        Spill(name, "half");
    for (const std::string& name : kept)
        Spill(name, "other");
    fs::create_directory(".ZUV2.DAT.1.tmp");
    fs::create_symlink(kept[0], ".ZUV2.DAT.2.tmp");
    fs::create_directory("old");
    Spill("old/.B.REC." + gone + ".tmp", "half");
    Spill("old/B.REC", "old");
    fs::create_symlink("old/B.REC", "B.REC");

    EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes{'n'}), IoResult::Ok);
    for (const std::string& name : left)
        EXPECT_FALSE(fs::exists(name)) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(Slurp(name), "other") << name;
    EXPECT_TRUE(fs::is_directory(".ZUV2.DAT.1.tmp"));
    EXPECT_TRUE(fs::is_symlink(".ZUV2.DAT.2.tmp"));
    EXPECT_TRUE(fs::exists("old/.B.REC." + gone + ".tmp")) << "not the folder of this save";
    EXPECT_EQ(ReplaceFile("B.REC", Bytes{'n'}), IoResult::Ok);
    EXPECT_FALSE(fs::exists("old/.B.REC." + gone + ".tmp"));
}

TEST_F(Files, LeaveTheTemporaryOfASaveInProgressAndTakeAnotherName) {
    // Saves in other PID namespaces, one of them under this process's own number. The number of
    // a process that has gone is often the next one, which the third name takes already.
    pid_t gone = GonePid();
    while (gone == getpid() + 1) {
        gone = GonePid();
    }
    const std::string names[] = {".ZUV2.DAT." + std::to_string(gone) + ".tmp",
                                 ".ZUV2.DAT." + std::to_string(getpid()) + ".tmp",
                                 ".ZUV2.DAT." + std::to_string(getpid() + 1) + ".tmp"};
    std::list<LiveSave> live;
    for (const std::string& name : names)
        live.emplace_back(name);
    EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes{'n'}), IoResult::Ok);
    EXPECT_EQ(Slurp("ZUV2.DAT"), "n");
    for (const std::string& name : names)
        EXPECT_EQ(Slurp(name), "half") << name;
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 4);
}

/// Contents that differ from those of every other `number`, at every byte.
Bytes Contents(std::size_t size, int number) {
    Bytes bytes(size);
    for (std::size_t at = 0; at < size; ++at) {
        bytes[at] = static_cast<std::uint8_t>(number * 7 + static_cast<int>(at % 251));
    }
    return bytes;
}

TEST_F(Files, OnADiskThatFailsAreLeftOldOrNewAndWhole) {
    const FailingDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "only root may mount a disk through FUSE";
    // Longer than one write through FUSE, so that a write in place could be half done.
    constexpr std::size_t kSize = 400'000;
    const fs::path medium = "disk.files/ZUV2.DAT";
    Bytes kept = Contents(kSize, 0);
    Spill(medium, kept);
    const Within inside("disk");
    NameCauses("ZUV");

    // The temporary's write fails, and the disk lets one more through before it dies.
    disk.FailWrites("x.x*");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReplaceFile("ZUV2.DAT", Contents(kSize, 1)), IoResult::WriteFault);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ZUV: ZUV2.DAT: Input/output error\n");
    EXPECT_TRUE(SlurpBytes("../" / medium) == kept) << "torn";
    EXPECT_EQ(NamesIn("."), std::set<std::string>{"ZUV2.DAT"});

    // Three writes in ten fail, in a fixed pattern where some fail one after another.
    disk.FailWrites("x.xx..........xx...x");
    int saved = 0;
    for (int number = 2; number < 32; ++number) {
        SCOPED_TRACE(number);
        const Bytes contents = Contents(kSize, number);
        const bool ok = ReplaceFile("ZUV2.DAT", contents) == IoResult::Ok;
        const Bytes now = SlurpBytes("../" / medium);
        EXPECT_TRUE(now == (ok ? contents : kept)) << (ok ? "not the new contents" : "torn");
        EXPECT_EQ(NamesIn("."), std::set<std::string>{"ZUV2.DAT"});
        if (ok) kept = contents;
        saved += ok ? 1 : 0;
    }
    EXPECT_GT(saved, 0) << "the pattern let no save through";
    EXPECT_LT(saved, 30) << "the pattern failed no save";
}

TEST_F(Files, OnANearlyFullCopyOnWriteDiskAFailedSaveLeavesTheOldBytesAndLength) {
    const Arranged disk(MountLoopDisk("mkfs.btrfs -q --mixed", 16), "umount disk");
    if (!disk.Done()) GTEST_SKIP() << "only root may mount a btrfs image, with btrfs-progs";
    const Within inside("disk");
    const Bytes old = Contents(1'000'000, 0);
    Spill("ZUV2.DAT", old);
    // Room for the growth of the file but not for a copy of its blocks, which every write takes.
    Spill("spare", std::string(458'752, 's'));
    sync();
    TakeUpTheRoom();
    fs::remove("spare");
    sync();

    const Bytes longer = Contents(1'005'000, 1);
    const bool ok = ReplaceFile("ZUV2.DAT", longer) == IoResult::Ok;
    const Bytes now = SlurpBytes("ZUV2.DAT");
    EXPECT_EQ(now.size(), ok ? longer.size() : old.size());
    EXPECT_TRUE(now == (ok ? longer : old)) << (ok ? "not the new contents" : "torn");
    EXPECT_EQ(NamesIn("."), (std::set<std::string>{"ZUV2.DAT", "filler"}));
}

TEST_F(Files, OnAFullDiskASaveOfTheSameLengthSucceeds) {
    const Arranged disk(MountLoopDisk("mkfs.xfs -q", 300), "umount disk");
    if (!disk.Done()) GTEST_SKIP() << "only root may mount an XFS image, with xfsprogs";
    const Within inside("disk");
    // Of more blocks than the few that a full XFS disk keeps back.
    constexpr std::size_t kSize = 400'000;
    Spill("ZUV2.DAT", Contents(kSize, 0));
    TakeUpTheRoom();
    const Bytes same_length = Contents(kSize, 1);
    EXPECT_EQ(ReplaceFile("ZUV2.DAT", same_length), IoResult::Ok);
    EXPECT_TRUE(SlurpBytes("ZUV2.DAT") == same_length);
    EXPECT_EQ(NamesIn("."), (std::set<std::string>{"ZUV2.DAT", "filler"}));
}

using Printer = MachineTest;

TEST_F(Printer, AppendsToItsFileAndRefusesWithoutOne) {
    EXPECT_FALSE(TestPrinter());
    EXPECT_FALSE(fs::exists("LPT1"));
    Spill("lpt1", "before");
    EXPECT_TRUE(TestPrinter());
    EXPECT_TRUE(PrintLine("line"));
    EXPECT_EQ(Slurp("lpt1"), std::string("before\0line\r\n", 13));

    fs::remove("lpt1");
    fs::create_symlink("/dev/full", "LPT1");
    EXPECT_FALSE(TestPrinter());
}

TEST_F(Printer, RefusesWhenNobodyReadsItsFifo) {
    mkfifo("LPT1", 0600);
    EXPECT_FALSE(TestPrinter());

    FileDescriptor reader(open("LPT1", O_RDONLY | O_NONBLOCK));
    EXPECT_TRUE(TestPrinter());
    reader = FileDescriptor();
    EXPECT_FALSE(PrintLine("the reader has gone"));

    reader = FileDescriptor(open("LPT1", O_RDONLY | O_NONBLOCK));
    OpenPrinter();
    EXPECT_FALSE(Print(std::string(2'000'000, 'x'))) << "the reader is stuck";
}

}  // namespace
}  // namespace zuv::test
