/*
 * Checks that angles become decimal digits in hundredths of a degree, with rounding, wrapping and
 * limits.
 */
#include "console/readout_digits.h"

#include <gtest/gtest.h>

namespace zuv::test {
namespace {

TEST(Readout, SplitsHundredthsIntoDigits) {
    using Azimuth = std::array<int, 5>;
    using Elevation = std::array<int, 4>;
    // 35999.6 hundredths round to 36000, which is not wrapped to 0.
    EXPECT_EQ(AzElSearchConvert(359.996, 0.1).AI, (Azimuth{3, 6, 0, 0, 0}));
    EXPECT_EQ(AzElSearchConvert(359.996, 0.1).EI, (Elevation{0, 0, 1, 0}));
    EXPECT_EQ(AzElSearchConvert(0, -2.5).ElReal, 250);
    EXPECT_EQ(AzElSearchConvertIndicator(18000.5, 0).AI, (Azimuth{1, 8, 0, 0, 1}));
    // A full turn is added: -1000 + 36000 = 35000.
    EXPECT_EQ(AzElSearchConvertIndicator(-1000, 0).AI, (Azimuth{3, 5, 0, 0, 0}));
    // 16650 needs five digits, so it is held at 9999.
    EXPECT_EQ(AzElSearchConvertIndicator(1e30, 16650).EI, (Elevation{9, 9, 9, 9}));
}

}  // namespace
}  // namespace zuv::test
