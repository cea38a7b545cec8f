/*
 * Drives the whole planner by keys to check what one screen hands on to another: a band and gain
 * altered on one are met again on the next, while a locator tried for distance sets no DX station.
 */
#include "tests/planner/planner_test.h"

namespace zuv::planner {
namespace {

using Calculators = test::PlannerTest;

TEST_F(Calculators, TheBudgetsBandAndGainAreThePlannersOwn) {
    StartAtBar();
    Press("cz");
    EXPECT_TRUE(Shows(67, 13, "2.26"));
    Press("-", LeftArrow, "\r20\r", EscapeKey, "y");
    EXPECT_TRUE(Shows("Calculations for 144 MHz"));
    EXPECT_TRUE(Shows(59, 9, "20.0"));
    Press(EscapeKey, EscapeKey, "g");
    EXPECT_TRUE(Shows("Operating Frequency       144 MHz"));
}

TEST_F(Calculators, ALocatorTriedInTheDistanceCalculatorIsNoDxStation) {
    StartAtBar();
    Press("dg", "\rQF22le");
    EXPECT_TRUE(Shows("Direct Bearing   74.7"));
    Press(EscapeKey);
    EXPECT_TRUE(ShowsStations("N0CALL", "..Nil"));
}

}  // namespace
}  // namespace zuv::planner
