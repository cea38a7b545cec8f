/*
 * Runs the saving, loading, listing and erasing of plots, the Morse trace and the printer dump on
 * a simulated machine and judges them by pixels, tones and files. The fixture holds one
 * GraphState: Plot gives it a fresh screen with a known line, while Save and Load start a routine
 * and type its answers. Those answers form one string in the order of the prompts. For a load this
 * is n or y to the kinds offered, then the name, then y or n for laying the plot over the present
 * one.
 */
#include "tracker/graph/plot_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/graphics/image.h"
#include "tests/support/machine_test.h"
#include "tests/support/picture.h"
#include "tracker/graph/scales.h"
#include "tracker/graph/screen_dump.h"
#include "tracker/graph/status_line.h"
#include "tracker/graph/trace.h"

namespace zuv::tracker {
namespace {

using namespace test;
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The plot with its axes. It stops at column 579 because the list of files starts at 580 and must
// not count as a change.
constexpr Rect kPlotWithAxes{0, 0, 579, 279};
constexpr HeardTone kRefusal{400, 100ms};

class PlotFiles : public MachineTest {
protected:
    /// A fresh screen with a line across it.
    void Plot(const GraphState& state, int y, Colour colour) {
        // The state goes in first because the axes depend on it, and the line last so that nothing
        // drawn earlier covers it. Tests find the line again by its left end, at column 71 and row
        // y.
        graph = state;
        ClearArea(kWholeScreen);
        TargetScreen(graph);
        DrawLine({71, y}, {569, y + 40}, colour);
    }

    void Save(std::string_view keys) {
        Start([this] { SaveFile(graph); });
        Press(keys);
    }

    void Load(std::string_view keys) {
        Start([this] { LoadFile(graph); });
        Press(keys);
    }

    static ::testing::AssertionResult Status(std::string_view text, Colour colour) {
        return Pictures(kStatusCentre, Anchor::Centre, text, colour);
    }

    GraphicsMode graphics;
    GraphState graph;
};

TEST_F(PlotFiles, EveryKindComesBackPixelForPixelWithItsAxes) {
    using enum PlotKind;
    // The count of n before the y picks the kind: none for a receiver plot, four for an echo. Both
    // receiver cases use one file name, and the state is replaced before loading, so the time span
    // must come back from the file.
    const struct {
        GraphState state;
        std::string_view file;
        std::string questions;
        std::string_view label_at_120;
        std::string_view title;
    } cases[] = {
        {{Scale::Level, Receiver, PatternSpan::Wide, TimeSpan::Long},
         "AB1.REC",
         "y",
         "5",
         "RECEIVER SCAN SECONDS"},
        {{Scale::Level, Receiver, PatternSpan::Wide, TimeSpan::Short},
         "AB1.REC",
         "y",
         "1",
         "RECEIVER SCAN SECONDS"},
        {{Scale::Scan, Scan}, "AB1.SCN", "ny"},
        {{Scale::Pattern, AzimuthMinus, PatternSpan::Narrow},
         "AB1.AZM",
         "nny",
         "-4°",
         "OFF-SET FROM TARGET"},
        {{Scale::Pattern, ElevationPlus, PatternSpan::Wide},
         "AB1.ELV",
         "nnny",
         "-20°",
         "OFF-SET FROM TARGET"},
        {{Scale::Level, Echo, PatternSpan::Wide, TimeSpan::Echo},
         "AB1.ECO",
         "nnnny",
         "2.2",
         "ECHO DELAY IN SECONDS"},
    };
    for (const auto& [state, file, questions, label, title] : cases) {
        SCOPED_TRACE(file);
        Plot(state, 100, LightGreen);
        Save("a-b.1\r");
        // The file fills whole blocks of 128 bytes and has at least one byte to spare: 1000 bytes
        // would take 7 + 1 blocks, or 1024, and an exact multiple still gains a block.
        EXPECT_EQ(fs::file_size(file), (ImageSize(kPlotArea) / 128 + 1) * 128);
        // Loading writes the file name into the plot, so the expected picture gets the same name
        // in the same place before it is captured.
        ClearArea({80, 10, 80 + TextWidth(file), 20});
        DrawText({81, 11}, Anchor::TopLeft, file, Cyan);
        const SavedImage expected = GetImage(kPlotArea);

        // Another scale, span and line stand on the screen before the load, so nothing that
        // matches afterwards can be left over from the saved plot.
        Plot({Scale::Pattern, None, PatternSpan::Medium}, 30, Yellow);
        Load(questions + "ab1\rn");
        EXPECT_TRUE(GetImage(kPlotArea) == expected);
        EXPECT_EQ(graph.ScreenSelect, state.ScreenSelect);
        EXPECT_EQ(graph.DSP, state.ScreenSelect != Scale::Pattern);
        EXPECT_FALSE(graph.GainCalculation);
        EXPECT_TRUE(Status("MANUAL TRACK", LightCyan));
        if (title.empty()) {
            EXPECT_TRUE(Pictures({35, 188}, Anchor::Top, "Rx In", LightCyan));
            EXPECT_THAT(PixelsOf(Cyan, {0, 251, 580, 280}), IsEmpty());
        } else {
            EXPECT_TRUE(Pictures({120, 260}, Anchor::Top, label, Cyan));
            EXPECT_TRUE(Pictures({315, 276}, Anchor::Centre, title, LightRed));
        }
    }
}

TEST_F(PlotFiles, AnOverlayKeepsAPlotOnTheSameScaleOnly) {
    Plot({Scale::Pattern, PlotKind::AzimuthPlus, PatternSpan::Narrow}, 100, LightGreen);
    // The eighth letter completes a name, so no Enter follows; one here would be taken as a
    // further key.
    Save("EIGHTLET");
    Plot({Scale::Pattern, PlotKind::ElevationPlus}, 30, LightMagenta);
    Load("nnyEIGHTLETy");
    EXPECT_EQ(GetPixel({71, 100}), LightGreen);
    EXPECT_EQ(GetPixel({71, 30}), LightMagenta);
    EXPECT_TRUE(graph.GainCalculation);

    Plot({Scale::Level, PlotKind::Echo}, 30, LightMagenta);
    // The y asks for an overlay again, but an echo plot has a time scale and the file an angular
    // one. The old line must go, and the span becomes that of the file.
    Load("nnyEIGHTLETy");
    EXPECT_THAT(PixelsOf(LightMagenta), IsEmpty());
    EXPECT_EQ(graph.DegSelect, PatternSpan::Narrow);
}

TEST_F(PlotFiles, ASaveThatFailsSaysSo) {
    fs::create_directory("TAKEN.ECO");
    // In turn: no kind of plot to save, a name of two letters, a name abandoned with Esc, and a
    // name already held by a directory.
    const std::pair<PlotKind, std::string_view> cases[] = {{PlotKind::None, ""},
                                                           {PlotKind::Echo, "AB\r"},
                                                           {PlotKind::Echo, "ABC\x1B"},
                                                           {PlotKind::Echo, "TAKEN\r"}};
    for (const auto& [kind, keys] : cases) {
        graph.GraphAzEl = kind;
        front.Load([this] { SaveFile(graph); });
        TypeAhead(keys);
        // The notice must still stand after 900 ms and be gone after 1100 ms, which pins its
        // length to about a second.
        Pass(900ms);
        EXPECT_TRUE(Status("Error..NIL Saved !", LightRed)) << keys;
        Pass(200ms);
        EXPECT_TRUE(Status("MANUAL TRACK", LightCyan));
        EXPECT_THAT(FindFiles("*"), IsEmpty());
    }
}

TEST_F(PlotFiles, AMissingShortOrMalformedFileChangesNothing) {
    Bytes good = EncodeImage(GetImage(kPlotArea));
    Spill("SHORT.AZM", Bytes(good.begin(), good.end() - 1));
    Spill("EMPTY.AZM", "");
    Spill("SIZE.AZM", EncodeImage(GetImage(kWholeScreen)));
    // One flipped bit in the first byte spoils the header while the length stays right; SIZE.AZM
    // is the opposite case, a well-formed image of other dimensions.
    good[0] ^= 1;
    Spill("ALIEN.AZM", good);
    Plot({Scale::Level, PlotKind::Echo}, 100, LightGreen);
    const SavedImage before = GetImage(kPlotWithAxes);

    Load("nny");
    // A refusal sounds one tone and returns to the name prompt, so a single load can try the five
    // names in turn. The one-letter name after the loop ends it.
    for (const std::string_view name : {"NONE", "SHORT", "EMPTY", "SIZE", "ALIEN"}) {
        front.tones.clear();
        Press(name, "\rn");
        EXPECT_THAT(front.tones, ElementsAre(kRefusal)) << name;
        EXPECT_TRUE(Status("Az File Name ?", LightGreen));
    }
    Press("X\r");
    EXPECT_TRUE(front.Ended());
    EXPECT_TRUE(GetImage(kPlotWithAxes) == before);
    EXPECT_EQ(graph.GraphAzEl, PlotKind::Echo);
    EXPECT_TRUE(graph.GainCalculation);
}

TEST_F(PlotFiles, TheListKeepsToItsColumnAndErasingAsksFirst) {
    Spill("ab.scn", "");
    Spill("MOON.ECO", "");
    for (int i = 0; i < 40; ++i) {
        Spill("WWWWWW" + std::to_string(i) + ".ELV", "");
    }
    Start(EraseFile);
    EXPECT_TRUE(Pictures({580, 10}, Anchor::TopLeft, "MOON.ECO", LightCyan, kSmallFont));
    EXPECT_TRUE(Pictures({580, 20}, Anchor::TopLeft, "AB.SCN", LightBlue, kSmallFont));
    // Names stand 10 rows apart from row 10, so row 270 takes the 27th. Two other files come
    // first, which leaves room for 25 of the 40.
    EXPECT_EQ(BoundsOf(LightMagenta).y2 / 10, 27) << "the last line of the column";
    // Two letters are enough here, and Esc closes the name as Enter does. The question still
    // stands between that and the erasing.
    Press("nyAB\x1B");
    EXPECT_TRUE(Status("Delete AB.SCN Y/N ?", LightBlue));
    Press("n");
    EXPECT_TRUE(fs::exists("ab.scn"));
    EXPECT_THAT(PixelsOf(LightMagenta), IsEmpty());

    // The first round erases the file and the second finds none, so exactly one refusal is heard
    // over both.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Start(EraseFile);
        Press("nyAB\ry");
        EXPECT_FALSE(fs::exists("ab.scn"));
    }
    EXPECT_THAT(front.tones, ElementsAre(kRefusal));
}

class Trace : public PlotFiles {
protected:
    /// Noise 20 rows high, with a dot 50 high and a dash 90 high.
    Trace() {
        graph.DSP = true;
        for (int x = 100; x < 400; ++x) {
            const int level = x >= 150 && x < 160 ? 50 : x >= 200 && x < 230 ? 90 : 20;
            PutPixel({x, 250 - level}, LightGreen);
        }
        // A stray pixel high above the noise in the first column. The file must still give row 230
        // there, the lower of the two.
        PutPixel({100, 5}, LightGreen);
        Start([this] { ProcessTrace(graph, 0.5); });
    }

    static constexpr Duration kColumn = 9ms;
};

TEST_F(Trace, IsSquaredAtTheThresholdAndPlayedAsMorse) {
    // An entry is a column and a row, two bytes each with the low byte first: column 399 is 143 +
    // 1 * 256, stored as 143, 1.
    const Bytes file = SlurpBytes(kTraceFile);
    ASSERT_EQ(file.size(), 300 * 4);
    EXPECT_THAT(std::span(file).first(4), ElementsAre(100, 0, 230, 0));
    EXPECT_THAT(std::span(file).last(4), ElementsAre(399 - 256, 1, 230, 0));
    EXPECT_TRUE(Pictures({70, 280}, Anchor::Left, "Set Level  50", Yellow));

    // A mark is a column longer than its signal: the rising edge stands in the column before it.
    Press(F2, F1, UpArrow, F2);
    EXPECT_THAT(front.tones,
                ElementsAre(HeardTone{800, 11 * kColumn}, HeardTone{800, 31 * kColumn}));
    EXPECT_EQ(front.tones.at(1).start - front.tones.at(0).start, 50 * kColumn);
    EXPECT_THAT(PixelsOf(Yellow, kPlotArea), IsEmpty());

    front.tones.clear();
    // The dot peaks at row 200, exactly at level 50. One step up puts the threshold at row 199, so
    // the dot falls away and only the dash sounds.
    Press(F7, UpArrow, F1, F2);
    EXPECT_THAT(front.tones, ElementsAre(HeardTone{800, 31 * kColumn}));

    Press(EscapeKey);
    EXPECT_FALSE(fs::exists(kTraceFile));
    EXPECT_FALSE(graph.DSP);
    EXPECT_EQ(graph.ThresholdRow, 199);
}

TEST_F(Trace, TheThresholdStaysInsideTheFrameAndLeavesNoMark) {
    for (const auto& [key, row] : {std::pair{DownArrow, 249}, {UpArrow, 1}}) {
        // More presses than the frame has rows, so both limits are reached and pressed against.
        for (int i = 0; i < 260; ++i) {
            TypeAhead(key);
        }
        Settle();
        EXPECT_EQ(BoundsOf(Yellow, kPlotArea), (Rect{71, row, 569, row}));
    }
}

using ScreenDump = PlotFiles;

TEST_F(ScreenDump, IsRightByteForByte) {
    Spill("LPT1", "");
    PutPixel({0, 0}, Blue);
    PutPixel({3, 9}, White);
    PutPixel({3, 14}, DarkGrey);
    PutPixel({580, 279}, Red);
    PutPixel({581, 0}, White);
    PutPixel({0, 280}, White);
    PrintError();

    Bytes expected{0, 27, 51, 24, 10, 13};
    for (int band = 0; band < 35; ++band) {
        // A band is eight rows with the top one in the high bit. Rows 9 and 14 are the second and
        // seventh of band 1, giving 0x40 + 0x02 = 0x42. The pixels at column 581 and row 280 lie
        // just outside and must not appear.
        Bytes dots(581);
        if (band == 0) dots[0] = 0x80;
        if (band == 1) dots[3] = 0x42;
        if (band == 34) dots[580] = 0x01;
        // The last two bytes give the number of columns, low byte first: 69 + 2 * 256 = 581.
        expected.insert(expected.end(), {27, 42, 4, 69, 2});
        expected.insert(expected.end(), dots.begin(), dots.end());
        expected.insert(expected.end(), {10, 13});
    }
    expected.insert(expected.end(), {13, 13, 10, 13, 10});
    EXPECT_EQ(SlurpBytes("LPT1"), expected);
}

TEST_F(ScreenDump, APrinterThatIsAbsentOrStopsGetsTheNotice) {
    const auto notice = [] {
        return Pictures({250, 286}, Anchor::Left, "Turn Printer On!!", Yellow);
    };
    front.Load(PrintError);
    Pass(500ms);
    EXPECT_TRUE(notice());
    Pass(600ms);
    EXPECT_THAT(PixelsOf(Yellow), IsEmpty());

    // A pipe that nobody empties takes the first page of the dump and no more.
    ASSERT_EQ(mkfifo("LPT1", 0600), 0);
    // The reading end is opened first and kept open, since a pipe without a reader would fail at
    // once instead of filling up. The dump is over 20000 bytes, far more than the 4096 the pipe
    // holds.
    const FileDescriptor reader(open("LPT1", O_RDONLY | O_NONBLOCK));
    ASSERT_GT(fcntl(reader.Get(), F_SETPIPE_SZ, 4096), 0);
    front.Load(PrintError);
    Pass(10500ms);
    EXPECT_TRUE(notice());
}

}  // namespace
}  // namespace zuv::tracker
