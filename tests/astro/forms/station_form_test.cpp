/*
 * Drives the station form by keystrokes and compares the screen, the bells, the way the form ended
 * and the station it leaves behind. Open hands the form a fresh copy of kBefore, and the form
 * edits that copy in place. A test can therefore read finished fields from station while the form
 * is still waiting for its last answer.
 */
#include "astro/forms/station_form.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

const Station kBefore{"HOME", "Old Town", -10.5, {48, 8, 45, 'N', 9, 37, 30, 'W'}};

class StationFormTest : public MachineTest {
protected:
    void Open() {
        // Both members are set again because one test opens the form several times, and an old
        // ending would hide a form that had not ended.
        station = kBefore;
        ending.reset();
        Start([this] { ending = EditStation(station, kHomeFormTitle, Refusal::Bell); });
    }

    Station station;
    std::optional<FormEnding> ending;
};

TEST_F(StationFormTest, EnterInEveryFieldChangesNothing) {
    Open();
    EXPECT_TRUE(Shows(31, 8, " Edit Home Data", Green));
    EXPECT_TRUE(Shows(18, 10, "│ Call Sign   HOME     UTC Zone -10.5     │"));
    EXPECT_TRUE(Shows(18, 11, "│ Location    Old Town                    │"));
    EXPECT_TRUE(Shows(18, 12, "│ Latitude     48 deg 08 min 45 sec N N/S │"));
    EXPECT_TRUE(Shows(18, 13, "│ Longitude   009 deg 37 min 30 sec W E/W │"));
    EXPECT_TRUE(Shows(18, 15, "│      Complete each entry with a CR      │"));
    const std::string fields = Text(1, 10, 4 * kColumns);

    // The form has eleven fields: three for the names and the zone, then four each for latitude
    // and longitude. After eleven Enters it asks whether to save, and n, Enter and F1 must leave
    // that question open.
    Press(std::string(11, kEnter), "n\r", F1);
    EXPECT_EQ(Text(1, 10, 4 * kColumns), fields);
    EXPECT_TRUE(Shows(18, 15, "│  [Escape] Menu      [Y] Save Home Data  │"));
    EXPECT_EQ(ending, std::nullopt);
    Press("y");
    EXPECT_EQ(ending, FormEnding::Save);
    EXPECT_EQ(station, kBefore);
}

TEST_F(StationFormTest, TakesNewValuesAndRefusesImpossibleOnes) {
    Open();
    // A field that is full ends without Enter: the name at its 15th character, 59 at two digits
    // and 179 at three. Shorter values such as 7 and 1 need the Enter.
    Press("Nx\bew", F1, "\r", "23.6", "5\r", "A name too long");
    Press("90", "7\r", "60", "59", "1\r", "x", "s");
    Press("180", "179", "2\r", "03", "n", "e");
    // The six refusals are 23.6, 90, 60, x, 180 and n, each followed by a value that is taken.
    EXPECT_EQ(front.bells, 6);
    EXPECT_TRUE(Shows(18, 10, "│ Call Sign   New      UTC Zone 5.0       │"));
    EXPECT_TRUE(Shows(18, 11, "│ Location    A name too long             │"));
    EXPECT_TRUE(Shows(18, 12, "│ Latitude     07 deg 59 min 01 sec S N/S │"));
    EXPECT_TRUE(Shows(18, 13, "│ Longitude   179 deg 02 min 03 sec E E/W │"));
    EXPECT_EQ(station, (Station{"New", "A name too long", 5, {7, 59, 1, 'S', 179, 2, 3, 'E'}}));
}

// Esc in a text drops what was typed there and ends the form, so NE leaves HOME and Cit leaves Old
// Town. In the third case Esc keeps the zone at -10.5 and the minutes at 8, while 10 degrees and
// 30 seconds are taken; the last Esc, at the N/S letter, ends the form.
TEST_F(StationFormTest, EscKeepsTheFieldsBeforeTheOneInProgress) {
    const Coordinates& place = kBefore.position;
    const std::pair<std::string, Station> cases[] = {
        {"NE", kBefore},
        {"NEW\r2\rCit", {"NEW", "Old Town", 2, place}},
        // In a number Esc only keeps that number.
        {"\r3\x1B\r"
         "10\x1B"
         "30",
         {"HOME", "Old Town", -10.5, {10, 8, 30, 'N', 9, 37, 30, 'W'}}},
        {"\r\r\r\r\r\rS"
         "100\r05",
         {"HOME", "Old Town", -10.5, {48, 8, 45, 'S', 100, 37, 5, 'W'}}},
    };
    for (const auto& [keys, expected] : cases) {
        Open();
        Press(keys, EscapeKey);
        EXPECT_EQ(ending, FormEnding::Escape) << keys;
        EXPECT_EQ(station, expected) << keys;
    }
}

}  // namespace
}  // namespace zuv::test
