/*
 * Tests the six-byte real number: its stored form, the rounding and limits of its arithmetic, and
 * its conversion to and from text. With ZUV_COPROCESSOR a value keeps extra precision until it is
 * stored, and without it each operation rounds, so each build has a test of its own for that; the
 * others run in both.
 */
#include "real/real.h"

#include <random>

#include "real/text.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

TEST(Real, IsStoredInSixBytes) {
    // The first byte is the exponent plus 129, the top bit of the last is the sign, and the
    // significand's leading 1 is not stored. 23.5 is 1.46875 times 16, or 2 to the 4th: 4 + 129 is
    // 0x85, and 0.46875 times 128 is 0x3C.
    const std::pair<Real, RealBytes> cases[] = {
        {0, {0, 0, 0, 0, 0, 0}},
        {1, {0x81, 0, 0, 0, 0, 0}},
        {0.5, {0x80, 0, 0, 0, 0, 0}},
        {23.5, {0x85, 0, 0, 0, 0, 0x3C}},
        {-50'000'000, {0x9A, 0, 0, 0x20, 0xBC, 0xBE}},
        {Real::kLargest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        {Real::kSmallest, {0x01, 0, 0, 0, 0, 0}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(Encode(value), bytes);
        EXPECT_EQ(Decode(bytes), value);
    }
    // A first byte of zero means zero, whatever the others hold.
    EXPECT_EQ(Decode({0, 1, 2, 3, 4, 0x85}), 0);
    EXPECT_EQ(Encode(0.1), (RealBytes{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}));
    EXPECT_EQ(Stored(2 - 0x1p-45), 2) << "rounding up carries into the exponent";
}

#ifdef ZUV_COPROCESSOR

TEST(Real, KeepsTheCoprocessorsPrecisionUntilItIsStored) {
    const Real sum = Real(1) + 0x1p-60;
    EXPECT_GT(sum, 1);
    EXPECT_EQ(Stored(sum), 1);
}

#else

TEST(Real, RoundsEveryOperationToTheNearest) {
    EXPECT_EQ(Stored(0.1), Real(0.1));
    // Just above 1 the neighbours are 2^-39 apart, so 2^-40 is exactly half a step.
    EXPECT_EQ(Real(1) + 0x1p-41, 1);
    EXPECT_EQ(Real(1) + 0x1p-40, 1) << "a tie goes to the even neighbour";
    EXPECT_EQ(Real(1) + (0x1p-40 + 0x1p-70), 1 + 0x1p-39) << "a double alone would see a tie";

    // A product of two significands has 80 bits; one in eight thousand looks like a tie in 53.
    std::mt19937_64 engine(1);
    for (int i = 0; i < 200'000; ++i) {
        // Keeps 40 random bits and sets the top one, so that each operand fills the significand.
        const auto a = static_cast<double>(engine() >> 24 | 1ULL << 39);
        const auto b = static_cast<double>(engine() >> 24 | 1ULL << 39);
        const double product = (Real(a) * Real(b)).Value();
        const double quotient = (Real(a) / Real(b)).Value();
        // A result may be off by half a unit in the last of its 40 places. `std::fma` takes the
        // difference before it rounds, so the error itself is not lost.
        ASSERT_LE(std::abs(std::fma(a, b, -product)), std::ldexp(1, std::ilogb(product) - 40));
        ASSERT_LE(std::abs(std::fma(quotient, b, -a)), std::ldexp(b, std::ilogb(quotient) - 40));
        ASSERT_EQ(Stored(product), product);
    }
}

#endif

TEST(Real, HasNoValueThatBreaksAConversion) {
    // Results too large stop at the largest value, and whole numbers stop at the ends of their
    // range. Round takes a half away from zero, while Int cuts towards it.
    EXPECT_EQ(Real(1) / 0, Real::kLargest);
    EXPECT_EQ(Real(-1e30) * 1e30, -Real::kLargest);
    EXPECT_EQ(Real(1e-30) * 1e-30, 0);
    EXPECT_EQ(Sqrt(-1), 0);
    EXPECT_EQ(Trunc(-1e30), -1'000'000'000);
    EXPECT_EQ(Round(1e30), 1'000'000'000);
    EXPECT_EQ(Trunc16(-1e9), -32768);
    EXPECT_EQ(Round(-2.5), -3);
    EXPECT_EQ(Int(-2.5), -2);
}

TEST(RealText, IsWrittenInFixedPoint) {
    // The width is a minimum, so 2^70 is written in full. A negative value that rounds to zero
    // keeps its minus, but the zero that Int makes of -0.4 has none.
    const std::tuple<Real, int, int, const char*> cases[] = {
        {5, 4, 0, "   5"},       {12.5, 1, 1, "12.5"},     {0.0368, 1, 4, "0.0368"},
        {2.5, 1, 0, "3"},        {37.45, 4, 1, "37.5"},    {1.005, 1, 2, "1.01"},
        {9.996, 5, 2, "10.00"},  {-1e-8, 4, 2, "-0.00"},   {Int(-0.4), 4, 2, "0.00"},
        {-2.99, 6, 2, " -2.99"}, {7, -1, 0, "7"},          {0x1p70, 1, 0, "1180591620717411303424"},
        {0.005, 6, 3, " 0.005"}, {-0.05, 7, 2, "  -0.05"}, {123.4, 2, -1, "123"},
    };
    for (const auto& [value, width, decimals, text] : cases) {
        EXPECT_EQ(Fixed(value, width, decimals), text);
    }
}

TEST(RealText, ConvertsOnlyAWholeNumber) {
    const std::pair<const char*, Real> good[] = {{"435", 435}, {"  -5", -5},  {"+.5", 0.5},
                                                 {"5.", 5},    {"1e3", 1000}, {"1e-99", 0}};
    for (const auto& [text, value] : good) {
        EXPECT_EQ(ParseReal(text), value) << text;
    }
    // Positions count from 1 and may lie one past the end, as 2 does for a lone minus.
    const std::pair<const char*, int> bad[] = {{"", 1},    {"12a", 3},  {"1\b", 2}, {"-", 2},
                                               {"nan", 1}, {"0x10", 2}, {"1e", 3},  {"1e99", 4}};
    for (const auto& [text, position] : bad) {
        EXPECT_EQ(Val(text).error_position, position) << text;
    }
    EXPECT_EQ(ParseWhole(" 421"), 421);
    EXPECT_EQ(ParseWhole("4E1"), std::nullopt);
}

}  // namespace
}  // namespace zuv::test
