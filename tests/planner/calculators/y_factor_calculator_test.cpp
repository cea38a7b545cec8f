/*
 * Runs the noise calculator on a setup held by the fixture, steers its cursor with arrow keys and
 * compares what stands on the screen. A test opens the screen for a band, moves to a marker,
 * enters a value there and reads both computed figures back as one string. The marker for the
 * antenna gain is where the cursor starts, so the routes in the tables below are counted from it
 * or from the Y factor beneath it.
 */
#include "planner/calculators/y_factor_calculator.h"

#include "tests/support/machine_test.h"

namespace zuv::planner {
namespace {

class YFactorCalculator : public test::MachineTest {
protected:
    // Band and gain are set anew at each call, so a test may open the screen many times; other
    // fields of the setup carry over. The lambda reaches the fixture's own setup, not a copy.
    void Open(Band band) {
        setup.B = band;
        setup.station_a.Ant_Gain = 25;
        Start([this] { YNoise(setup); });
    }

    /// L, R, U and D are the arrows.
    void Move(std::string_view way) {
        for (const char step : way) {
            Press(step == 'L'   ? LeftArrow
                  : step == 'R' ? RightArrow
                  : step == 'U' ? UpArrow
                                : DownArrow);
        }
    }

    // Both fields are nine columns wide and keep their padding, so expected strings need the exact
    // blanks: "  30.2 °K" and "  0.43 dB" join to "  30.2 °K  0.43 dB".
    static std::string Result() { return Text(41, 9, 9) + Text(41, 13, 9); }

    filedata setup;
};

TEST_F(YFactorCalculator, OpensWithAResult) {
    Open(Band::MHz432);
    EXPECT_EQ(Screen(),
              R"(  DRELM COSMIC RADIO NOISE SOURCES.             Ref... VHF Communications 1/84


 ┌──────────────── ▀ Leo ───────────── ▀ Aquarius ──────── ▀ Resistor ────────┐
 │                                                                            │
           ╔═════════════════════╗  ╔════════════════╗  ╔══════════╗  Antenna
 ▀ 144 MHz ║    Noise Source     ║  ║ Receiver Noise ║  ║ Antenna  ║  Gain in ▀
           ╟─────────────────────╢  ║  Temperature   ║  ╟──────────╢    dBi
 │         ║    Sagittarius      ║  ║     30.2 °K    ║  ║ 25.0 dBi ║          │
 │         ╠═════════════════════╣  ╠════════════════╣  ╠══════════╣          │
 │         ║    Quiet Source     ║  ║ Receiver Noise ║  ║ Y Factor ║          │
 │         ╟─────────────────────╢  ║    Figure      ║  ╟──────────╢          │
           ║    Aquarius         ║  ║     0.43 dB    ║  ║  4.75 dB ║
 ▀ 432 MHz ╚═════════════════════╝  ╚════════════════╝  ╚══════════╝ Y Factor ▀

 │                                                                            │
 └───────────────  ▀ Sagittarius       ▀ Cygnus            ▀ Taurus ──────────┘
                             ▀ Cassiopeia        ▀ Omega M17

                            Calculations for 432 MHz



    ←↕→ Move around Screen      [CR] to Enter Data    [Esc]  Return to Menu

)");
    EXPECT_TRUE(Shows(79, 7, "▀", Yellow));
    EXPECT_TRUE(Shows(79, 14, "▀", LightRed));
    EXPECT_TRUE(Shows(20, 4, "▀ Leo", LightCyan));
    EXPECT_TRUE(Shows(40, 17, "▀ Cygnus", LightRed));
    EXPECT_TRUE(Shows(43, 9, "30.2", Yellow));
    Press(EscapeKey);
    EXPECT_TRUE(front.Ended());

    // The screen has markers for 144 and 432 MHz alone, and a setup on 50 MHz is calculated for
    // 144 MHz.
    Open(Band::MHz50);
    EXPECT_TRUE(Shows(29, 20, "Calculations for 144 MHz"));
    EXPECT_TRUE(Shows(60, 13, "8.50"));
    EXPECT_EQ(Result(), "  62.7 °K  0.85 dB");
}

TEST_F(YFactorCalculator, TheArrowsLeadFromMarkerToMarker) {
    using Place = std::pair<int, int>;
    const Place at144{2, 7}, at432{2, 14}, gain{79, 7}, y{79, 14}, leo{20, 4}, aqr{40, 4},
        resistor{60, 4}, sgr{20, 17}, cas{30, 18}, cyg{40, 17}, m17{50, 18}, tau{60, 17};
    // Keyed by the way from the gain marker, with the places the next arrow leads to. "DDL" goes
    // from gain to Y factor, Taurus and Omega M17, from where Left reaches Cygnus. Down has no
    // marker there and stays put, so m17 is its own entry.
    const std::pair<std::string, std::array<Place, 4>> left_right_up_down[] = {
        {"", {at144, y, resistor, y}},     {"L", {leo, gain, leo, at432}},
        {"LD", {at144, y, at144, sgr}},    {"D", {at432, gain, gain, tau}},
        {"U", {aqr, gain, resistor, tau}}, {"UL", {leo, resistor, aqr, cyg}},
        {"ULL", {at144, aqr, leo, sgr}},   {"DD", {m17, y, resistor, tau}},
        {"DDL", {cyg, tau, aqr, m17}},     {"DDLL", {cas, m17, aqr, cyg}},
        {"DDLLL", {sgr, cyg, cas, cas}},   {"DDLLLL", {at432, cas, leo, sgr}},
    };
    for (const auto& [way, ends] : left_right_up_down) {
        for (int arrow = 0; arrow < 4; ++arrow) {
            // Every probe starts from a fresh screen, because the arrow just tried has moved the
            // cursor off the marker under test.
            Open(Band::MHz432);
            Move(way + "LRUD"[arrow]);
            EXPECT_EQ(Place(WhereX(), WhereY()), ends[arrow]) << way << "LRUD"[arrow];
        }
    }
}

TEST_F(YFactorCalculator, EverySourceHasItsOwnFigures) {
    const struct {
        Band band;
        std::string way, name, result;
    } cases[] = {
        {Band::MHz144, "D", "Taurus", " 262.4 °K  2.80 dB"},
        {Band::MHz144, "DL", "Omega M17", "3475.2 °K 11.13 dB"},
        {Band::MHz144, "DLL", "Cygnus", "1416.9 °K  7.70 dB"},
        {Band::MHz144, "DLLL", "Cassiopeia", "1126.1 °K  6.89 dB"},
        {Band::MHz144, "LLL", "Leo", "3798.6 °K 11.49 dB"},
        {Band::MHz432, "DL", "Omega M17", " 153.8 °K  1.85 dB"},
        {Band::MHz432, "DLLL", "Cassiopeia", "  37.3 °K  0.53 dB"},
    };
    for (const auto& [band, way, name, result] : cases) {
        Open(band);
        // The cursor stays on the Y factor after the entry, so the ways start there: "LLL" passes
        // 432 MHz and 144 MHz to reach Leo.
        Press(DownArrow, "\r2\r");
        Move(way);
        Press("\r");
        EXPECT_TRUE(Shows("║    " + name + ' '));
        EXPECT_EQ(Result(), result) << name;
    }
}

TEST_F(YFactorCalculator, TheResistorServesOn144MHzOnly) {
    Open(Band::MHz432);
    Press(UpArrow, "\r");
    EXPECT_TRUE(Shows(15, 21, "Resistor can only be used as a Quiet Source on 144 MHz", Yellow));
    EXPECT_EQ(Result(), "xxxx.x °K xx.xx dB");
    Press("\r");
    EXPECT_EQ(Row(21), "");
    EXPECT_TRUE(Shows(60, 13, "4.75"));
    // The Y factor is still 4.75, yet the figures differ from the 30.2 °K that this band opens
    // with.
    EXPECT_EQ(Result(), " 883.6 °K  6.07 dB");
}

TEST_F(YFactorCalculator, ANegativeTemperatureIsExplained) {
    Open(Band::MHz432);
    // Four characters fill the field, so 9.99 is taken without Enter.
    Press(DownArrow, "\r9.99");
    EXPECT_TRUE(Shows(25, 21, "*** Negative Value Computed ***", Blinking(LightRed)));
    EXPECT_TRUE(Shows(13, 22, "Either Y Factor is too High or Antenna Gain is too Low", Yellow));
    EXPECT_EQ(Result(), "xxxx.x °K xx.xx dB");
    Press("\r4.75");
    EXPECT_EQ(Row(21) + Row(22), "");
    EXPECT_EQ(Result(), "  30.2 °K  0.43 dB");
}

TEST_F(YFactorCalculator, EntriesOutsideTheirLimitsRingAndAreAskedAgain) {
    Open(Band::MHz144);
    // The four bells are for 50.1 as a gain and for 0, -1 and 10 as a Y factor. The field stays
    // open after a refusal, so the next value follows without another Enter to open it.
    Press("\r50.1", "20\r", DownArrow, "\r0\r", "-1\r", "10\r", "\r");
    EXPECT_EQ(front.bells, 4);
    EXPECT_EQ(Result(), "  15.3 °K  0.22 dB");

    Press("\r1e-9");
    EXPECT_EQ(Result(), "xxxx.x °K xx.xx dB");
}

TEST_F(YFactorCalculator, TheKelvinSignFollowsALongFigure) {
    // A tenth of the Y factor gives about ten times the temperature, which outgrows the usual nine
    // columns.
    const std::pair<std::string, std::string> cases[] = {
        {".01", "77667.4 °K "},
        {".001", "778019.9 °K"},
    };
    for (const auto& [Y, temperature] : cases) {
        Open(Band::MHz432);
        Press(DownArrow, "\r", Y, "\r");
        // Eleven columns hold "778019.9 °K" exactly; the shorter figure must leave a blank in the
        // last one.
        EXPECT_EQ(Text(41, 9, 11), temperature) << Y;
    }
}

}  // namespace
}  // namespace zuv::planner
