/*
 * Runs the real-time display on a simulated clock and reads its figures, dates, period lines and
 * tones back from the screen and the front. A test first changes view and variant, then OpenAt
 * sets the clock and starts the display, and Pass moves time on. The display reads those members
 * through the captured this and reports its phase in Sequence. Since the clock moves only as the
 * test lets it, checks can stand a few milliseconds either side of an event.
 */
#include "astro/live/real_time_display.h"

#include "astro/live/readings.h"
#include "console/write.h"
#include "tests/support/machine_test.h"
#include "tests/support/readouts.h"

namespace zuv::test {
namespace {

constexpr LiveKey kKeys[] = {{EscapeKey}};

const Station kHome{"HOME", "Old Town", 1, {48, 8, 45, 'N', 11, 37, 30, 'E'}};
const Station kWest{"WEST", "Far Away", -5, {40, 43, 45, 'N', 74, 2, 30, 'W'}};

class RealTimeDisplayTest : public MachineTest {
protected:
    // A display may still be running from an earlier pass of a loop, so it is interrupted before
    // the clock is set. Its tones and its calibration state are cleared too, or they would count
    // for the new run.
    void OpenAt(const DateTime& clock) {
        front.Interrupt();
        front.tones.clear();
        Cal = false;
        SetClock(clock);
        Start([this] { RunRealTimeDisplay(view, variant, Cal, Sequence); });
    }

    /// Row `y` without the blanks at either end.
    static std::string Words(int y, int from_x = 1) {
        const std::string text = Text(from_x, y, kColumns - from_x + 1);
        const std::size_t first = text.find_first_not_of(' ');
        // On a blank row first is npos, and substr would throw for it.
        if (first == std::string::npos) return "";
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    LiveView view{.home = kHome,
                  .target = {Source::Moon},
                  .zone = {ClockZone::Utc, 1, Season::Winter},
                  .mount = Mount::AzEl,
                  .BAND = Freq_Band(Band::MHz432),
                  .TIME = "Winter"};
    LiveVariant variant{kKeys, Formulae::Planner, PathFigures::EachByItsOwnEnd};
    bool Cal = false;
    Phase Sequence = Phase::Receiving;
};

// Both stations see the Moon at the same moment: WEST in row 12 at azimuth 137.84, HOME in the
// figures of row 15 at 240.13. Row 12 also carries the Doppler of WEST, -225 Hz, and row 14 that
// of HOME, -879 Hz.
TEST_F(RealTimeDisplayTest, ShowsTheMoonFromBothStations) {
    view.dx = kWest;
    OpenAt({1994, 6, 1, 9, 0, 5});
    EXPECT_TRUE(Shows(27, 3, "Universal Time Coordinated", Green));
    EXPECT_TRUE(Shows(3, 9, "WEST", Yellow));
    EXPECT_EQ(Row(12),
              "│ Azimuth 137.84°    Elevation 37.56°   Doppler  -225 Hz   Spatial Offset  66° │");
    EXPECT_EQ(Row(14), Blanks(24) + "Doppler Shift   432 MHz  -879 Hz");
    EXPECT_TRUE(Shows(49, 14, " -879", Yellow));
    EXPECT_EQ(ShownAngles(15), "240.13 20.61");
    EXPECT_EQ(Row(21), Blanks(17) + "Azimuth" + Blanks(34) + "Elevation");
    EXPECT_TRUE(Shows(34, 22, "HOME Old Town", Green));
}

// The hour angle is sidereal time less right ascension. With 249.25 degrees and a reading near
// 166.75, kPictor lies at about 82.5 degrees. The declination is so close to -45 that the last
// digit may fall either way, hence the two alternatives.
TEST_F(RealTimeDisplayTest, APolarMountReadsHourAngleAndDeclination) {
    view.mount = Mount::Polar;
    view.target = {Source::Pictor, "Pictor", kPictor};
    OpenAt({1994, 6, 1, 0, 0, 5});
    // Sidereal time is then 16 h 37.0 min, or 249.25 degrees.
    EXPECT_THAT(ShownAngles(15), testing::MatchesRegex("166\\.7. -4(5\\.00|4\\.99)"));
    EXPECT_EQ(Row(21), Blanks(18) + "G.H.A." + Blanks(33) + "Declination");
}

// By 11:30 the Moon is below the horizon for HOME but still moving across the sky of WEST. The
// echo of HOME and the offset, which needs both ends, must then keep their last values under both
// rules.
TEST_F(RealTimeDisplayTest, AFigureStandsStillOnceTheMoonHasSetForIt) {
    view.dx = kWest;
    for (const PathFigures rule : {PathFigures::EachByItsOwnEnd, PathFigures::InCommonWindow}) {
        variant.path_figures = rule;
        OpenAt({1994, 6, 1, 11, 0, 5});
        Pass(30min);
        EXPECT_THAT(ShownAngles(15), testing::HasSubstr(" -"));
        const std::string echo = Row(14);
        const std::string azimuth = Text(11, 12, 6);
        const std::string doppler = Text(49, 12, 5);
        const std::string offset = Text(75, 12, 3);
        EXPECT_THAT(echo, testing::HasSubstr("Doppler Shift"));
        Pass(1h);
        EXPECT_EQ(Row(14), echo);
        // The azimuth of WEST still changes, which proves that the display is running and that the
        // other figures are held on purpose.
        EXPECT_NE(Text(11, 12, 6), azimuth);
        // The Doppler of WEST depends on the rule: it goes on while WEST itself sees the Moon, but
        // stops in the common window, because HOME has lost it.
        EXPECT_EQ(Text(49, 12, 5) == doppler, rule == PathFigures::InCommonWindow);
        EXPECT_EQ(Text(75, 12, 3), offset);
    }
}

// As the elevation rises from -1x.xx to -x.xx the degree sign moves one place left, and a blank
// must cover the old one.
TEST_F(RealTimeDisplayTest, AShorterNumberLeavesNothingOfALongerOne) {
    view.dx = kWest;
    OpenAt({1994, 6, 1, 4, 10, 5});
    EXPECT_THAT(Text(32, 12, 9), testing::MatchesRegex("-1.\\...°  "));
    Pass(20min);
    EXPECT_THAT(Text(32, 12, 9), testing::MatchesRegex("-.\\...°   "));

    // The first number is one character wider than the second, so anything it left behind would
    // show in row 14.
    ShowDopplerLine(-10001, view.BAND, Green, Green);
    ShowDopplerLine(-9999, view.BAND, Green, Green);
    EXPECT_EQ(Words(14), "Doppler Shift   432 MHz -9999 Hz");
}

// The last start of the two longer sequences, 600 seconds after 23:50, is midnight, so they are
// followed across the change of date. A pair of two-minute periods takes four minutes and 23:50
// falls in the middle of one, which is why that case begins at 120, or 23:52.
TEST_F(RealTimeDisplayTest, EachPeriodStartsOnItsSecondWithASecondOfTones) {
    const struct {
        PeriodLength Period;
        Turn Tx;
        std::vector<int> starts;  ///< seconds after 23:50:00, a first period at the head
        std::string caption;
    } cases[] = {
        {PeriodLength::HalfMinute, Turn::First, {0, 30, 60, 90}, "30 Second Sequence  "},
        {PeriodLength::OneMinute, Turn::Second, {0, 60, 120, 180}, "1 Minute Sequence   "},
        {PeriodLength::TwoMinutes, Turn::First, {120, 240, 360, 480, 600}, "2 Minute Sequence   "},
        {PeriodLength::TwoAndAHalfMinutes,
         Turn::Second,
         {0, 150, 300, 450, 600},
         "2½ Minute Sequence  "},
    };
    for (const auto& [Period, Tx, starts, caption] : cases) {
        view.schedule = {.Period = Period, .Tx = Tx};
        // The display opens two seconds before the first start in the list, for example at
        // 23:51:58 when that start is 120.
        OpenAt(ToDateTime(ToWallTime({1994, 6, 1, 23, 49, 58}) + starts.front() * 1s));
        // This is the uptime that belongs to 23:50:00, and it may lie in the past. With 120 at the
        // head it is the uptime now, plus 2 s, less 120 s.
        const Duration origin = front.Uptime() + 2s - starts.front() * 1s;
        bool first = true;
        for (const int start : starts) {
            SCOPED_TRACE(caption + std::to_string(start));
            // A station with the first turn transmits in first periods and one with the second
            // turn in second periods. With Turn::Second a first period is therefore for receiving.
            const bool transmits = first == (Tx == Turn::First);
            const Colour colour = transmits ? LightRed : LightCyan;
            const std::string words = Join(transmits ? "Transmit     " : "Receive      ", caption,
                                           first ? "1st" : "2nd", " Period");
            // The wait is worked out from origin and not from the last start, so the extra 1010 ms
            // passed in each round do not add up. It ends 10 ms before the start, where neither
            // the new line nor a tone may be there yet.
            Pass(origin + start * 1s - 10ms - front.Uptime());
            EXPECT_FALSE(Shows(19, 10, words));
            EXPECT_THAT(front.tones, testing::IsEmpty());
            Pass(20ms);
            EXPECT_TRUE(Shows(19, 10, words));
            EXPECT_TRUE(Shows(52, 10, first ? "1st" : "2nd", colour));
            EXPECT_TRUE(Shows(47, 6, "▀", colour));
            EXPECT_EQ(Sequence, transmits ? Phase::Transmitting : Phase::Receiving);
            EXPECT_THAT(ShownTime(4), testing::EndsWith("0"));
            Pass(1s);
            EXPECT_THAT(ShownTime(4), testing::EndsWith("1"));
            // Five tones of 200 ms fill exactly the second that has passed, at 800 when
            // transmitting and 400 when receiving.
            EXPECT_EQ(front.tones, std::vector(5, HeardTone{transmits ? 800 : 400, 200ms}));
            front.tones.clear();
            first = !first;
        }
    }
}

// After 54 s it is 4:01:59 and the display is still calibrating; three seconds later it is 4:02:02
// and the first period has begun. That start would sound its tones if SoundKey were on.
TEST_F(RealTimeDisplayTest, CalibratesUntilTheFirstPeriodAndIsSilentWhenToldTo) {
    view.schedule.SoundKey = Switch::Off;
    OpenAt({1994, 6, 1, 4, 1, 5});
    Pass(54s);
    EXPECT_TRUE(Shows(1, 23, "║ Calibrating ║"));
    EXPECT_TRUE(Shows(47, 6, "▀", White));
    EXPECT_EQ(Row(10), "");
    Pass(3s);
    EXPECT_TRUE(Shows(1, 23, "║ Moon ║        "));
    EXPECT_TRUE(Shows(19, 10, "Transmit"));
    EXPECT_THAT(front.tones, testing::IsEmpty());
}

TEST_F(RealTimeDisplayTest, OtherTargetsHaveNoPeriodsNoDopplerAndNoDxBlock) {
    view.target = {Source::Sun, "Sun"};
    view.dx = kWest;
    // The four seconds passed below cross 4:02:00, where the Moon would have begun a period. Rows
    // 10 to 14 must stay blank although a DX station is set.
    OpenAt({1994, 6, 1, 4, 1, 58});
    Pass(4s);
    EXPECT_TRUE(Shows(1, 23, "║ Sun ║ "));
    EXPECT_EQ(Text(1, 10, 5 * kColumns), Blanks(5 * kColumns));
    EXPECT_THAT(front.tones, testing::IsEmpty());
}

TEST_F(RealTimeDisplayTest, DatesRollOverInBothDirections) {
    constexpr ClockZone kLocal = ClockZone::Local;
    constexpr ClockZone kUtc = ClockZone::Utc;
    constexpr Season kWinter = Season::Winter;
    constexpr Season kSummer = Season::Summer;
    const struct {
        DateTime clock;
        TimeZone zone;
        std::string utc;
        std::string local;
    } cases[] = {
        {{1995, 3, 1, 0, 20}, {kLocal, 1, kWinter}, "28 February 1995 2320", "1 March 1995 0020"},
        {{1996, 3, 1, 0, 20}, {kLocal, 1, kWinter}, "29 February 1996 2320", "1 March 1996 0020"},
        {{1995, 2, 28, 23, 40},
         {kLocal, -1, kWinter},
         "1 March 1995 0040",
         "28 February 1995 2340"},
        {{1996, 2, 28, 23, 40},
         {kLocal, -1, kWinter},
         "29 February 1996 0040",
         "28 February 1996 2340"},
        {{1999, 12, 31, 21, 0},
         {kLocal, -3.5, kWinter},
         "1 January 2000 0030",
         "31 December 1999 2100"},
        {{2000, 1, 1, 0, 10}, {kLocal, 0, kSummer}, "31 December 1999 2310", "1 January 2000 0010"},
        {{1994, 4, 30, 18, 0}, {kUtc, 5.5, kSummer}, "30 April 1994 1800", "1 May 1994 0030"},
        {{1995, 1, 1, 2, 0}, {kUtc, -5, kWinter}, "1 January 1995 0200", "31 December 1994 2100"},
    };
    for (const auto& [clock, zone, utc, local] : cases) {
        view.zone = zone;
        view.TIME = Local(zone.season);
        // The seven seconds must appear in both times, since a zone shifts only hours and minutes.
        OpenAt(ToDateTime(ToWallTime(clock) + 7s));
        EXPECT_EQ(Words(2) + ' ' + ShownTime(4), utc + ":07");
        EXPECT_EQ(Words(23, 17) + ' ' + Words(24, 17),
                  Join(local, ":07 Local ", Local(zone.season)));
    }
}

TEST_F(RealTimeDisplayTest, AtMidnightTheNewDateReplacesALongerOneAtOnce) {
    // With a zone of 0 in winter both dates change at the same midnight. The whole row is
    // compared, so a letter left from 30 April 1994 would fail.
    view.zone.GMT = 0;
    OpenAt({1994, 4, 30, 23, 59, 59});
    Pass(1010ms);
    EXPECT_EQ(Row(2), Blanks(34) + "1 May 1994");
    EXPECT_EQ(Words(23, 17), "1 May 1994");
}

TEST_F(RealTimeDisplayTest, ThePositionChangesFourTimesAMinute) {
    OpenAt({1994, 6, 1, 4, 0, 50});
    // Half a second is added so that the samples fall in the middle of a second, clear of the
    // moment when the figures change.
    Pass(500ms);
    std::vector<int> seconds;
    for (int i = 0; i < 60; ++i) {
        const std::string before = ShownAngles(15);
        Pass(1s);
        if (ShownAngles(15) != before) seconds.push_back(Now().second);
    }
    EXPECT_THAT(seconds, testing::ElementsAre(1, 15, 31, 45));
}

// Hertz are cut towards zero, so -3.9 shows as -3. From 10000 on only whole kilohertz count:
// 12345.6 becomes 12.00, and its negative loses the last zero to stay within five characters.
TEST(DxDopplerTextTest, TurnsToKilohertzWhenTheHertzNoLongerFit) {
    const std::pair<Real, std::string> cases[] = {
        {-3.9, "   -3"},  {5000.7, " 5000"},  {9999.4, " 9999"},   {-9999.9, "-9999"},
        {10000, "10.00"}, {12345.6, "12.00"}, {-12345.6, "-12.0"},
    };
    for (const auto& [D2, text] : cases) {
        EXPECT_EQ(DxDopplerText(D2), text);
    }
}

}  // namespace
}  // namespace zuv::test
