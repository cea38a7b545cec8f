/*
 * Runs file lookup, reading, saving and the printer against real files and mounted disks. Most of
 * it concerns ReplaceFile, which puts a finished temporary in place of the old file, or writes the
 * file in place when it has a second name or the temporary cannot be given what the old file had.
 * A test arranges a disk or a failure, saves once or more, and then compares the result, the
 * bytes, the names left in the folder and often the message on stderr. Failure rules are set just
 * before a save and cleared before the file's attributes are looked at again. Tests that need a
 * mount skip themselves where it cannot be made.
 */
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
#include "tests/support/real_program.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

using Files = MachineTest;

TEST_F(Files, AreFoundWhateverTheirCase) {
    Spill("zuv0.Dat", "aabbc");
    Spill("b.rec", "");
    Spill("A.REC", "");
    // A folder whose name fits is no file: ReadFile reports it as not found and FindFiles leaves
    // it out. The names found come back in capitals, so b.rec is listed as B.REC.
    fs::create_directory("C.REC");
    EXPECT_THAT(ReadFile("ZUV0.DAT", 3).bytes, ElementsAre('a', 'a', 'b'));
    EXPECT_THAT(ReadLastRecord("ZUV0.DAT", 2).bytes, ElementsAre('b', 'b'));
    // The file has five bytes, so a last record of six cannot be read; that is a fault, not a
    // short result.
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
    // Reading through the name "kept" shows that the save followed the link. Had it put a new file
    // in place of the link, "kept" would still hold "old".
    EXPECT_EQ(Slurp("kept"), "n");
    EXPECT_EQ(fs::status("kept").permissions(), fs::perms{0640});
}

/// Saves `size` bytes over ZUV2.DAT where no file may grow past 100 bytes, as on a full disk.
IoResult SaveOnAFullDisk(std::size_t size) {
    // Without this, a write past the limit would raise a signal that ends the process; ignored,
    // the write fails with EFBIG instead. The signal stays ignored after the function returns.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit plenty{};
    getrlimit(RLIMIT_FSIZE, &plenty);
    // Only the soft limit is lowered. The hard limit stays, because an unprivileged process could
    // not raise it again to restore `plenty`.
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
        // Counts the names in the folder, so a temporary left behind by the failed save would show
        // as one too many.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), linked ? 2 : 1);
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes{'n'}), IoResult::Ok);
        EXPECT_EQ(Slurp(linked ? "again" : "ZUV2.DAT"), "n");
        // In the first pass there is no "again", and fs::remove then just returns false. In the
        // second it gives the file back its single name for the checks after the loop.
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
    // Takes the write permission away for one save only, so that the next save can fail for
    // another reason or succeed.
    const auto save_protected = [] {
        fs::permissions("zuv2.dat", fs::perms::owner_read);
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes{'n'}), IoResult::WriteProtected);
        fs::permissions("zuv2.dat", fs::perms::owner_read | fs::perms::owner_write);
    };
    ::testing::internal::CaptureStderr();
    save_protected();
    save_protected();
    // A different cause is told although no save has succeeded since the last message. The success
    // after it is what lets the same refusal be told a second time, so five saves give three
    // lines.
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
    // The process's own number and its parent's belong to live processes, yet these files must go
    // too: a live number in the name alone does not make a temporary one in use.
    const std::string left[] = {".ZUV2.DAT." + gone + ".tmp", ".ZUV2.DAT." + ours + ".tmp",
                                ".ZUV2.DAT." + std::to_string(getppid()) + ".tmp"};
    // Each name misses the pattern in one way: another file, other case, no number, no file name,
    // no leading dot, a letter after the number, or an extra part in the name.
    const std::string kept[] = {
        ".ZUV0.DAT." + gone + ".tmp",  ".zuv2.dat." + gone + ".tmp", ".ZUV2.DAT.tmp",
        "." + gone + ".tmp",           "ZUV2.DAT." + gone + ".tmp",  ".ZUV2.DAT." + gone + "x.tmp",
        ".ZUV2.DAT.X." + gone + ".tmp"};
    for (const std::string& name : left)
        Spill(name, "half");
    for (const std::string& name : kept)
        Spill(name, "other");
    // A folder and a link that do fit the pattern must stay. The link leads to kept[0], so the
    // loop over `kept` would also notice if its target were touched.
    fs::create_directory(".ZUV2.DAT.1.tmp");
    fs::create_symlink(kept[0], ".ZUV2.DAT.2.tmp");
    // B.REC is a link into this folder. Its leftover must survive the save of ZUV2.DAT and go with
    // the save of B.REC, which works in the folder where the link leads.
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
    // A list builds each LiveSave in place and does not move it when more are added; all three
    // last until the checks are done.
    std::list<LiveSave> live;
    for (const std::string& name : names)
        live.emplace_back(name);
    EXPECT_EQ(ReplaceFile("ZUV2.DAT", Bytes{'n'}), IoResult::Ok);
    EXPECT_EQ(Slurp("ZUV2.DAT"), "n");
    for (const std::string& name : names)
        EXPECT_EQ(Slurp(name), "half") << name;
    // The three held temporaries and ZUV2.DAT make four. A fifth name would be the save's own
    // temporary, left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 4);
}

/// Contents that differ from those of every other `number`, at every byte.
Bytes Contents(std::size_t size, int number) {
    Bytes bytes(size);
    for (std::size_t at = 0; at < size; ++at) {
        // The sum is cut to a byte. As 7 is odd, numbers less than 256 apart differ at every
        // position: number 1 starts with 7, number 2 with 14. The period of 251 does not divide
        // the usual block sizes, so blocks that changed places show up.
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
    // Declared after `disk`, so it is destroyed first, before the disk itself goes.
    const Within inside("disk");
    NameCauses("ZUV");

    // The temporary's write fails, and the disk lets one more through before it dies.
    disk.FailWrites("x.x*");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReplaceFile("ZUV2.DAT", Contents(kSize, 1)), IoResult::WriteFault);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ZUV: ZUV2.DAT: Input/output error\n");
    // Reads from the folder behind the mount instead of through the failing disk. Comparing inside
    // EXPECT_TRUE keeps a failure from printing 400,000 bytes.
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
        // The result reported decides which contents must be there. If save 2 succeeds and save 3
        // fails, the file must equal contents 2 in full.
        EXPECT_TRUE(now == (ok ? contents : kept)) << (ok ? "not the new contents" : "torn");
        EXPECT_EQ(NamesIn("."), std::set<std::string>{"ZUV2.DAT"});
        if (ok) kept = contents;
        saved += ok ? 1 : 0;
    }
    // Both bounds guard the test itself: if every save passed or every save failed, one half of
    // the rule above would go unchecked.
    EXPECT_GT(saved, 0) << "the pattern let no save through";
    EXPECT_LT(saved, 30) << "the pattern failed no save";
}

/// What a file has beside its bytes: its inode and names, owner, mode, attributes and access list,
/// which a failed save and a save in place both leave as they were.
std::string AllBesideTheBytes(const fs::path& path) {
    // The inode tells a save in place from a replacement, which would bring a new one. The option
    // "-m -" makes getfattr list attributes of every namespace, not just user ones, and so the
    // access list too.
    return OutputOf("stat -c '%i %h %u:%g %a' " + path.string() +
                    " && getfattr -d -m - --absolute-names " + path.string());
}

/// ZUV2.DAT on the failing disk, as the save of a station database meets it: one that is not the
/// saver's, with an attribute and an access list that lets one more user write it. `more` is a
/// command that gives it what else a case needs.
class FileOnAFailingDisk {
public:
    // The path is relative, so an object must be made while the working directory is a sibling of
    // disk.files, as inside "disk".
    explicit FileOnAFailingDisk(const Bytes& bytes, const std::string& more = "true")
        : medium_("../disk.files/ZUV2.DAT") {
        Spill(medium_, bytes);
        const std::string path = medium_.string();
        // The commands are chained with &&, so one that fails is reported here. chmod comes before
        // setfacl, because once an access list exists, the group bits of the mode set its mask.
        EXPECT_EQ(std::system(("chown 1234:1235 " + path + " && chmod 640 " + path +
                               " && setfattr -n user.k -v kept " + path +
                               " && setfacl -m u:65534:rw,g::r " + path + " && " + more)
                                  .c_str()),
                  0);
        // Taken after `more` has run, since a second name made there raises the link count that is
        // recorded.
        beside_ = AllBesideTheBytes(medium_);
        NameCauses("ZUV");
    }

    const fs::path& Medium() const { return medium_; }
    /// What the file had beside its bytes when it was made.
    const std::string& Beside() const { return beside_; }

private:
    fs::path medium_;
    std::string beside_;
};

TEST_F(Files, AFailedSaveInPlacePutsBackTheWholeOldFile) {
    const FailingDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "only root may mount a disk through FUSE";
    const Within inside("disk");
    struct Case {
        std::string what;
        std::size_t old_size;
        std::size_t new_size;
        std::string rules;
        std::string told;
    };
    // The second case shrinks the file from 300,000 to 2,000 bytes before the flush fails, so
    // putting the old contents back must also restore the length.
    const Case cases[] = {
        // As a network disk whose server wrote and then timed out.
        {"a write that stores half of its bytes and then fails", 5'000, 5'000, "write h.*",
         "ZUV: ZUV2.DAT: Input/output error\n"},
        {"a shorter file whose flush fails", 300'000, 2'000, "fsync x.*",
         "ZUV: ZUV2.DAT: Input/output error\n"},
        {"a put-back that fails as well", 5'000, 5'000, "write hx*",
         "ZUV: ZUV2.DAT: damaged: the save failed (Input/output error) and the old contents could "
         "not be put back; restore it from a copy\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes old = Contents(c.old_size, 0);
        // Its second name has it written in place.
        const FileOnAFailingDisk file(old, "ln -f ../disk.files/ZUV2.DAT ../disk.files/again");
        disk.Fail(c.rules);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", Contents(c.new_size, 1)), IoResult::WriteFault);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.told);
        disk.Fail("");
        // Where the put-back fails too, the bytes are not compared, but the inode, names, owner,
        // mode and attributes must still be as before.
        if (c.told.find("damaged") == std::string::npos) {
            const Bytes now = SlurpBytes(file.Medium());
            EXPECT_EQ(now.size(), old.size());
            EXPECT_TRUE(now == old) << "torn";
        }
        EXPECT_EQ(AllBesideTheBytes(file.Medium()), file.Beside());
    }
}

TEST_F(Files, ASaveThatCannotLookAtItsFileLeavesIt) {
    constexpr const char* kLinked =
        "mv ../disk.files/ZUV2.DAT ../disk.files/kept && ln -s kept ../disk.files/ZUV2.DAT";
    const FailingDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "only root may mount a disk through FUSE";
    const Within inside("disk");
    struct Case {
        std::string what;
        std::string rules;
        std::string told;
        std::string link = "true";  ///< a command that puts a link in front of the file
    };
    // The name after "getattr:" limits a rule to that file. With "x.*" just the first look fails
    // and later ones pass, so a single failed look must be enough to stop the save.
    const Case cases[] = {
        {"a look that fails", "getattr:ZUV2.DAT x.*", "Input/output error"},
        {"a look that times out", "getattr:ZUV2.DAT x.* ETIMEDOUT", "Connection timed out"},
        {"a link to a file that cannot be looked at", "getattr:kept x*", "Input/output error",
         kLinked},
        // Resolving the link looks at the file three times, and then it is looked at itself.
        {"a file behind a link that cannot be looked at once the link is resolved",
         "getattr:kept ...x.*", "Input/output error", kLinked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have left ZUV2.DAT as a link, and the next Spill would then write
        // through it into "kept".
        std::filesystem::remove_all("../disk.files");
        fs::create_directory("../disk.files");
        const Bytes old = Contents(3'000, 0);
        const FileOnAFailingDisk file(old, c.link);
        // The checks use the file at the end of the link. file.Beside() will not do here, because
        // stat without -L describes the link itself in the linked cases.
        const fs::path behind = fs::canonical(file.Medium());
        const std::string beside = AllBesideTheBytes(behind);
        const std::set<std::string> names = NamesIn(".");
        disk.Fail(c.rules);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", Contents(3'000, 1)), IoResult::WriteFault);
        const std::string told = ::testing::internal::GetCapturedStderr();
        disk.Fail("");
        EXPECT_THAT(told, ::testing::HasSubstr(c.told));
        EXPECT_TRUE(SlurpBytes(behind) == old);
        EXPECT_EQ(AllBesideTheBytes(behind), beside);
        EXPECT_EQ(NamesIn("."), names);
    }
}

TEST_F(Files, ACauseThatIsNoRefusalFailsTheSaveAndIsToldAsItCame) {
    const FailingDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "only root may mount a disk through FUSE";
    const Within inside("disk");
    struct Case {
        std::string rules;
        IoResult result;
        std::string told;
    };
    // None of these errors may lead to a write in place, unlike the refusals in the next test. The
    // save has to stop and report the cause, with the old file untouched.
    const Case cases[] = {
        {"setxattr x ETIMEDOUT", IoResult::WriteFault, "Connection timed out"},
        {"setxattr x EAGAIN", IoResult::WriteFault, "Resource temporarily unavailable"},
        {"setxattr x EINTR", IoResult::WriteFault, "Interrupted system call"},
        {"setxattr x ENOMEM", IoResult::WriteFault, "Cannot allocate memory"},
        {"setxattr x EFBIG", IoResult::WriteFault, "File too large"},
        {"chown x ETIMEDOUT", IoResult::WriteFault, "Connection timed out"},
        // A drive that has gone is not ready, as the screens say.
        {"setxattr x ENOTCONN", IoResult::NotReady, "Transport endpoint is not connected"},
        {"chown x ENXIO", IoResult::NotReady, "No such device or address"},
        // Reading the file's own attributes fails first, and the temporary then has none.
        {"getxattr:ZUV2.DAT x", IoResult::WriteFault, "Input/output error"},
    };
    const Bytes old = Contents(3'000, 0);
    // One file serves all the cases, because each failed save must leave it exactly as it was for
    // the next.
    const FileOnAFailingDisk file(old);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        NameCauses("ZUV");
        disk.Fail(c.rules);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", Contents(3'000, 1)), c.result);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ZUV: ZUV2.DAT: " + c.told + "\n");
        disk.Fail("");
        EXPECT_TRUE(SlurpBytes(file.Medium()) == old) << "written in place";
        EXPECT_EQ(AllBesideTheBytes(file.Medium()), file.Beside());
        EXPECT_EQ(NamesIn("."), std::set<std::string>{"ZUV2.DAT"});
    }
}

TEST_F(Files, WhatATemporaryCannotBeGivenInFullHasTheFileWrittenInPlace) {
    const FailingDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "only root may mount a disk through FUSE";
    const Within inside("disk");
    // With these answers the temporary cannot carry the owner, the access list or the attributes,
    // so a replacement would lose them. Writing in place keeps them, and the save must succeed.
    const std::string cases[] = {
        "setxattr x EPERM",
        "setxattr x ENOSPC",
        "chown x EPERM",
        // The access list is still asked for by name, and then the other attributes cannot be
        // known.
        "listxattr x* EOPNOTSUPP",
        // As a passthrough that answers yes and keeps nothing.
        "setxattr y*",
    };
    const FileOnAFailingDisk file(Contents(3'000, 0));
    for (const std::string& rules : cases) {
        SCOPED_TRACE(rules);
        // The position in the array gives the number, 1 to 5, so no case can pass on the contents
        // that an earlier one or the first Spill left.
        const Bytes contents = Contents(3'000, static_cast<int>(&rules - cases) + 1);
        disk.Fail(rules);
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", contents), IoResult::Ok);
        disk.Fail("");
        EXPECT_TRUE(SlurpBytes(file.Medium()) == contents);
        EXPECT_EQ(AllBesideTheBytes(file.Medium()), file.Beside());
        EXPECT_EQ(NamesIn("."), std::set<std::string>{"ZUV2.DAT"});
    }
}

TEST_F(Files, OnANearlyFullCopyOnWriteDiskAFailedSaveLeavesTheOldBytesAndLength) {
    const Arranged disk(MountLoopDisk("mkfs.btrfs -q --mixed", 16), "umount disk");
    if (!disk.Done()) GTEST_SKIP() << "only root may mount a btrfs image, with btrfs-progs";
    // Must be declared after `disk`: it is destroyed first, and a disk that is still the working
    // directory of a process cannot be unmounted.
    const Within inside("disk");
    const Bytes old = Contents(1'000'000, 0);
    Spill("ZUV2.DAT", old);
    // Room for the growth of the file but not for a copy of its blocks, which every write takes.
    Spill("spare", std::string(458'752, 's'));
    // The order sets the free room: the spare is written out, the rest of the disk is filled, and
    // removing the spare frees about its size. The syncs make btrfs carry out each step on the
    // disk before the next.
    sync();
    TakeUpTheRoom();
    fs::remove("spare");
    sync();

    const Bytes longer = Contents(1'005'000, 1);
    // Either outcome is accepted, since the room left may or may not do. What must hold is that
    // the length and the bytes fit the result reported.
    const bool ok = ReplaceFile("ZUV2.DAT", longer) == IoResult::Ok;
    const Bytes now = SlurpBytes("ZUV2.DAT");
    EXPECT_EQ(now.size(), ok ? longer.size() : old.size());
    EXPECT_TRUE(now == (ok ? longer : old)) << (ok ? "not the new contents" : "torn");
    EXPECT_EQ(NamesIn("."), (std::set<std::string>{"ZUV2.DAT", "filler"}));
}

TEST_F(Files, OnACopyOnWriteDiskASaveInPlaceStartsOnlyWithRoomForAllOfIt) {
    const Arranged disk(MountLoopDisk("mkfs.btrfs -q --mixed", 16), "umount disk");
    if (!disk.Done()) GTEST_SKIP() << "only root may mount a btrfs image, with btrfs-progs";
    const Within inside("disk");
    constexpr std::size_t kSize = 4 << 20;
    Bytes old = Contents(kSize, 0);
    Spill("ZUV2.DAT", old);
    {
        SCOPED_TRACE("with room to spare");
        // The second name forces a write in place, and reading through "again" proves it, as a
        // replacement would leave the old bytes there. The scope removes the name before the disk
        // is filled.
        const Arranged linked("ln ZUV2.DAT again", "rm again");
        old = Contents(kSize, 1);
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", old), IoResult::Ok);
        EXPECT_TRUE(SlurpBytes("again") == old);
    }
    // About a megabyte free, where a save of the same length needs four.
    Spill("spare", std::string(1 << 20, 's'));
    sync();
    TakeUpTheRoom();
    fs::remove("spare");
    sync();

    struct Case {
        std::string what;
        std::string doing;
        std::string undoing;
    };
    // The first three keep a temporary from taking the file's place: a second name would be split
    // off, an append-only folder allows no renaming, and a mount point cannot be renamed over. In
    // the last, the temporary itself does not fit.
    const Case cases[] = {
        {"a file with a second name", "ln ZUV2.DAT again", "rm again"},
        {"an append-only folder", "chattr +a .", "chattr -a ."},
        {"a file that is a mount point of its own", "mount --bind ZUV2.DAT ZUV2.DAT",
         "umount ZUV2.DAT"},
        {"a disk without room for a second copy", "true", "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Arranged arranged(c.doing, c.undoing);
        ASSERT_TRUE(arranged.Done());
        // Taken after the arrangement, because the first case adds a name of its own.
        const std::set<std::string> names = NamesIn(".");
        // Needed in every pass: the cases expect the same message, and no save succeeds between
        // them to let it be told again.
        NameCauses("ZUV");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ReplaceFile("ZUV2.DAT", Contents(kSize, 2)), IoResult::WriteFault);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "ZUV: ZUV2.DAT: No space left on device\n");
        EXPECT_TRUE(SlurpBytes("ZUV2.DAT") == old) << "torn";
        EXPECT_EQ(NamesIn("."), names);
    }
}

TEST_F(Files, OnAFullDiskASaveOfTheSameLengthSucceeds) {
    const Arranged disk(MountLoopDisk("mkfs.xfs -q", 300), "umount disk");
    if (!disk.Done()) GTEST_SKIP() << "only root may mount an XFS image, with xfsprogs";
    const Within inside("disk");
    // Of more blocks than the few that a full XFS disk keeps back.
    constexpr std::size_t kSize = 400'000;
    Spill("ZUV2.DAT", Contents(kSize, 0));
    TakeUpTheRoom();
    // A temporary of this size finds no room, but the same length fits into the blocks that the
    // file already has, so it can be written in place.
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
    // TestPrinter leaves one NUL byte and PrintLine ends its text with CR LF: 6 + 1 + 4 + 2 = 13.
    // The length is given because the literal holds a NUL.
    EXPECT_EQ(Slurp("lpt1"), std::string("before\0line\r\n", 13));

    fs::remove("lpt1");
    // /dev/full can be opened, but each write to it fails as on a full disk, so opening alone must
    // not count as a working printer.
    fs::create_symlink("/dev/full", "LPT1");
    EXPECT_FALSE(TestPrinter());
}

TEST_F(Printer, RefusesWhenNobodyReadsItsFifo) {
    mkfifo("LPT1", 0600);
    EXPECT_FALSE(TestPrinter());

    // O_NONBLOCK lets the reading end open at once; without it, open would wait for a writer and
    // the test would hang.
    FileDescriptor reader(open("LPT1", O_RDONLY | O_NONBLOCK));
    EXPECT_TRUE(TestPrinter());
    // Assigning an empty descriptor closes the reader, while the FIFO itself stays under its name.
    reader = FileDescriptor();
    EXPECT_FALSE(PrintLine("the reader has gone"));

    reader = FileDescriptor(open("LPT1", O_RDONLY | O_NONBLOCK));
    OpenPrinter();
    // Two million bytes are far more than a pipe holds by default, and nothing reads them, so
    // Print has to give up instead of waiting for room.
    EXPECT_FALSE(Print(std::string(2'000'000, 'x'))) << "the reader is stuck";
}

}  // namespace
}  // namespace zuv::test
