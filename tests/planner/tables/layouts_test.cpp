// What each of the four tables shows and prints.

#include "planner/tables/texts.h"
#include "tests/planner/tables/table_test.h"

namespace zuv::test {
namespace {

using namespace planner;

// A picture of the screen holds text alone, so the colours of one row are checked beside it, and
// the paper through PrintedEvery.
class TableLayouts : public TableTest {
protected:
    /// The printout of 1 June 1994 on A4, from below the top margin to the last row.
    Lines PrintedEvery(int minutes, Table table) {
        // This leaves the printer on and the interval changed in setup, so the tests below call it
        // after their screen checks.
        UseA4();
        setup.DT = minutes;
        Tabulate(table);
        Lines lines = Printed();
        // The unused foot of the page is printed as lines of one blank. The loop stops at the last
        // line that differs, so the paper must hold at least one row of text.
        while (lines.back() == " ") {
            lines.pop_back();
        }
        return {lines.begin() + 1, lines.end()};
    }

    /// The cells of a row from column x up to the frame's right side, as their colours' numbers.
    static std::string Colours(int x, int y) {
        std::string colours;
        // The row is turned back from UTF-8 before it is measured, since a frame character takes
        // three bytes there but one cell on the screen.
        for (; x <= Length(FromUtf8(MachineTest::Row(y))); ++x) {
            const int colour = static_cast<int>(ColoursAt(x, y).Foreground());
            // One hexadecimal digit stands for each cell: 2 is green, A light green, C light red
            // and E yellow. A blank cell stays blank, as its foreground colour cannot be seen.
            colours += Text(x, y, 1) == " " ? ' ' : "0123456789ABCDEF"[colour];
        }
        return colours;
    }
};

TEST_F(TableLayouts, Moon) {
    // At 60 minutes the Moon is up for the twelve rows 0000 to 1100, which leaves four of the
    // sixteen body lines empty, so the table completes without a pause.
    setup.DT = 60;
    Tabulate(Home_Moon_Calc);
    // The raw string begins with the line break after its bracket, so Screen() gets one in front
    // to match.
    EXPECT_EQ('\n' + Screen(), R"(
    ╔═══════════════════════════════════════════════════════════════════╗
    ║ MOON LOCATION Winter Time   XX1XX   Hometown            45:30:0 N ║
    ║ UTC Wednesday  1/ 6/1994  432 MHz   Beam Width 10.0°   10:15:0 E  ║
    ╠════╤═════╤══════╤═════ Moon ═╤══════╤════╤═════╤═════╦════ Sun ═══╣
    ║ UTC│Local│  AZ  │ EL  │ DEC  │ GHA  │T°K │HM-HM│  dB ║  AZ  │  EL ║
    ╠════╪═════╪══════╪═════╪══════╪══════╪════╪═════╪═════╬══════╪═════╣
    ║0000│ 0100│100.79│ 4.37│ -3.71│271.17│  65│  812│-1.43║      │     ║
    ║0100│ 0200│111.59│14.32│ -3.53│285.73│  65│  737│-1.44║      │     ║
    ║0200│ 0300│123.59│23.55│ -3.35│300.29│  65│  604│-1.45║      │     ║
    ║0300│ 0400│137.47│31.52│ -3.17│314.85│  65│  423│-1.46║      │     ║
    ║0400│ 0500│153.76│37.51│ -2.99│329.40│  65│  205│-1.46║ 61.29│ 3.11║
    ║0500│ 0600│172.28│40.71│ -2.81│343.96│  65│  -34│-1.47║ 71.43│12.73║
    ║0600│ 0700│191.69│40.54│ -2.63│358.52│  65│ -282│-1.48║ 81.36│22.94║
    ║0700│ 0800│210.04│37.03│ -2.45│ 13.08│  65│ -519│-1.48║ 91.74│33.42║
    ║0800│ 0900│226.12│30.84│ -2.27│ 27.64│  65│ -731│-1.49║103.58│43.83║
    ║0900│ 1000│239.86│22.78│ -2.09│ 42.21│  65│ -903│-1.50║118.63│53.64║
    ║1000│ 1100│251.84│13.56│ -1.91│ 56.77│  65│-1025│-1.51║139.91│61.81║
    ║1100│ 1200│262.76│ 3.72│ -1.73│ 71.33│  65│-1088│-1.51║170.37│66.31║
    ║    │     │      │     │      │      │    │     │     ║      │     ║
    ║    │     │      │     │      │      │    │     │     ║      │     ║
    ║    │     │      │     │      │      │    │     │     ║      │     ║
    ║    │     │      │     │      │      │    │     │     ║      │     ║
    ╚════╧═════╧══════╧═════╧══════╧══════╧════╧═════╧═════╩══════╧═════╝
    Completed ...     [Esc] Return to Menu    [+ -] Add or Subtract a Day

)");
    EXPECT_EQ(Colours(5, 11),
              "2AAAA2 EEEE2AAAAAA2AAAAA2 AAAAA2AAAAAA2  CC2  AAA2AAAAA2 CCCCC2 CCCC2");
    // Steps of 240 minutes leave 0000, 0400 and 0800, with the same figures as on the screen; by
    // 1200 the Moon is down. Where the Sun is down the line ends with the bar and one blank, which
    // the comparison includes.
    EXPECT_EQ(PrintedEvery(240, Home_Moon_Calc),
              Lines({"======================================================================",
                     "MOON LOCATION    Winter Time   Location XX1XX     Hometown",
                     "UTC Wednesday  1/ 6/1994       Beam Width 10.0°  45:30:0 N   10:15:0 E",
                     "=============== Moon ======================================== Sun ====",
                     "  UTC Local   AZ     EL   DEC    GHA     TK HM-HM   dB  |  AZ    EL ",
                     "======================================================================",
                     " 0000  0100 100.79  4.37  -3.71 271.17   65   812 -1.43 | ",
                     " 0400  0500 153.76 37.51  -2.99 329.40   65   205 -1.46 |  61.29  3.11",
                     " 0800  0900 226.12 30.84  -2.27  27.64   65  -731 -1.49 | 103.58 43.83"}));
}

TEST_F(TableLayouts, CommonWindow) {
    // Rows need the Moon above the horizon at both stations. At home it is already up at 0000, but
    // the first row is 0530, when it stands at 4.7 degrees at the DX station; the last is 1100,
    // because it then sets at home although it is still at 45.3 degrees at the other.
    Tabulate(Home_DX_Calc);
    EXPECT_EQ('\n' + Screen(), R"(
 ╔════════════════════════════════════════════════════════════════════════════╗
 ║             COMMON MOON WINDOW for UTC Wednesday  1/ 6/1994                ║
 ╠═══════════════════════════════════════╦════════════════════════════════════╣
 ║ HOME STATION    Winter   Time         ║ DX STATION           432 MHz       ║
 ║ XX1XX           Hometown              ║ YY2YY               Dxtown         ║
 ║ 45:30:0 N       10:15:0 E             ║ 42:21:0 N           71:4:0 W       ║
 ╠════╤═════╤═════╤════╤═════╤═════╤═════╬═════╤═════╤════╤═════╤═══╤════╤════╣
 ║ UTC│Local│  AZ │ EL │ DEC │ GHA │HM-HM║Local│  AZ │ EL │HM-DX│POL│ dB │T°K ║
 ╠════╪═════╪═════╪════╪═════╪═════╪═════╬═════╪═════╪════╪═════╪═══╪════╪════╣
 ║0530│ 0630│182.0│41.1│ -2.7│351.2│ -158║ 0030│ 98.9│ 4.7│  357│ 48│-1.4│  65║
 ║0600│ 0700│191.7│40.5│ -2.6│358.5│ -282║ 0100│103.9│10.1│  281│ 54│-1.4│  65║
 ║0630│ 0730│201.1│39.2│ -2.5│  5.8│ -403║ 0130│109.1│15.3│  198│ 59│-1.4│  65║
 ║0700│ 0800│210.0│37.0│ -2.5│ 13.1│ -519║ 0200│114.6│20.4│  109│ 63│-1.4│  65║
 ║0730│ 0830│218.4│34.2│ -2.4│ 20.4│ -629║ 0230│120.6│25.3│   17│ 65│-1.4│  65║
 ║0800│ 0900│226.1│30.8│ -2.3│ 27.6│ -731║ 0300│127.0│29.8│  -77│ 67│-1.4│  65║
 ║0830│ 0930│233.3│27.0│ -2.2│ 34.9│ -823║ 0330│134.1│34.0│ -172│ 66│-1.4│  65║
 ║0900│ 1000│239.9│22.8│ -2.1│ 42.2│ -903║ 0400│142.0│37.8│ -267│ 64│-1.4│  65║
 ║0930│ 1030│246.0│18.3│ -2.0│ 49.5│ -971║ 0430│150.6│40.9│ -360│ 61│-1.4│  65║
 ║1000│ 1100│251.8│13.6│ -1.9│ 56.8│-1025║ 0500│160.0│43.2│ -449│ 56│-1.4│  65║
 ║1030│ 1130│257.4│ 8.7│ -1.8│ 64.1│-1064║ 0530│170.0│44.7│ -533│ 51│-1.4│  65║
 ║1100│ 1200│262.8│ 3.7│ -1.7│ 71.3│-1088║ 0600│180.4│45.3│ -610│ 44│-1.4│  65║
 ║    │     │     │    │     │     │     ║     │     │    │     │   │    │    ║
 ╚════╧═════╧═════╧════╧═════╧═════╧═════╩═════╧═════╧════╧═════╧═══╧════╧════╝
    [Space] Continue with Pause ... [S] Continuous Scroll ... [Esc] Menu

)");
    EXPECT_EQ(Colours(2, 10),
              "2AAAA2 EEEE2AAAAA2AAAA2 AAAA2AAAAA2 AAAA2 EEEE2 AAAA2 AAA2  AAA2 AA2AAAA2  CC2");
    // Parentheses are needed: braces would make a string of two characters instead of 76 equals
    // signs.
    const std::string rule(76, '=');
    // Of the steps 0000, 0500, 1000, 1500 and 2000 one alone lies between 0530 and 1100, so a
    // single row is printed, with the figures of the screen's 1000 row.
    EXPECT_EQ(
        PrintedEvery(300, Home_DX_Calc),
        Lines({rule, "          COMMON MOON WINDOW for UTC Wednesday  1/ 6/1994", rule,
               "HOME STATION    Winter Time              DX STATION",
               " XX1XX         Hometown            YY2YY          Dxtown",
               " 45:30:0 N    10:15:0 E               42:21:0 N     71:4:0 W", rule,
               " UTC Local  AZ    EL   DEC   GHA  HM-HM Local   AZ   EL  HM-DX POL  dB  T°K", rule,
               "1000  1100 251.8 13.6  -1.9  56.8 -1025  0500 160.0 43.2  -449  56 -1.4   65 "}));
}

TEST_F(TableLayouts, SunAndMoon) {
    // Here the Sun decides which rows exist. At 0000 and 0200 the Moon is up but the Sun is not,
    // and there is no row; from 1200 on the Moon is down, and its half of the row stays empty.
    setup.DT = 120;
    Tabulate(Home_Sun_Calc);
    EXPECT_EQ('\n' + Screen(), R"(
     ╔════════════════════════════════════════════════════════════════════╗
     ║   Winter Time      SUN and MOON for UTC Wednesday  1/ 6/1994       ║
     ╠════════════════════════════════════════════════════════════════════╣
     ║ HOME STATION  XX1XX    Hometown           45:30:0 N   10:15:0 E    ║
     ╠════╤═════╤═════╤════╤══ Sun ════╤═════╦═════╤════╤ Moon ═════╤═════╣
     ║ UTC│Local│  AZ │ EL │  RA │ DEC │ GHA ║  AZ │ EL │  RA │ DEC │ GHA ║
     ╠════╪═════╪═════╪════╪═════╪═════╪═════╬═════╪════╪═════╪═════╪═════╣
     ║0400│ 0500│ 61.3│ 3.1│ 68.8│ 22.0│240.6║153.8│37.5│340.0│ -3.0│329.4║
     ║0600│ 0700│ 81.4│22.9│ 68.9│ 22.0│270.6║191.7│40.5│341.0│ -2.6│358.5║
     ║0800│ 0900│103.6│43.8│ 69.0│ 22.0│300.6║226.1│30.8│341.9│ -2.3│ 27.6║
     ║1000│ 1100│139.9│61.8│ 69.1│ 22.1│330.6║251.8│13.6│342.9│ -1.9│ 56.8║
     ║1200│ 1300│204.3│64.9│ 69.2│ 22.1│  0.6║     │    │     │     │     ║
     ║1400│ 1500│248.7│49.4│ 69.2│ 22.1│ 30.6║     │    │     │     │     ║
     ║1600│ 1700│273.0│28.8│ 69.3│ 22.1│ 60.6║     │    │     │     │     ║
     ║1800│ 1900│293.1│ 8.4│ 69.4│ 22.1│ 90.6║     │    │     │     │     ║
     ║    │     │     │    │     │     │     ║     │    │     │     │     ║
     ║    │     │     │    │     │     │     ║     │    │     │     │     ║
     ║    │     │     │    │     │     │     ║     │    │     │     │     ║
     ║    │     │     │    │     │     │     ║     │    │     │     │     ║
     ║    │     │     │    │     │     │     ║     │    │     │     │     ║
     ║    │     │     │    │     │     │     ║     │    │     │     │     ║
     ║    │     │     │    │     │     │     ║     │    │     │     │     ║
     ╚════╧═════╧═════╧════╧═════╧═════╧═════╩═════╧════╧═════╧═════╧═════╝
  Completed ...    [Esc] Return to Menu     [+ -] Add or Subtract a Day

)");
    EXPECT_EQ(Colours(6, 8),
              "2AAAA2 EEEE2 CCCC2 CCC2 CCCC2 CCCC2CCCCC2AAAAA2AAAA2AAAAA2 AAAA2AAAAA2");
    const std::string rule(67, '=');
    // The step at 0000 is left out because the Sun is down. In the rows 1200 and 1800 the missing
    // Moon figures are printed as blanks, so those lines keep their full width, unlike the shorter
    // ones of the moon table.
    EXPECT_EQ(PrintedEvery(360, Home_Sun_Calc),
              Lines({rule, " SUN and MOON for UTC Wednesday  1/ 6/1994", rule,
                     " HOME STATION                                Winter  Time",
                     " XX1XX        Hometown", " 45:30:0 N   10:15:0 E",
                     "===================== Sun ======================= Moon ============",
                     " UTC Local   AZ   EL    RA   DEC   GHA    AZ   EL   RA    DEC   GHA", rule,
                     "0600  0700  81.4 22.9  68.9  22.0 270.6 191.7 40.5 341.0  -2.6 358.5",
                     "1200  1300 204.3 64.9  69.2  22.1   0.6                             ",
                     "1800  1900 293.1  8.4  69.4  22.1  90.6                             "}));
}

TEST_F(TableLayouts, NoiseSources) {
    // The eight steps of 180 minutes each have a row, whatever is up; a source below the horizon
    // leaves its pair of cells empty.
    setup.DT = 180;
    setup.BW = 9.5;
    Tabulate(Home_Noise_Calc);
    EXPECT_EQ('\n' + Screen(), R"(
  ╔═════════════════════════════════════════════╦═══════════════════════════╗
  ║ NOISE SOURCES for UTC Wednesday  1/ 6/1994  ║ Antenna Details   432 MHz ║
  ║ XX1XX          Hometown                     ║      Beam Width    9.5°   ║
  ║ 45:30:0 N      10:15:0 E    Winter Time     ║ Calculated Gain 25.50 dBi ║
  ╠═════════════════════════════════════════════╩═══════════════════════════╣
  ║            Leo          Pictor        Cygnus         ΩM17         Virgo ║
  ║                 Aquarius    Sagittarius    Cassiopeia      Taurus       ║
  ╠════╤═════╦═══╤══╦═══╤══╦═══╤══╦═══╤══╦═══╤══╦═══╤══╦═══╤══╦═══╤══╦═══╤══╣
  ║ UTC│Local║ AZ│EL║ AZ│EL║ AZ│EL║ AZ│EL║ AZ│EL║ AZ│EL║ AZ│EL║ AZ│EL║ AZ│EL║
  ╟────┼─────╫───┼──╫───┼──╫───┼──╫───┼──╫───┼──╫───┼──╫───┼──╫───┼──╫───┼──╢
  ║0000│ 0100║316│12║ 99│ 8║   │  ║174│15║ 85│61║ 41│37║164│27║   │  ║267│21║
  ║0300│ 0400║   │  ║138│36║   │  ║213│ 8║221│84║ 48│60║212│23║   │  ║   │  ║
  ║0600│ 0700║   │  ║197│43║   │  ║   │  ║281│53║  1│77║   │  ║ 72│13║   │  ║
  ║0900│ 1000║ 50│17║245│22║   │  ║   │  ║304│24║312│60║   │  ║105│45║   │  ║
  ║1200│ 1300║ 74│45║   │  ║   │  ║   │  ║331│ 3║319│38║   │  ║173│66║   │  ║
  ║1500│ 1600║107│76║   │  ║   │  ║   │  ║   │  ║337│21║   │  ║250│48║101│29║
  ║1800│ 1900║265│69║   │  ║   │  ║   │  ║ 37│ 7║360│14║   │  ║284│17║151│54║
  ║2100│ 2200║292│38║   │  ║   │  ║137│ 2║ 62│31║ 23│20║124│ 9║   │  ║225│49║
  ║    │     ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║
  ║    │     ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║
  ║    │     ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║
  ║    │     ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║   │  ║
  ╚════╧═════╩═══╧══╩═══╧══╩═══╧══╩═══╧══╩═══╧══╩═══╧══╩═══╧══╩═══╧══╩═══╧══╝
  Completed ...    [Esc] Return to Menu     [+ -] Add or Subtract a Day

)");
    // The first two pairs of cells are in B, light cyan, and the other filled ones in C. Empty
    // pairs give no digit, but the walls around them still count as 2.
    EXPECT_EQ(Colours(3, 11),
              "2AAAA2 EEEE2BBB2BB2 BB2 B2   2  2CCC2CC2 CC2CC2 CC2CC2CCC2CC2   2  2CCC2CC2");
    setup.BW = 10;
    const std::string rule(73, '=');
    EXPECT_EQ(
        PrintedEvery(720, Home_Noise_Calc),
        Lines({rule, " NOISE SOURCES for UTC Wednesday  1/ 6/1994    Antenna Details   432 MHz",
               " XX1XX         Hometown  Winter Time          Beam Width    10.0 Deg",
               " 45:30:0 N    10:15:0 E                     Calculated Gain 22.96 dBi", rule,
               "            Leo          Pictor      Cygnus            M17         Virgo",
               "                 Aquarius    Sagittarius    Cassiopeia      Taurus", rule,
               " UTC Local  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL  AZ EL", rule,
               "0000  0100 316 12  99  8        174 15  85 61  41 37 164 27        267 21",
               "1200  1300  74 45                      331  3 319 38        173 66       "}));
}

TEST_F(TableLayouts, TheEclipseOf1999ShowsInMagenta) {
    setup.home.position = {48, 8, 0, 'N', 11, 35, 0, 'E'};
    setup.DT = 240;
    // The first row falls at 1037 UTC, during the solar eclipse of that day, and the second four
    // hours later at 1437. Column 44 is the T°K cell, where a word stands in place of the
    // temperature in both rows.
    Tabulate(Home_Moon_Calc, {11, 11, 8, 8, 1037, 1999});
    EXPECT_TRUE(Shows(44, 7, " Ecl", LightMagenta));
    EXPECT_TRUE(Shows(44, 8, " Sun", LightRed));
}

TEST_F(TableLayouts, LocalTimesMarkAChangeOfDayAndALocatorHasNone) {
    setup.home.GMT = 9.5;
    setup.T = Season::Summer;
    dx.station->GMT = -8;
    Tabulate(Home_DX_Calc);
    // At home 0530 plus 9.5 hours and one for summer is 1600 on the same day.
    EXPECT_TRUE(Shows(3, 10, "0530│ 1600"));
    // At the DX station 0530 less 8 hours is 2130 on the day before, marked by the minus; the
    // summer hour of setup.T is not applied to it.
    EXPECT_TRUE(Shows(43, 10, "-", White));
    EXPECT_TRUE(Shows(44, 10, "2130", Yellow));
    dx.station->QTH = kGridSquare;
    Tabulate(Home_DX_Calc);
    EXPECT_TRUE(Shows(42, 10, "║ --- │"));
}

TEST_F(TableLayouts, TheCommonWindowNeedsADxStation) {
    dx = {};
    // No key is pressed: the message stands for three seconds and then the table function returns
    // by itself.
    Open(Home_DX_Calc);
    EXPECT_TRUE(front.Ended());
    EXPECT_TRUE(Shows(24, 19, "║", Yellow));
    EXPECT_TRUE(Shows(26, 19, "Select a DX Station First !!", Yellow));
    EXPECT_EQ(Uptime(), 3s);
}

TEST_F(TableLayouts, NoFigureOrTextBreaksAFrame) {
    // The walls of the body and the frame's sides, with the rest blanked.
    const auto walls = [] {
        std::string picture;
        for (int y = 1; y <= 23; ++y) {
            for (int x = 1; x <= kColumns; ++x) {
                picture +=
                    ColoursAt(x, y).Foreground() == Green && Text(x, y, 1) != " " ? '#' : ' ';
            }
            picture += '\n';
        }
        return picture;
    };
    const filedata usual = setup;
    SetSky(2662);
    for (const Table table : {Home_Moon_Calc, Home_DX_Calc, Home_Sun_Calc, Home_Noise_Calc}) {
        setup = usual;
        Tabulate(table);
        const std::string frame = walls();
        // The control characters would move the cursor if they reached the screen as such, and the
        // numbers lie far outside a valid time zone or position.
        setup.home = {
            "WW\n\r\b\aWW", "Fifteen letters", 1e30, {-32768, 999, 999, '\n', 179, 59, 59, 'W'}};
        setup.BW = Real::kLargest;
        dx.station =
            Station{"WWWWWWWW", "Fifteen letters", -23.5, {0, 0, 0, 'S', 179, 59, 59, 'W'}};
        for (const Band band : {Band::MHz50, Band::MHz24000}) {
            setup.B = band;
            Freq_Band(setup);
            Tabulate(table, {1, 28, 6, 6, 0, 1994});
            // Each pause shows a full screen to compare. ASSERT_EQ ends the test at the first
            // broken frame, so that one screen is reported and not the remaining pages of the 28
            // days as well.
            for (; !Shows("Completed"); Press(SpaceKey)) {
                ASSERT_EQ(walls(), frame) << Screen();
            }
        }
    }
}

TEST_F(TableLayouts, ABeamWidthOfZeroHasNoGain) {
    setup.BW = 0;
    Tabulate(Home_Noise_Calc);
    EXPECT_TRUE(Shows("Calculated Gain ----- dBi"));
}

TEST(TableCells, DopplerGoesOverToKilohertzAndThePathLossKeepsItsSign) {
    // The cell is five characters wide. Below 10000 the hertz are cut, not rounded, since -10000
    // would need six; -0.5 becomes 0 without a sign. From 10000 on the figure is in kilohertz with
    // as many decimals as fit, so 12345 gives 12.35 but -10000 gives -10.0.
    EXPECT_EQ(DopplerCell(-9999.9).text, "-9999");
    EXPECT_EQ(DopplerCell(9999.9).text, " 9999");
    EXPECT_EQ(DopplerCell(-0.5).text, "    0");
    EXPECT_EQ(DopplerCell(-10000).text, "-10.0");
    EXPECT_EQ(DopplerCell(12345).text, "12.35");
    // The second argument is the number of decimals. A loss that rounds to zero keeps its minus,
    // unlike the Doppler figure.
    EXPECT_EQ(PathLossCell(1.03, 2).text, "-0.00");
    EXPECT_EQ(PathLossCell(2, 1).text, "-0.0");
}

}  // namespace
}  // namespace zuv::test
