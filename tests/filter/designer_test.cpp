/*
 * Runs the filter designer on a simulated machine and checks its questions, drawing, printout and
 * refusals. The fixture starts the program before each test body, which then types answers and
 * reads the screen, the bell count and the file LPT1 that stands for the printer. One example
 * design serves several tests, so its figures, such as 166.1 mm, come back as proof that the
 * program has recovered or started afresh.
 */
#include "filter/designer.h"

#include "platform/printer.h"
#include "tests/support/machine_test.h"

namespace zuv::filter {
namespace {

using ::testing::HasSubstr;

// The answers in the order of the questions: centre frequency, bandwidth and -40 dB point in MHz,
// then rod diameter and box depth in mm.
constexpr std::string_view kExample = "435\r8\r404\r12\r30\r";

class Designer : public test::MachineTest {
protected:
    Designer() {
        // The empty file must exist before anything is printed, since the designer reports a
        // missing LPT1 as a printer that is not turned on.
        test::Spill("LPT1", "");
        Start(RunDesigner);
    }

    static std::string OnPaper(std::string text) {
        // Searching on from two characters further skips the line end just put in. This relies on
        // kLineEnd being two characters long; a newline inside it would otherwise be found again
        // and again.
        for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
            text.replace(at, 1, kLineEnd);
        }
        return text;
    }
};

TEST_F(Designer, AsksItsFiveQuestions) {
    // The last answer has no Return, so the fifth question is still open and the drawing has not
    // yet replaced the questions.
    Press("435\r8\r404\r12\r3");
    EXPECT_THAT(Screen(),
                ::testing::StartsWith(
                    R"(FOUR POLE INTERDIGITAL FILTER DESIGN (BRELK)                     Version 1:02

Filter Design Centre Frequency (MHz) 435
Design Bandwidth      (-3dB in MHz))  8
Design Frequency  -40dB  Point (MHz) 404

Diameter of Rod (mm)     12
Depth of Filter Box (mm) 3
)"));
    EXPECT_TRUE(Shows(1, 1, "FOUR", Green));
    EXPECT_TRUE(Shows(1, 3, "Filter", Yellow));
    EXPECT_TRUE(Shows(38, 3, "435", LightRed));
    EXPECT_EQ(machine.display.text.cursor, CursorShape::Small);
}

TEST_F(Designer, DrawsThePlanWithItsDimensions) {
    Press(kExample);
    // The five widths along the bottom add up to 166.2 while the total reads 166.1, because each
    // figure is rounded by itself. The shape factor is the distance of the -40 dB point over the
    // bandwidth: (435 - 404) / 8 = 3.8750.
    EXPECT_EQ(Screen(), R"(FOUR POLE INTERDIGITAL FILTER DESIGN (BRELK)
           cf  435 MHz           -3dB  8 MHz           -40dB  404 MHz
          ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄
          ████████████████████████████████████████████████████████████
   ┌      ████                  ████                    ████      ████   ┐ ┐
   │      ████      ████        ████        ████        ████      ████ 18.3│
   │      ████      ████        ████        ████        ████──── Output  ┘ │
   │      ████      ████        ████        ████        ████      ████     │
   │      ████      ████        ████        ████        ████      ████     │
   │      ████      ████        ████        ████        ████      ████    Rod
172.4 mm  ████      ████        ████        ████        ████      ████   163.8
   │      ████      ████        ████        ████        ████      ████     │
   │      ████      ████        ████        ████        ████      ████     │
   │      ████      ████        ████        ████        ████      ████     │
   │   ┌ Input ─────████        ████        ████        ████      ████     │
   │ 18.3 ████      ████        ████        ████        ████      ████     ┘
   └   └  ████      ████                    ████                  ████
          ████████████████████████████████████████████████████████████
    Box   ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀    Rod
   Depth      └───┬───┴─────┬─────┴────┬─────┴──────┬─────┴────┬──┘     Diameter
  30.0 mm       21.0 mm   40.0 mm    44.2 mm      40.0 mm    21.0 mm     12.0 mm
              └────────────────────────┬──────────────────────────┘
Fractional Bandwidth = 0.0368       166.1 mm          Shape factor = 3.8750
                   Design is VALID for Parameters Given
Another Design [Any Key]          Print Design [P]         Exit to DOS [Escape]
)");
    EXPECT_TRUE(Shows(11, 5, "████", Yellow));
    EXPECT_TRUE(Shows(16, 15, "─────████", LightRed));
    EXPECT_TRUE(Shows(1, 11, "172.4 mm", LightCyan));
    EXPECT_TRUE(Shows(3, 21, "30.0 mm", Yellow));
    EXPECT_TRUE(Shows(20, 24, "Design", LightRed));
    EXPECT_TRUE(Shows(48, 25, "[P]", White));
    EXPECT_EQ(machine.display.text.cursor, CursorShape::Hidden);
}

TEST_F(Designer, PrintsAsOftenAsItIsAsked) {
    const std::string printout = OnPaper(R"(
-----------------------------------------------

Four Pole Interdigital Filter Design (BRELK)

Inside Box  to Resonator 1 = 21.0 mm
Resonator 1 to Resonator 2 = 40.0 mm
Resonator 2 to Resonator 3 = 44.2 mm
Resonator 3 to Resonator 4 = 40.0 mm
Resonator 4 to Inside Box  = 21.0 mm

Rod Length    = 163.8 mm
Rod Diameter  = 12.0 mm

Depth of Box               = 30.0 mm
Total Inside Width of Box  = 166.1 mm
Total Inside Length of Box = 172.4 mm
Input/Output Tap (50 ohms) = 18.3 mm

Fractional Bandwidth = 0.0368
Shape factor         = 3.8750

Design is VALID for Parameters Given

-----------------------------------------------
)");
    Press(kExample, "Pp");
    // Comparing the whole file shows that both cases of the letter print, that the second copy is
    // added after the first, and that nothing else reaches the paper.
    EXPECT_EQ(test::Slurp("LPT1"), printout + printout);
    EXPECT_TRUE(Shows("Another Design"));
}

TEST_F(Designer, SaysThatThePrinterRefusesAndPrintsOnceItIsThere) {
    std::filesystem::remove("LPT1");
    Press(kExample);
    const std::string design = Screen();
    // The message goes away by itself, so the key is only queued and one second let pass to catch
    // it. After settling, the drawing must be back exactly as it was.
    TypeAhead("P");
    Pass(1s);
    EXPECT_TRUE(Shows("Turn Printer On!!"));
    Settle();
    EXPECT_EQ(Screen(), design);

    test::Spill("LPT1", "");
    Press("P");
    EXPECT_THAT(test::Slurp("LPT1"), HasSubstr("163.8 mm"));
}

TEST_F(Designer, AnyOtherKeyStartsAnotherDesignAndEscEnds) {
    // Such a key arrives as a zero followed by its scan code. Taking the second half for a letter
    // would print, hence the check below that the paper is still empty.
    Press(kExample, DownArrow);  // whose scan code is the letter P
    EXPECT_EQ(Row(3), "Filter Design Centre Frequency (MHz)");
    EXPECT_EQ(test::Slurp("LPT1"), "");

    // 466 lies as far above the centre as 404 lies below it, 31 MHz, so the shape factor is again
    // 31 / 8.
    Press("435\r8\r466\r12\r30\r");
    EXPECT_TRUE(Shows(70, 23, "3.8750")) << "the -40 dB point may lie on either side";
    Press(EscapeKey);
    EXPECT_TRUE(front.Ended());
    EXPECT_EQ(Screen(), std::string(kRows, '\n'));
}

TEST_F(Designer, RingsAndAsksAgainOnTheSameRow) {
    // The limits hang on the answers before. With a centre of 50 and a bandwidth of 1, the -40 dB
    // point must lie outside 49 to 51, ends included. A rod of 30 is allowed, and the box must
    // then be deeper than 30. Row 6 is the blank line between the two groups.
    const struct {
        int row;
        std::vector<std::string> refused;
        std::string accepted;
    } steps[] = {
        {3, {"", "12a", "49.9"}, "50"}, {4, {"50", "0", "-1"}, "1"}, {5, {"49", "51"}, "48.9"},
        {7, {"30.1", "0", "-2"}, "30"}, {8, {"30"}, "30.1"},
    };
    int bells = 0;
    for (const auto& [row, refused, accepted] : steps) {
        const std::string question = Row(row);
        for (const std::string& answer : refused) {
            Press(answer, "\r");
            EXPECT_EQ(front.bells, ++bells) << answer;
            EXPECT_EQ(WhereY(), row) << answer;
            // The row must read as it did before the answer, so a refused entry is wiped out too.
            EXPECT_EQ(Row(row), question) << answer;
        }
        Press(accepted, "\r");
    }
    // Accepted answers must not have rung either, the last one included.
    EXPECT_EQ(front.bells, bells);
    // The length is a quarter of the wavelength: 300000 / (4 x 50) = 1500.0 mm.
    EXPECT_TRUE(Shows(1, 11, "1500.0 mm"));
}

TEST_F(Designer, ABandTooWideForAnyTapIsAskedAgainFromTheBandwidth) {
    // Each answer passes by itself: 434.99 is below the centre, and 1000 lies beyond 435 + 434.99.
    // The trouble shows only once all five are in, so the bell rings once and the later rows are
    // cleared. The centre frequency stays, which is why the next entry begins with the bandwidth.
    Press("435\r434.99\r1000\r12\r30\r");
    EXPECT_EQ(front.bells, 1);
    EXPECT_EQ(Row(4), "Design Bandwidth      (-3dB in MHz))");
    EXPECT_EQ(Row(8), "");
    Press("8\r404\r12\r30\r");
    EXPECT_TRUE(Shows(37, 23, "166.1 mm"));
}

TEST_F(Designer, TheTapKeepsItsProportionToTheRodOnEveryBand) {
    // The bandwidth is picked to give the example's ratio, 105.93 / 5760 = 8 / 435, so the tap
    // must be the same share of the rod: 1.4 / 12.4 and 18.3 / 163.8 are both about 0.11.
    Press("5760\r105.93\r5000\r12\r30\r");
    EXPECT_TRUE(Shows(74, 11, "12.4"));
    EXPECT_TRUE(Shows(6, 16, "1.4 "));
    EXPECT_TRUE(Shows(72, 6, "1.4 "));
}

TEST_F(Designer, ALongTapFigureOnALowBandLeavesTheRodLengthLineWhole) {
    const struct {
        std::string inputs;
        int x;
        std::string tap;
    } cases[] = {
        {"50\r1.5\r45\r12\r30\r", 71, "204.2"},
        {"70\r2\r60\r12\r30\r", 71, "142.3"},
        {"144\r3\r130\r12\r30\r", 72, "59.0"},
    };
    // A tap figure has to end in column 75, just short of the rod's line in column 76. Five
    // characters therefore start at 71 and four at 72.
    for (const auto& [inputs, x, tap] : cases) {
        Press(inputs);
        EXPECT_TRUE(Shows(x, 6, tap, LightCyan)) << inputs;
        std::string line;  // above the rod's name and length
        for (int y = 5; y <= 9; ++y) {
            line += Text(76, y, 1);
        }
        EXPECT_EQ(line, "┐││││") << inputs;
        Press(" ");
    }
}

TEST_F(Designer, JudgesByTheFractionalBandwidth) {
    // The fractional bandwidth shown is twice the bandwidth over the centre, as 2 x 8 / 435 =
    // 0.0368 in the drawing. The cases give 0.0077 for critical and 0.139 for not valid, while
    // 0.01 and 0.1 exactly must bring no verdict on either side.
    const struct {
        std::string band, on_screen, on_paper;
    } cases[] = {
        {"1296\r5\r", "Construction is VERY CRITICAL for Parameters Given",
         "Construction VERY CRITICAL for Parameters Given\n"},
        {"144\r10\r", "Design is NOT VALID for Parameters Given",
         "Design is NOT VALID for Parameters Given\n"},
        {"1000\r5\r", "", ""},
        {"1000\r50\r", "", ""},
    };
    for (const auto& [band, on_screen, on_paper] : cases) {
        // Emptying the paper keeps an earlier round's verdict from satisfying the search below.
        test::Spill("LPT1", "");
        Press(band, "100\r12\r30\rP");
        EXPECT_EQ(Row(24), on_screen.empty() ? "" : std::string(19, ' ') + on_screen) << band;
        // A missing verdict leaves its blank lines standing, so three line ends come before the
        // dashes in that case.
        EXPECT_THAT(test::Slurp("LPT1"), HasSubstr(OnPaper("\n\n" + on_paper + "\n-----"))) << band;
        Press(" ");
    }
}

}  // namespace
}  // namespace zuv::filter
