/*
 * Works the add, change and delete items of the DX Locations menu by keys and compares the
 * database file, read back and decoded, with a vector that the tests alter by hand. The fixture
 * stores 430 numbered records before the program starts; those after 420 are the user's own, the
 * earlier ones need an access code to be changed. The last tests make writing fail, by file
 * permissions or by a size limit, and check that neither the file nor the records in the running
 * program have changed.
 */
#include "planner/database/editing.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "tests/planner/planner_test.h"

namespace zuv::test {
namespace {

using namespace planner;
namespace fs = std::filesystem;

/// While one lives, no file grows beyond a few records.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Just the soft limit drops, since an ordinary process could not raise a lowered hard
        // limit again. A record takes 46 bytes, so 1000 bytes hold 21, while 430 records and the
        // count record need 19826.
        const rlimit small{1000, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The limit goes back first, so the signal is ignored for as long as the small limit
        // holds.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    // As a member initializer this runs before the constructor's body lowers the limit. With the
    // signal ignored, an oversized write fails with an error; by default the signal would end the
    // test process.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

class StationEditing : public PlannerTest {
protected:
    StationEditing() {
        Store(members);
        StartAtBar();
        Press("d");
    }

    static ::testing::AssertionResult Asks(std::string_view text) { return Shows(26, 24, text); }

    static void WriteProtect(bool on) {
        // The permissions are replaced as a whole, and the owner's right to read stays so that the
        // file can still be compared.
        fs::permissions(kDatabaseFile,
                        fs::perms::owner_read | (on ? fs::perms::none : fs::perms::owner_write));
    }

    std::vector<Member> members = Numbered(430);
};

TEST_F(StationEditing, TheFormsOpenOnThePageOfTheLastOfTheUsersStations) {
    // Seven pages of 60 hold records 1 to 420 and two pages of 40 the rest, so 421 to 460 are on
    // page 8 and 461 to 500 on page 9. Without stations of the user's own it is page 1.
    const std::pair<int, std::string> cases[] = {{0, "1"},   {420, "1"}, {421, "8"},
                                                 {460, "8"}, {461, "9"}, {500, "9"}};
    for (const auto& [count, page] : cases) {
        Store(Numbered(count));
        Press("e");
        EXPECT_TRUE(Shows(70, 1, " Page " + page)) << count;
        // PgDn leaves the list on another page, so the next round shows that the form chooses its
        // page itself.
        Press(PgDn, EscapeKey);
    }
}

TEST_F(StationEditing, AnAdditionAsksForEachFieldAndLeavesTheDxStationAlone) {
    const std::pair<std::string, std::string> dialogue[] = {
        {"New Prefix . ", "n0nx\bew\r"},   {"New QTH . ", "Fifteen Letters\r"},
        {"New GMT Zone ", "23.6-9.5"},     {"New Latitude Deg .. ", "9089"},
        {"New Latitude Min .. ", "6059"},  {"New Latitude Sec .. ", "7\r"},
        {"New Latitude [N/S] . ", "\res"}, {"New Longitude Deg .. ", "180179"},
        {"New Longitude Min . ", "\r"},    {"New Longitude Sec . ", "09"},
        {"New Longitude [E/W] . ", "w"},
    };
    Press("s5\r", "a");
    for (const auto& [prompt, keys] : dialogue) {
        EXPECT_TRUE(Asks(prompt));
        Press(keys);
    }
    // The bells are for 23.6, 90, 60 and 180 as numbers out of range, and for Enter and "e" where
    // N or S is asked. Enter alone gave 0 for the longitude minutes.
    EXPECT_EQ(front.bells, 6);
    members.push_back({"N0NEW", "Fifteen Letters", -9.5, {89, 59, 7, 'S', 179, 0, 9, 'W'}});
    EXPECT_EQ(StoredMembers(), members);
    EXPECT_TRUE(ShowsStations("N0CALL", "C5"));
}

TEST_F(StationEditing, ALocatorIsAddedAndBecomesTheDxStation) {
    Press("a", F3, "qf22\r");
    // The four characters are completed with LL, and the position is the middle of that square:
    // eastward 140 + 4 degrees and 55 + 2.5 minutes make 144° 57' 30".
    members.push_back({"QF22LL", "Grid Square", 0, {37, 31, 15, 'S', 144, 57, 30, 'E'}});
    EXPECT_EQ(StoredMembers(), members);
    EXPECT_TRUE(ShowsStations("N0CALL", "QF22LL"));
}

TEST_F(StationEditing, AnAbandonedAdditionOrAFullDatabaseChangesNothing) {
    Press("s5\r");
    Press("a", "n0", EscapeKey, "a", "n0new\r", "Some", EscapeKey, "a", F3, "qf", EscapeKey);
    EXPECT_EQ(StoredMembers(), members);
    EXPECT_TRUE(ShowsStations("N0CALL", "C5"));

    // The file is replaced under the running program, which has to notice the new count.
    Store(Numbered(MaxMembers));
    ExpectMessage("a", 26, 24, "Data Base Full", 1500ms);
    EXPECT_EQ(StoredMembers(), Numbered(MaxMembers));
}

TEST_F(StationEditing, AChangeOffersEachFieldAndWritesItAtOnce) {
    // Record 425 offers 425 % 90 = 65 degrees and 425 % 12 = 5.0 hours. Any of "n", Enter, F5 and
    // a blank keeps a value, as does Esc in the middle of an entry.
    const std::pair<std::string, std::string> dialogue[] = {
        {"Prefix    ... C425", "yn0new\r"}, {"QTH ... Place 425", "n"},
        {"GMT Zone  .. 5.0", "Y5.5\r"},     {"Latitude in Deg ... 65", "\r"},
        {"Latitude in Min ... 2", "y30"},   {"Latitude in Sec ... 3", BytesOf(F5)},
        {"Latitude [N/S] ..... S", "yn"},   {"Longitude in Deg ... 65", "y1\x1B"},
        {"Longitude in Min .. 5", " "},     {"Longitude in Sec .. 6", "y45"},
    };
    Press("e425\r");
    for (const auto& [offer, keys] : dialogue) {
        EXPECT_TRUE(Asks(offer + " "));
        EXPECT_TRUE(Shows(51, 24, "Change [Y]", LightGreen));
        Press(keys);
    }
    EXPECT_TRUE(Asks("Longitude [E/W] .... W"));
    members[424] = {"N0NEW", "Place 425", 5.5, {65, 30, 3, 'N', 65, 5, 45, 'W'}};
    // The last question is still open here, so the earlier changes were written without waiting
    // for the end of the form.
    EXPECT_EQ(StoredMembers(), members);

    Press(EscapeKey, "e426\r", "ny", "Half", EscapeKey, "e426\r", F5);
    EXPECT_TRUE(ShowsStations("N0CALL", "..Nil"));
    EXPECT_EQ(StoredMembers(), members);
}

TEST_F(StationEditing, EnterAloneGivesTheFieldOfTheStationLastSelected) {
    // Enter in an opened field copies from station 17: first its QTH, then its latitude degrees,
    // 17 % 90 = 17.
    Press("s17\r", "e425\r", "n", "y\r", "n", "y\r", EscapeKey);
    members[424].QTH = "Place 17";
    members[424].position.LAD = 17;
    EXPECT_EQ(StoredMembers(), members);
}

TEST_F(StationEditing, TheMainBaseIsChangedOnlyAfterTheAccessCodeAndNeverDeleted) {
    constexpr std::string_view kNoEdit = " You can not Edit Data Base.";
    ExpectMessage("e420\r", 26, 24, kNoEdit, 2s);
    ExpectMessage("e431\r", 26, 24, "431 Not found in Data Base.", 2s);

    // The access code is typed at the prompt for a record number, and holds for the entries that
    // follow.
    Press("e", Whole(kAccessCode), "\r");
    for (const std::string number : {"0", "-1", "c12", ""}) {
        ExpectMessage("e" + number + "\r", 26, 24, kNoEdit, 2s);
    }
    for (const std::string number : {"1", "256", "420"}) {
        ExpectMessage("d" + number + "\r", 26, 24, " You can not Delete Main Data Base.", 2s);
    }
    Press("e1\r", "yfirst\r", EscapeKey);
    members[0].CALL = "FIRST";
    EXPECT_EQ(StoredMembers(), members);
}

TEST_F(StationEditing, ADeletionMovesTheLaterRecordsDown) {
    Press("d425\r");
    // None of these deletes: Esc and F4 leave the prompt, and neither 0 nor a call is taken for a
    // record.
    Press("d426", EscapeKey, "d426", F4, "d0\r", "dc426\r");
    ExpectMessage("d430\r", 26, 24, "430 Not found in Data Base.", 2s);
    members.erase(members.begin() + 424);
    EXPECT_EQ(StoredMembers(), members);

    Press(EscapeKey, "cr", F4, "425\r");
    EXPECT_TRUE(Shows(3, 9, "C426")) << "the real-time display does not read the file again";
}

TEST_F(StationEditing, AProtectedDiskIsTriedUntilItYields) {
    WriteProtect(true);
    // The "x" neither closes the box nor answers the next question, which is still asked once the
    // disk yields.
    Press("e425\r", "yn0new\r", "x");
    Pass(7s);
    EXPECT_TRUE(Shows(25, 19, "║  Disk is Write Protected ! ║", Yellow));
    WriteProtect(false);
    Pass(2s);
    EXPECT_FALSE(Shows("Protected"));
    EXPECT_TRUE(Asks("QTH ... Place 425"));
    members[424].CALL = "N0NEW";
    EXPECT_EQ(StoredMembers(), members);
}

TEST_F(StationEditing, AFailedWriteIsSaidAndChangesNeitherFileNorMemory) {
    // A deletion, a change and an addition; the last leaves its fields empty but for the two
    // letters, which must be given.
    for (const std::string action : {"d425\r", "e425\ryn0new\r", "a\r\r\r\r\r\rn\r\r\re"}) {
        WriteProtect(true);
        Press(action);
        EXPECT_TRUE(Shows("Disk is Write Protected !"));
        Press(EscapeKey);
        WriteProtect(false);
        {
            // The inner block ends the limit before the file is compared and the program goes on.
            const FullDisk full;
            ExpectMessage(action, 28, 19, "Data Base was not Saved !", 2s);
        }
        EXPECT_EQ(StoredMembers(), members);

        // 431 must be missing from memory too: had the failed addition stayed there, it would be
        // selected and the prompt closed before 425 is typed.
        Press(EscapeKey, "cr", F4, "431\r", "425\r");
        EXPECT_TRUE(Shows(3, 9, "C425"));
        Press(EscapeKey, EscapeKey, "d");
    }
}

}  // namespace
}  // namespace zuv::test
