// The two editions of the planner, run in a terminal on the starter files.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "astro/setup/planner_setup.h"
#include "console/clock_line.h"
#include "planner/database/member.h"
#include "platform/random.h"
#include "tests/support/disks.h"
#include "tests/support/other_saves.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

using namespace planner;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

struct RealPlanner : ::testing::Test {
    RealPlanner() { CopyStarterFiles(); }

    ScratchDirectory directory;
};

/// On the bar a blank does nothing, so it is no matter if a title has left by itself.
void LeaveTitles(const TerminalProgram& program) {
    program.Type("  ");
    EXPECT_TRUE(program.Shows("General Setup"));
}

/// Esc, and a wait for the program to have read it: the next key must not pass for Alt and a key.
void LeaveBehind(const TerminalProgram& program, const std::string& text) {
    ASSERT_TRUE(program.Shows(text));
    program.Press("Escape");
    ASSERT_TRUE(Eventually([&] { return program.Screen().find(text) == std::string::npos; }));
}

/// From the menu bar; `errors` are the lines it is to have written to standard error.
void Quit(const TerminalProgram& program, const std::string& errors = "") {
    program.Press("Escape");
    ASSERT_TRUE(program.Shows("Are you sure"));
    program.Type("y");
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_EQ(program.Errors(), errors);
    EXPECT_TRUE(program.TerminalIsRestored());
}

/// Types the answers to a form, one after another.
void Answer(const TerminalProgram& program, std::initializer_list<std::string> answers) {
    for (const std::string& answer : answers) {
        program.Type(answer);
    }
}

void SetUpTwoStations(const TerminalProgram& program) {
    program.Type("gh");
    Answer(program, {"N0HOME\r", "1\r", "Munich\r", "480845n", "0113730e", "y"});
    Answer(program, {"c", "60\r", "p"});
    LeaveBehind(program, "11\" On");
    program.Type("da");
    Answer(program, {"n0dx\r", "Boston\r", "-5\r", "422130n", "0710335w"});
}

/// Of 1 June 1994, between the home station and the one added; it returns to the bar.
std::string PrintCommonWindow(const TerminalProgram& program) {
    Spill("LPT1", "");
    Answer(program, {"s", "n0dx\r"});
    LeaveBehind(program, "Home ... N0HOME      DX ... N0DX");
    program.Type("cc");
    program.Press("Home");
    Answer(program, {"01", "01", "06", "06", "0000", "94"});
    LeaveBehind(program, "Completed");
    LeaveBehind(program, "Common ZUV Windows");
    return Slurp("LPT1");
}

TEST_F(RealPlanner, WhatOneEditionSetsUpTheOtherFindsAgain) {
    for (const auto& [first, second] : {std::pair("ZUV", "ZUV87"), std::pair("ZUV87", "ZUV")}) {
        SCOPED_TRACE(first);
        CopyStarterFiles();
        const TerminalProgram setting_up(first);
        LeaveTitles(setting_up);
        SetUpTwoStations(setting_up);
        const std::string printout = PrintCommonWindow(setting_up);
        EXPECT_THAT(printout, AllOf(HasSubstr("N0HOME"), HasSubstr("Munich"), HasSubstr("N0DX"),
                                    HasSubstr("Boston"), HasSubstr("0700"), HasSubstr("0800")));
        setting_up.Type("gs");
        LeaveBehind(setting_up, "Save Set up");
        Quit(setting_up);

        const TerminalProgram next_day(second);
        LeaveTitles(next_day);
        next_day.Type("de");
        LeaveBehind(next_day, "421   N0DX        Boston");
        EXPECT_EQ(PrintCommonWindow(next_day), printout);
        Quit(next_day);
    }
}

TEST_F(RealPlanner, TheFirstRunShowsUtcWhateverTheHostsZone) {
    const TerminalProgram program("ZUV", "TZ=Australia/Adelaide");
    const auto shows_time_in = [&](auto... offsets) {
        const auto now = std::chrono::floor<Duration>(std::chrono::system_clock::now());
        const std::string screen = program.Screen();
        const auto minute = [&](auto offset) {
            return ClockText(ToDateTime(now + offset)).substr(0, sizeof "hhmm");
        };
        return ((screen.find(minute(offsets)) != std::string::npos) || ...);
    };
    LeaveTitles(program);
    program.Type("g");
    EXPECT_TRUE(Eventually([&] { return shows_time_in(0h); })) << program.Screen();
    program.Type("u");
    EXPECT_TRUE(Eventually([&] { return shows_time_in(9h + 30min, 10h + 30min); }))
        << program.Screen();
}

TEST_F(RealPlanner, AMissingOrFaultyFileEndsItWithStatusOneAndAMessage) {
    struct Case {
        std::string file;
        bool missing;
        std::string message;
    };
    const Case cases[] = {
        {"ZUV0.DAT", true, "File ZUV0.DAT not found on Disk !!"},
        {"ZUV0.DAT", false, "File ZUV0.DAT is Faulty !!"},
        {"ZUV1.DAT", true, "File ZUV1.DAT not found on Disk !!"},
        {"ZUV2.DAT", true, "Data File was Not Found !!"},
        {"ZUV2.DAT", false, "Data File is Faulty !"},
    };
    for (const Case& c : cases) {
        CopyStarterFiles();
        if (c.missing) {
            fs::remove(c.file);
        } else {
            fs::resize_file(c.file, 100);
        }
        const TerminalProgram program("ZUV");
        program.Type("  cm");
        EXPECT_EQ(program.ExitStatus(), 1);
        EXPECT_EQ(program.Errors(),
                  "ZUV: " + c.message + " (looked for in " + fs::current_path().string() + ")\n");
        EXPECT_TRUE(program.TerminalIsRestored());
    }
}

/// From the General Setup pull-down: the season toggled and the set-up saved.
constexpr const char* kSeasonSaved = "ls";
/// From the DX Locations pull-down: a station added and saved.
constexpr const char* kStationAdded = "aA\rB\r\r\r\r\rn\r\r\re";

/// Has the planner repeat `cycle` in a pull-down as often as its keyboard holds, and kills it
/// soon after it starts to save `file`.
void KillWhileSaving(const std::string& menu, const std::string& cycle, std::string_view file,
                     Random& random) {
    constexpr std::size_t kKeyboardHolds = 15;
    std::string keys = menu;
    while (keys.size() + cycle.size() <= kKeyboardHolds) {
        keys += cycle;
    }
    const fs::file_time_type long_ago = fs::last_write_time(file) - 1h;
    fs::last_write_time(file, long_ago);

    const TerminalProgram program("ZUV");
    LeaveTitles(program);
    const fs::path beside = "." + std::string(file) + "." + std::to_string(program.Pid()) + ".tmp";
    program.Signal(SIGSTOP);
    program.Type(keys);
    program.Signal(SIGCONT);
    // A save lasts a few milliseconds, which a poll at leisure would miss.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!fs::exists(beside) && fs::last_write_time(file) == long_ago) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "it never saved " << file;
    }
    std::this_thread::sleep_for(random.Below(2000) * 1us);
    program.Signal(SIGKILL);
    ASSERT_EQ(program.ExitStatus(), 128 + SIGKILL);
}

TEST_F(RealPlanner, AKillWhileSavingLeavesTheOldFileOrTheNewOne) {
    const Bytes winter = SlurpBytes(kSetupFile);
    filedata setup = DecodeSetup(winter);
    setup.T = Season::Summer;
    const Bytes summer = EncodeSetup(setup);

    const Bytes main_base = SlurpBytes(kDatabaseFile);
    std::vector<Member> members = DecodeMembers(main_base).value();
    members.push_back({"A", "B"});
    const Bytes one_more = EncodeMembers(members);

    Random random(1);
    for (int round = 0; round < 20; ++round) {
        CopyStarterFiles();
        KillWhileSaving("g", kSeasonSaved, kSetupFile, random);
        ASSERT_THAT(SlurpBytes(kSetupFile), AnyOf(winter, summer));
        KillWhileSaving("d", kStationAdded, kDatabaseFile, random);
        ASSERT_THAT(SlurpBytes(kDatabaseFile), AnyOf(main_base, one_more));
    }

    // A save takes away what killed saves of its own file left, so both files are saved once more.
    const TerminalProgram next("ZUV");
    LeaveTitles(next);
    next.Type("gs");
    LeaveBehind(next, "Save Set up");
    next.Type(std::string("d") + kStationAdded);
    LeaveBehind(next, "Add a New QTH");
    Quit(next);
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        left.insert(entry.path().filename());
    }
    std::set<std::string> starter;
    for (const fs::directory_entry& entry : fs::directory_iterator(ZUV_STARTER_DIR)) {
        starter.insert(entry.path().filename());
    }
    EXPECT_EQ(left, starter);
}

/// Starts the planner, saves the set-up with the other season and quits; `before` runs once the
/// program has started, given its process id.
void SaveTheOtherSeason(
    const std::string& environment = "", const std::function<void(pid_t)>& before = [](pid_t) {}) {
    const TerminalProgram program("ZUV", environment);
    LeaveTitles(program);
    before(program.Pid());
    program.Type(std::string("g") + kSeasonSaved);
    LeaveBehind(program, "Save Set up");
    Quit(program);
}

Season SavedSeason(const fs::path& setup) { return DecodeSetup(SlurpBytes(setup)).T; }

TEST_F(RealPlanner, ASaveTakesAwayWhatKilledSavesOfItsOwnFileLeftAndNothingElse) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the set-up file is a link" : "the set-up file is in the folder");
        CopyStarterFiles();
        const fs::path folder = linked ? "elsewhere" : ".";
        if (linked) {
            fs::create_directory(folder);
            fs::rename(kSetupFile, folder / kSetupFile);
            fs::create_symlink(folder / kSetupFile, kSetupFile);
        }
        const std::string gone = std::to_string(GonePid());
        const fs::path leftover = folder / (".ZUV0.DAT." + gone + ".tmp");
        Spill(leftover, "half");
        std::vector<fs::path> others;
        for (const fs::path& place : std::set<fs::path>{".", folder}) {
            for (const char* const name : {".notes.txt.", ".bashrc."}) {
                others.push_back(place / (name + gone + ".tmp"));
                Spill(others.back(), "not ours");
                // As root they are another user's, which a save may remove as easily as its own.
                if (geteuid() == 0) {
                    ASSERT_EQ(chown(others.back().c_str(), 65534, 65534), 0);
                }
            }
        }
        std::vector<fs::path> in_progress;
        std::list<LiveSave> live;
        SaveTheOtherSeason("", [&](pid_t planner) {
            // One names a process that has gone, as a save in another PID namespace may, and one
            // the planner's own number.
            for (const pid_t writer : {GonePid(), planner}) {
                in_progress.push_back(folder / (".ZUV0.DAT." + std::to_string(writer) + ".tmp"));
                live.emplace_back(in_progress.back());
            }
        });

        EXPECT_EQ(SavedSeason(kSetupFile), Season::Summer);
        EXPECT_FALSE(fs::exists(leftover)) << leftover;
        for (const fs::path& path : others) {
            EXPECT_EQ(Slurp(path), "not ours") << path;
        }
        for (const fs::path& path : in_progress) {
            EXPECT_EQ(Slurp(path), "half") << path;
        }
    }
}

constexpr uid_t kNobody = 65534;
constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";

std::string Octal(mode_t mode) {
    std::ostringstream text;
    text << std::oct << mode;
    return text.str();
}

TEST_F(RealPlanner, ASaveKeepsTheOwnerGroupAndModeOfTheFile) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the set-up file to another user";
    struct Case {
        std::string saver;  ///< a command that runs the planner as someone else, or nothing
        uid_t owner;
        gid_t group;
        mode_t mode;
    };
    const Case cases[] = {
        {"", kNobody, kNobody, 0640},
        {"", kNobody, kNobody, 02664},
        {"", kNobody, kNobody, 07755},
        // Someone who may write a file that is not theirs saves it in place, so it stays root's.
        {kAsNobody, 0, 0, 0666},
    };
    fs::permissions(".", fs::perms::all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saver + " " + Octal(c.mode));
        CopyStarterFiles();
        ASSERT_EQ(chown(std::string(kSetupFile).c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(std::string(kSetupFile).c_str(), c.mode), 0);
        SaveTheOtherSeason(c.saver);

        struct stat saved {};
        ASSERT_EQ(stat(std::string(kSetupFile).c_str(), &saved), 0);
        EXPECT_EQ(SavedSeason(kSetupFile), Season::Summer);
        EXPECT_EQ(saved.st_uid, c.owner);
        EXPECT_EQ(saved.st_gid, c.group);
        EXPECT_EQ(Octal(saved.st_mode & 07777), Octal(c.mode));
    }
}

/// The cases of a test that this machine cannot try, each with why, for the reason of its skip.
class SkippedCases {
public:
    void Add(const std::string& what, const std::string& why) {
        reason_ += (reason_.empty() ? "" : "; ") + what + ": " + why;
    }
    bool Any() const { return !reason_.empty(); }
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

TEST_F(RealPlanner, ASaveKeepsTheAccessListAttributesAndLinksOfTheFile) {
    struct Case {
        std::string what;
        std::string saver;    ///< as for the owner, group and mode
        std::string prepare;  ///< a command that gives the set-up file what the save must keep
        std::string look;     ///< a command whose output the save must not change
        std::string mount = "true";  ///< one that mounts the folder "disk", to be the station's
    };
    const Case cases[] = {
        {"an access list with a named user", "", "setfacl -m u:65534:rw ZUV0.DAT",
         "getfacl -n ZUV0.DAT"},
        {"an attribute", "", "setfattr -n user.station -v N0HOME ZUV0.DAT", "getfattr -d ZUV0.DAT"},
        {"a second name", "", "ln ZUV0.DAT again", "stat -c '%i %h' ZUV0.DAT again"},
        // Only root may set such an attribute, so the file is written where it stands.
        {"an attribute that the saver may not set", kAsNobody,
         "chown 65534:65534 ZUV0.DAT && setfattr -n security.zuv -v kept ZUV0.DAT",
         "getfattr -d -m - ZUV0.DAT; stat -c '%i %u' ZUV0.DAT"},
        {"a folder that the saver may not write", kAsNobody, "chmod 666 ZUV0.DAT && chmod 755 .",
         "stat -c '%i %u %a' ZUV0.DAT"},
        {"the flags that the owner may set", "", "chattr +dAS ZUV0.DAT", "lsattr ZUV0.DAT"},
        // Last, as the folder keeps its flag: a new file would have it, the saved one must not.
        {"no flag that the folder gives a new file", "", "chattr +d .", "lsattr ZUV0.DAT"},
        // As a folder is shared into a container: it says yes to a change of owner and does
        // nothing, so the file is written where it stands. What counts is the owner of the file
        // behind the mount, since the view through the mount may lag behind it.
        {"an owner that the folder ignores a change of", "", "chown 65534:65534 ../behind/ZUV0.DAT",
         "stat -c '%i %u %g' ../behind/ZUV0.DAT",
         "mkdir -p behind disk && bindfs --chown-ignore behind disk"},
        // It keeps the access list without naming it among the attributes. Without the list the
        // group's bits, which are its mask, would become the group's own.
        {"an access list that the folder does not name", "", "setfacl -m u:65534:rw,g::r ZUV0.DAT",
         "getfacl -n ZUV0.DAT; stat -c %a ZUV0.DAT",
         "truncate -s 8M ntfs.img && mkfs.ntfs -F -f -q ntfs.img >/dev/null && mkdir -p disk && "
         "ntfs-3g -o permissions,acl ntfs.img disk"},
    };
    SkippedCases skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.saver.empty() && geteuid() != 0) {
            skipped.Add(c.what, "only root may run the planner as another user");
            continue;
        }
        // A new file each time, which has nothing of the case before.
        fs::remove(kSetupFile);
        CopyStarterFiles();
        fs::permissions(".", fs::perms::all);
        const Arranged disk(c.mount, c.mount == "true" ? "true" : "umount disk");
        if (!disk.Done()) {
            skipped.Add(c.what, geteuid() != 0 ? "only root may mount the folder"
                                               : "this machine cannot mount the folder");
            continue;
        }
        std::optional<Within> station;
        if (c.mount != "true") {
            station.emplace("disk");
            for (const fs::directory_entry& entry : fs::directory_iterator(ZUV_STARTER_DIR)) {
                Spill(entry.path().filename(), Slurp(entry.path()));
            }
        }
        if (std::system(c.prepare.c_str()) != 0) {
            skipped.Add(c.what, "this folder cannot hold it");
            continue;
        }
        const std::string before = OutputOf(c.look);
        SaveTheOtherSeason(c.saver);
        EXPECT_EQ(SavedSeason(kSetupFile), Season::Summer);
        EXPECT_EQ(OutputOf(c.look), before);
    }
    if (skipped.Any()) {
        GTEST_SKIP() << skipped.Reason();
    }
}

/// A tmpfs gives out room in whole pages.
constexpr std::size_t kPage = 4096;

/// A small disk on a folder of the current directory, which is the current directory for as long
/// as the object lives.
class SmallDisk {
public:
    SmallDisk() : mount_(MountSmallDisk(), "umount disk") {
        if (mount_.Done()) inside_.emplace("disk");
    }

    bool Mounted() const { return mount_.Done(); }

    /// Takes up the files that are left.
    static void UseUpTheFiles() {
        for (int number = 0; std::ofstream("filler" + std::to_string(number)); ++number) {
        }
    }

private:
    Arranged mount_;
    std::optional<Within> inside_;
};

TEST_F(RealPlanner, ASaveHoldsWhereverTheFileItselfMayBeWritten) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may mount these folders and set their flags";
    struct Case {
        std::string what;
        std::string doing;  ///< a command that makes the folder so, from the scratch directory
        std::string undoing;
        fs::path folder;             ///< where the station's files are then
        std::function<void()> fill;  ///< what takes up the disk, if anything
    };
    const Case cases[] = {
        // It keeps no modes and refuses to set one, even the one a file has, or a length that a
        // file has already.
        {"a FAT volume through FUSE",
         "mkfs.vfat -C fat.img 1024 >/dev/null && mkdir disk && fusefat -o rw+ fat.img disk",
         "umount disk",
         "disk",
         {}},
        // As a container is given a file of the host: it may be written but not renamed over.
        {"a file that is a mount point of its own",
         "mkdir host && cp ZUV0.DAT host && mount --bind host/ZUV0.DAT ZUV0.DAT",
         "umount ZUV0.DAT",
         ".",
         {}},
        {"an append-only folder", "chattr +a .", "chattr -a .", ".", {}},
        {"a full disk", MountSmallDisk(), "umount disk", "disk", TakeUpTheRoom},
        {"a disk that holds no file more", MountSmallDisk(",nr_inodes=16"), "umount disk", "disk",
         SmallDisk::UseUpTheFiles},
    };
    SkippedCases skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyStarterFiles();
        const Arranged folder(c.doing, c.undoing);
        if (!folder.Done()) {
            skipped.Add(c.what, "this machine cannot make one");
            continue;
        }
        const Within station(c.folder);
        // Byte by byte, since a copy that sets modes fails where the folder keeps none.
        for (const fs::directory_entry& entry : fs::directory_iterator(ZUV_STARTER_DIR)) {
            if (c.folder != ".") Spill(entry.path().filename(), Slurp(entry.path()));
        }
        if (c.fill) c.fill();
        const std::set<std::string> names = NamesIn(".");
        SaveTheOtherSeason();
        EXPECT_EQ(SavedSeason(kSetupFile), Season::Summer);
        EXPECT_EQ(NamesIn("."), names);
    }
    if (skipped.Any()) {
        GTEST_SKIP() << skipped.Reason();
    }
}

TEST_F(RealPlanner, AFullDiskLeavesTheOldFileByteForByteAndSaysWhy) {
    struct Case {
        std::string what;
        std::string saver;
        std::string prepare;
    };
    const Case cases[] = {
        {"replaced", "", "true"},
        {"in place, as another's file", kAsNobody, "chmod 666 ZUV2.DAT"},
        {"in place, in a folder that the saver may not write", kAsNobody,
         "chmod 666 ZUV2.DAT && chmod 755 ."},
        {"in place, as a file with two names", "", "ln ZUV2.DAT again"},
    };
    fs::permissions(".", fs::perms::all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallDisk disk;
        if (!disk.Mounted()) GTEST_SKIP() << "only root may mount a small disk to fill";
        CopyStarterFiles();
        // A database that ends just short of a page needs another for one station more.
        std::vector<Member> members = DecodeMembers(SlurpBytes(kDatabaseFile)).value();
        members.resize(kPage / kMemberSize - 1);
        Spill(kDatabaseFile, EncodeMembers(members));
        ASSERT_EQ(std::system(c.prepare.c_str()), 0);
        const Bytes before = SlurpBytes(kDatabaseFile);
        TakeUpTheRoom();

        const TerminalProgram program("ZUV", c.saver);
        LeaveTitles(program);
        program.Type(std::string("d") + kStationAdded);
        EXPECT_TRUE(program.Shows("Data Base was not Saved"));
        LeaveBehind(program, "Add a New QTH");
        Quit(program, "ZUV: ZUV2.DAT: No space left on device\n");
        EXPECT_EQ(SlurpBytes(kDatabaseFile), before);
    }
}

TEST_F(RealPlanner, SavesInPlaceOfOneFileTakeTurns) {
    // A file with two names is written in place, and a save elsewhere holds its turn for long.
    fs::create_hard_link(kDatabaseFile, "again");
    const Bytes before = SlurpBytes(kDatabaseFile);
    std::vector<Member> members = DecodeMembers(before).value();
    members.push_back({"A", "B"});
    std::optional<SaveInPlace> other(std::in_place, kDatabaseFile);

    const TerminalProgram program("ZUV");
    LeaveTitles(program);
    program.Type(std::string("d") + kStationAdded);
    EXPECT_TRUE(program.Shows("Drive is Not Ready"));
    EXPECT_EQ(SlurpBytes(kDatabaseFile), before);
    // The save is tried again once the box goes, and then it has its turn.
    other.reset();
    EXPECT_TRUE(Eventually(
        [&] { return program.Screen().find("Drive is Not Ready") == std::string::npos; }));
    LeaveBehind(program, "Add a New QTH");
    Quit(program, "ZUV: ZUV2.DAT: another program is saving it\n");
    EXPECT_EQ(SlurpBytes("again"), EncodeMembers(members));
}

}  // namespace
}  // namespace zuv::test
