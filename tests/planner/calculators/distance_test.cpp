/*
 * Runs the distance screen between a home station and a DX station, typing locators or coordinates
 * and reading back position, distance and bearing. The screen works on the fixture's home and dx,
 * so the tests can see what it leaves behind: typed positions stay on the screen, though they may
 * end the selection. Each call of Open starts the screen afresh from those two.
 */
#include "planner/calculators/distance.h"

#include "tests/support/machine_test.h"

namespace zuv::planner {
namespace {

const Station kMunich{"N0CALL", "Munich", 1, {48, 8, 45, 'N', 11, 37, 30, 'E'}};
const Station kNewYork{"W2", "New York", -5, {40, 42, 51, 'N', 74, 0, 21, 'W'}};

class DistanceCalculator : public test::MachineTest {
protected:
    void Open() {
        Start([this] { Distance(home, dx); });
    }

    static std::string DxRow() { return Text(16, 23, 46); }
    // Joins the eight columns of the distance to the five of the bearing, so the expected texts
    // carry the padding of both: "6508.3  " and "297.4".
    static std::string Path() { return Text(45, 12, 8) + Text(45, 13, 5); }

    Station home = kMunich;
    DxStation dx;
};

TEST_F(DistanceCalculator, OpensOnTheSelectedStation) {
    dx.Select(kNewYork);
    Open();
    EXPECT_EQ(Screen(), R"(              ╔═══════════════════════════════════════════════╗
              ║                  HOME STATION                 ║
              ║         Call Sign ... N0CALL                  ║
              ║         Location  ... Munich                  ║
              ╠══════════════════╦═══════════════════╦════════╣
              ║     Latitude     ║      Longitude    ║  Grid  ║
              ╠════╤════╤════╤═══╬═════╤════╤════╤═══╬════════╣
              ║ 48 │ 8  │ 45 │ N ║ 11  │ 37 │ 30 │ E ║ JN58td ║
              ╚════╧════╧════╧═══╩═════╧════╧════╧═══╩════════╝
                                       ▲
                         ╔══════════════════════════╗
                         ║ Distance in Kms  6508.3  ║
                         ║ Direct Bearing   297.4   ║
                         ╚══════════════════════════╝
                                       ▼
              ╔═══════════════════════════════════════════════╗
              ║                   DX STATION                  ║
              ║         Call Sign ... W2                      ║
              ║         Location  ... New York                ║
              ╠══════════════════╦═══════════════════╦════════╣
              ║     Latitude     ║      Longitude    ║  Grid  ║
              ╠════╤════╤════╤═══╬═════╤════╤════╤═══╬════════╣
              ║ 40 │ 42 │ 51 │ N ║  74 │  0 │ 21 │ W ║ FN20xr ║
              ╚════╧════╧════╧═══╩═════╧════╧════╧═══╩════════╝
    [Esc] to Exit            [Return] to Enter Data        ←→ to Select
)");
    EXPECT_TRUE(Shows(34, 2, "HOME STATION", LightRed));
    EXPECT_TRUE(Shows(56, 8, "JN58td", Yellow));
    EXPECT_TRUE(Shows(45, 12, "6508.3", LightCyan));
    EXPECT_TRUE(Shows(39, 19, "New York", Yellow));
    EXPECT_EQ(machine.display.text.cursor, CursorShape::Big);
    // The cursor waits on the DX locator, in the column where it begins.
    EXPECT_EQ(WhereX(), 56);
}

TEST_F(DistanceCalculator, NothingTypedHereReachesTheDxStation) {
    Open();
    EXPECT_TRUE(Shows(39, 19, "Not Selected"));
    EXPECT_EQ(DxRow(), " xx │ xx │ xx │ x ║ xxx │ xx │ xx │ x ║ xxxxxx");
    EXPECT_EQ(Path(), "xxxxx.x xxx.x");
    Press("\rQF22\r", EscapeKey);
    EXPECT_TRUE(front.Ended());
    EXPECT_EQ(dx.station, std::nullopt);
    EXPECT_FALSE(dx.DXSelected);

    dx.Select(kNewYork);
    Open();
    // This types 1 S over the coordinates, with Return keeping the minutes, seconds and other
    // fields. The position no longer belongs to New York, so the call sign goes and the name turns
    // into "Test Data".
    Press(LeftArrow, "\r1\r\r\rS\r\r\rE");
    EXPECT_TRUE(Shows(39, 18, "  "));
    EXPECT_TRUE(Shows(39, 19, "Test Data", LightCyan));
    Press(EscapeKey);
    EXPECT_EQ(dx.station, kNewYork);
    // The station itself is kept, but it no longer counts as selected, so the next opening shows
    // none.
    EXPECT_FALSE(dx.DXSelected);
    EXPECT_EQ(machine.display.text.cursor, CursorShape::Hidden);

    Open();
    EXPECT_TRUE(Shows(39, 19, "Not Selected"));
}

TEST_F(DistanceCalculator, ALocatorGivesTheCentreOfItsSquare) {
    // A short locator is filled up with 55 and ll. JN58 becomes JN58ll: 10 degrees and 11 x 5 +
    // 2.5 = 57.5 minutes east, 48 degrees and 11 x 2.5 + 1.25 = 28.75 minutes north. JS00AA, with
    // S past the last field letter R, and the unfinished JN5 and J are turned down without a bell.
    const std::pair<std::string, std::string> cases[] = {
        {"JN58\r", " 48 │ 28 │ 45 │ N ║  10 │ 57 │ 30 │ E ║ JN58ll"},
        {"AA00AA", " 89 │ 58 │ 45 │ S ║ 179 │ 57 │ 30 │ W ║ AA00aa"},
        {"JJ00AA", "  0 │  1 │ 15 │ N ║   0 │  2 │ 30 │ E ║ JJ00aa"},
        {"JS00AAJN5\rJ\r\rJN\r", " 45 │ 28 │ 45 │ N ║  10 │ 57 │ 30 │ E ║ JN55ll"},
        {"JN\b58T", " 48 │ 28 │ 45 │ N ║  10 │ 57 │ 30 │ E ║ JN58ll"},
        {"jn58td", " 48 │  8 │ 45 │ N ║  11 │ 37 │ 30 │ E ║ JN58td"},
    };
    Open();
    for (const auto& [typed, row] : cases) {
        Press("\r", typed);
        EXPECT_EQ(DxRow(), row);
    }
    EXPECT_EQ(front.bells, 0);
    // The last locator's centre is exactly the home position, and a distance of zero has no
    // direction.
    EXPECT_EQ(Path(), "  0.0     ---") << "the home station's own square";
    EXPECT_EQ(WhereX(), 17);
}

TEST_F(DistanceCalculator, TypedCoordinatesGiveDistanceAndBearing) {
    // An empty number counts as 0, and two digits (three for the longitude) end a field without
    // Return. One degree measures 111.3 km along the equator but 110.6 northwards, as on a
    // flattened Earth. At 29 seconds, 0.9 km, no bearing is given; at 32 there is one. A path a
    // hair west of north rounds up to 360.0, not to 0.0.
    const struct {
        Coordinates home;
        std::string typed, path;
    } cases[] = {
        {{}, "0000\rN001\r\r\r", "111.3   90.0 "},
        {{}, "1\r\r\rn\r\r\r\r", "110.6   0.0  "},
        {{}, "\r\r\r\r1\r\r\rw", "111.3   270.0"},
        {{60, 0, 0, 'N', 10, 0, 0, 'E'}, "60\r\rN20\r\r\rE", "557.5   85.7 "},
        {{33, 52, 0, 'S', 151, 12, 0, 'E'}, "5130\rN0\r7\r\rW", "16988.4 319.0"},
        {{}, "\r\r29N\r\r\r\r", "  0.9     ---"},
        {{}, "\r\r32N\r\r\r\r", "  1.0   0.0  "},
        {{}, "80\r\rN\r\r30W", "8885.2  360.0"},
    };
    for (const auto& [position, typed, path] : cases) {
        home.position = position;
        Open();
        Press(RightArrow, "\r", typed);
        EXPECT_EQ(Path(), path);
    }
}

TEST_F(DistanceCalculator, RefusedEntriesRingAndEnterOrEscKeepsAValue) {
    dx.Select(kNewYork);
    Open();
    // Each wrong value rings as soon as its field is full, and the Return or Escape after it keeps
    // the old one. That makes nine bells: 90, 60, 60, E and Del for the latitude, then 180, 60, 60
    // and N for the longitude.
    Press(LeftArrow, "\r", "90\r", "60", EscapeKey, "60\r", "E", DelKey);
    EXPECT_TRUE(Shows(32, 23, "?"));
    Press("\r", "180\r", "60\r", "60\r", "N\r");
    EXPECT_EQ(front.bells, 9);
    EXPECT_EQ(Path(), "6508.3  297.4");
}

TEST_F(DistanceCalculator, ATypedFractionOfADegreeCountsAsTheWholeDegreeShown) {
    home.position = {};
    Open();
    Press(RightArrow, "\r", ".6\r\rN\r\r\r\r");
    EXPECT_EQ(Text(17, 23, 2), " 1");
    // Calculating with the 0.6 as typed would give about 66 km.
    EXPECT_EQ(Path(), "110.6   0.0  ");
}

}  // namespace
}  // namespace zuv::planner
