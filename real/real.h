#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <numbers>

#include "real/native.h"

namespace zuv {

/// The 48-bit real: a sign, a 40-bit significand and a range of about 2.9e-39 to 1.7e38.
///
/// Every operation, and every constant, rounds to the nearest such number. The coprocessor edition
/// (ZUV_COPROCESSOR) computes in `long double` instead and rounds only what it stores.
///
/// There is no infinity, no NaN and no negative zero: a result too large, a division by zero
/// included, is the largest real of its sign, and a result with no value at all is 0.
class Real {
public:
    using Native = native::Number;

    static constexpr int kSignificandBits = 40;
    static constexpr double kLargest = 0x1.fffffffffep126;
    static constexpr double kSmallest = 0x1p-128;

private:
    /// Brings a result into the range and precision of the type. `residue` gives what `value` lacks
    /// of the exact result, and is asked only when `value` lies halfway between two reals.
    template <class Residue>
    static constexpr Native Narrow(Native value, [[maybe_unused]] Residue residue) {
        const Native size = value < 0 ? -value : value;
        if (!(size >= kSmallest)) return 0;
        if (size > kLargest) return value < 0 ? -kLargest : kLargest;
#ifdef ZUV_COPROCESSOR
        return value;
#else
        constexpr std::uint64_t kLastPlace = std::uint64_t{1} << (53 - kSignificandBits);
        constexpr std::uint64_t kHalf = kLastPlace / 2;
        auto bits = std::bit_cast<std::uint64_t>(value);
        if (bits % kLastPlace == kHalf) [[unlikely]] {
            const Native lacking = value < 0 ? -residue() : residue();
            const bool is_even = (bits & kLastPlace) == 0;
            if (lacking < 0 || (lacking == 0 && is_even)) --bits;
        }
        return std::bit_cast<double>((bits + kHalf) & ~(kLastPlace - 1));
#endif
    }

    template <class Residue>
    static constexpr Real Nearest(Native value, Residue residue) {
        Real real;
        real.value_ = Narrow(value, residue);
        return real;
    }

public:
    constexpr Real() = default;
    constexpr Real(int value) : value_(value) {}
    constexpr Real(double value) : value_(Narrow(value, [] { return Native{0}; })) {}
    constexpr Real(long double value)
        : value_(Narrow(static_cast<Native>(value), [value] {
              return static_cast<Native>(value - static_cast<Native>(value));
          })) {}

    constexpr Native Value() const { return value_; }

    friend constexpr Real operator+(Real a, Real b) {
        const Native sum = a.value_ + b.value_;
        return Nearest(sum, [=] {
            const Native b_part = sum - a.value_;
            return (a.value_ - (sum - b_part)) + (b.value_ - b_part);
        });
    }
    friend constexpr Real operator-(Real a) {
        a.value_ = 0 - a.value_;
        return a;
    }
    friend constexpr Real operator-(Real a, Real b) { return a + -b; }
    friend constexpr Real operator*(Real a, Real b) {
        const Native product = a.value_ * b.value_;
        return Nearest(product, [=] { return std::fma(a.value_, b.value_, -product); });
    }
    friend constexpr Real operator/(Real a, Real b) {
        if (b.value_ == 0) return a.value_ == 0 ? 0 : a.value_ > 0 ? kLargest : -kLargest;
        const Native quotient = a.value_ / b.value_;
        return Nearest(quotient,
                       [=] { return std::fma(-quotient, b.value_, a.value_) / b.value_; });
    }

    constexpr Real& operator+=(Real other) { return *this = *this + other; }
    constexpr Real& operator-=(Real other) { return *this = *this - other; }
    constexpr Real& operator*=(Real other) { return *this = *this * other; }
    constexpr Real& operator/=(Real other) { return *this = *this / other; }

    friend constexpr bool operator==(Real a, Real b) { return a.value_ == b.value_; }
    friend constexpr std::partial_ordering operator<=>(Real a, Real b) {
        return a.value_ <=> b.value_;
    }

private:
    Native value_ = 0;
};

inline constexpr Real kPi = std::numbers::pi_v<long double>;

constexpr Real Abs(Real x) { return x < 0 ? -x : x; }

/// The integer part, toward zero.
inline Real Int(Real x) { return native::Trunc(x.Value()); }
inline Real Frac(Real x) { return x - Int(x); }
inline Real Floor(Real x) { return native::Floor(x.Value()); }

/// The nearest whole number, halves away from zero.
inline Real Rounded(Real x) { return native::Trunc(x.Value() + (x < 0 ? -0.5 : 0.5)); }

/// `Int` and `Rounded` as integers. They stop at a thousand million either way, so that any value
/// converts and two results can be added.
int Trunc(Real x);
int Round(Real x);

/// `Trunc` for a value that a 16-bit field will hold; it stops at the ends of that range.
int Trunc16(Real x);

inline Real Sqrt(Real x) { return std::sqrt(x.Value()); }
inline Real Sin(Real x) { return native::Sin(x.Value()); }
inline Real Cos(Real x) { return native::Cos(x.Value()); }
inline Real ArcTan(Real x) { return std::atan(x.Value()); }
inline Real Exp(Real x) { return std::exp(x.Value()); }
inline Real Ln(Real x) { return std::log(x.Value()); }
inline Real Log10(Real x) { return Ln(x) / Ln(10); }

/// A real as the files hold it: the exponent biased by 129 (0 for the value 0), then the 39-bit
/// fraction from its low byte up, with the sign in the top bit of the last byte.
using RealBytes = std::array<std::uint8_t, 6>;

RealBytes Encode(Real x);
Real Decode(const RealBytes& bytes);

/// What `x` is once it has been stored. Only in the coprocessor edition can that differ from `x`.
inline Real Stored(Real x) { return Decode(Encode(x)); }

}  // namespace zuv
