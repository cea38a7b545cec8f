/*
 * Checks how the planner reads, changes and saves its setup record, down to the byte. The records
 * are made so that a field read from the wrong place gives a wrong number, and most checks encode
 * a setup again and compare the bytes. File tests put a file in place with Spill, let HOMEDATA
 * read it or HomeSave write it, and look at the result or at the message on the screen.
 */
#include "astro/setup/planner_setup.h"

#include <algorithm>
#include <numeric>

#include "astro/setup/labels.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using namespace planner;
using PlannerSetup = MachineTest;

/// A record in which every byte is its own offset, but for the lengths of the two texts.
Bytes NumberedRecord() {
    Bytes record(kSetupSize);
    std::iota(record.begin(), record.end(), 0);
    // These two bytes are lengths and cannot be their own offsets. A 0 here would make the text
    // empty, and its bytes would come back as zeros; a 16 at offset 16 would claim more than the
    // eight characters that fit before offset 25.
    record[0] = kQthLength;
    record[16] = kCallLength;
    return record;
}

TEST_F(PlannerSetup, HasEveryFieldAtItsOffsetAndKeepsValuesWithoutAName) {
    const filedata setup = DecodeSetup(NumberedRecord());
    const Coordinates& at = setup.home.position;
    const Equipment& a = setup.station_a;
    const Equipment& b = setup.station_b;
    // Fourteen numbers of six bytes each follow from here. They fill offsets 29 to 112, which is
    // why the next field, LAD, is expected at 113.
    int offset = 29;
    for (const Real field :
         {setup.home.GMT, a.Tx_Feed, a.Rx_NF, a.Rx_Feed, a.Ant_Gain, b.Tx_Feed, b.Rx_NF, b.Rx_Feed,
          b.Ant_Gain, a.Tx_Output, b.Tx_Output, a.Rx_BW, b.Rx_BW, setup.BW}) {
        // The first byte of an encoded number is its offset in the record, so two fields that
        // changed places would be caught.
        EXPECT_EQ(Encode(field)[0], offset);
        offset += 6;
    }
    // In a field of two bytes the low one comes first, so it equals the offset of the field.
    // Enumerations are read the same way, though such numbers have no name among their values.
    const auto low = [](auto field) { return static_cast<int>(field) & 0xFF; };
    EXPECT_THAT((std::vector{low(at.LAS), low(at.LOS), low(setup.ComputerTime), low(at.LAD),
                             low(at.LAM), low(at.LOD), low(at.LOM), low(at.Lase), low(at.Lose)}),
                ::testing::ElementsAre(25, 26, 28, 113, 115, 117, 119, 121, 123));
    EXPECT_THAT((std::vector{low(setup.page.TopMargin), low(setup.page.BottomMargin),
                             low(setup.page.PageLength), low(setup.DT), low(setup.PP), low(setup.T),
                             low(setup.B), low(setup.AntennaeMount), low(setup.schedule.Period),
                             low(setup.schedule.Tx), low(setup.schedule.SoundKey)}),
                ::testing::ElementsAre(125, 127, 129, 137, 139, 141, 143, 145, 147, 149, 153));
    // The round trip also covers the bytes that no check above has looked at.
    EXPECT_EQ(EncodeSetup(setup), NumberedRecord());
}

// The file holds a record of zeros, the numbered record and ten more bytes. The ten are no
// complete record and must be passed over, and the length of 200 must be cut to what the text can
// hold.
TEST_F(PlannerSetup, IsTheLastCompleteRecordWithItsTextsCut) {
    Bytes file(kSetupSize);
    const Bytes second = NumberedRecord();
    file.insert(file.end(), second.begin(), second.end());
    file[kSetupSize + 16] = 200;
    file.resize(file.size() + 10);
    Spill(kSetupFile, file);
    EXPECT_EQ(EncodeSetup(HOMEDATA()), EncodeSetup(DecodeSetup(second)));
}

// TIME and BAND are derived from T and B. When a later read brings a number without a name, they
// keep what the earlier read gave them, while the number itself stays in the setup.
TEST_F(PlannerSetup, AReadKeepsTheSeasonAndTheBandWhileTheFileNamesNeither) {
    filedata stored{.T = Season::Summer, .B = Band::MHz144};
    Spill(kSetupFile, EncodeSetup(stored));
    filedata setup = HOMEDATA();
    EXPECT_EQ(setup.TIME, "Summer");
    EXPECT_EQ(setup.BAND, -144e6);

    for (const auto& [T, B] : {std::pair{2, 0}, std::pair{-1, 10}}) {
        stored.T = static_cast<Season>(T);
        stored.B = static_cast<Band>(B);
        Spill(kSetupFile, EncodeSetup(stored));
        HOMEDATA(setup);
        EXPECT_EQ(setup.TIME, "Summer") << T;
        EXPECT_EQ(setup.BAND, -144e6) << B;
        EXPECT_EQ(EncodeSetup(setup), EncodeSetup(stored)) << "the stray numbers are kept";
    }
    EXPECT_EQ(SeasonLabel(setup.TIME), "Local Winter/Summer Time   Summer");
    // T is -1 here, from the last pass of the loop, and the change takes it to Winter.
    Time_Change(setup);
    EXPECT_EQ(setup.T, Season::Winter);
    EXPECT_EQ(setup.TIME, "Winter");

    const filedata started = HOMEDATA();
    EXPECT_EQ(started.TIME, "") << "nothing is known of the season before the file is read";
    EXPECT_EQ(started.BAND, 0);
}

TEST_F(PlannerSetup, TheClockToggleNamesTheSeasonOnTheWayBackToLocalTime) {
    struct Case {
        int T;
        std::string_view TIME;
    };
    // The number 2 names no season and is taken as Winter on the way to local time.
    for (const auto& [T, TIME] : {Case{0, "Winter"}, Case{1, "Summer"}, Case{2, "Winter"}}) {
        filedata setup{.ComputerTime = ClockMode::Utc, .T = static_cast<Season>(T)};
        setup.TIME = "";
        ComputerChange(setup);
        EXPECT_EQ(setup.ComputerTime, ClockMode::Local);
        EXPECT_EQ(setup.TIME, TIME) << T;
        setup.TIME = "";
        ComputerChange(setup);
        EXPECT_EQ(setup.ComputerTime, ClockMode::Utc);
        EXPECT_EQ(setup.TIME, "") << "the season is named only on the way to local time";
    }
    filedata stray{.ComputerTime = static_cast<ClockMode>('X'), .T = Season::Summer};
    ComputerChange(stray);
    EXPECT_EQ(stray.ComputerTime, static_cast<ClockMode>('X'));
    EXPECT_EQ(stray.TIME, "Winter");
}

TEST_F(PlannerSetup, EndsTheProgramWhenMissingOrFaulty) {
    // Load leaves the passing of time to the test, so the message can be seen before the program
    // ends. It stands for three seconds: at 2999 ms the program still runs, and at 3001 ms it has
    // failed with the same text.
    front.Load([] { HOMEDATA(); });
    Pass(2999ms);
    EXPECT_EQ(Row(1), "File ZUV0.DAT not found on Disk !!");
    EXPECT_FALSE(front.Ended());
    Pass(2ms);
    EXPECT_EQ(front.failure, "File ZUV0.DAT not found on Disk !!");

    // One byte less than a record means that there is no complete record to read.
    Spill(kSetupFile, Bytes(kSetupSize - 1));
    Start([] { HOMEDATA(); });
    EXPECT_EQ(front.failure, "File ZUV0.DAT is Faulty !!");
}

TEST_F(PlannerSetup, SaysSoWhenItCannotBeSaved) {
    Spill(kSetupFile, "old");
    // A file that is read-only makes the save fail. The message goes away again, the program does
    // not end, and the old contents must be untouched.
    std::filesystem::permissions(kSetupFile, std::filesystem::perms::owner_read);
    front.Load([] { HomeSave(filedata{}); });
    Pass(1s);
    EXPECT_TRUE(Shows("File ZUV0.DAT could not be Saved !!"));
    Settle();
    EXPECT_FALSE(Shows("File"));
    EXPECT_EQ(Slurp(kSetupFile), "old");
}

// With a length of 3 the first text uses bytes 1 to 3, so 4 to 15 are written as zeros. With a
// length of 2 the second uses 17 and 18, and 19 to 24 become zeros.
TEST_F(PlannerSetup, WritesZerosBehindItsTextsWhateverWasThereWhenItWasRead) {
    Bytes record = NumberedRecord();
    record[0] = 3;
    record[16] = 2;
    Bytes saved = record;
    std::fill(saved.begin() + 4, saved.begin() + 16, 0);
    std::fill(saved.begin() + 19, saved.begin() + 25, 0);
    EXPECT_EQ(EncodeSetup(DecodeSetup(record)), saved);
}

}  // namespace
}  // namespace zuv::test
