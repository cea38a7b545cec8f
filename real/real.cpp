/*
 * Stops reals at integer limits, and packs them into the six stored bytes and back. Real's own
 * range is what makes the packing fit: its smallest size, 2^-128, gets exponent byte 1 and its
 * largest, just under 2^127, gets 255, which leaves 0 free to mean the value 0.
 */
#include "real/real.h"

#include <algorithm>
#include <limits>

namespace zuv {
namespace {

constexpr int kIntegerLimit = 1'000'000'000;

constexpr int kExponentBias = 129;
constexpr int kFractionBits = Real::kSignificandBits - 1;
/// The place of the implied leading 1 holds the sign in the stored form.
constexpr std::uint64_t kTopBit = std::uint64_t{1} << kFractionBits;

}  // namespace

int Trunc(Real x) {
    // Clamped before the cast, because converting a floating value that int cannot hold is
    // undefined.
    return static_cast<int>(std::clamp<Real::Native>(x.Value(), -kIntegerLimit, kIntegerLimit));
}

int Round(Real x) { return Trunc(Rounded(x)); }

int Trunc16(Real x) {
    using Limits = std::numeric_limits<std::int16_t>;
    return std::clamp<int>(Trunc(x), Limits::min(), Limits::max());
}

RealBytes Encode(Real x) {
    if (x == 0) return {};
    const Real::Native size = Abs(x).Value();
    int exponent = std::ilogb(size);
    auto significand =
        static_cast<std::uint64_t>(std::nearbyint(std::ldexp(size, kFractionBits - exponent)));
    // A long double just under 2 can round up to 2^40; it is then written as 2^39 with the next
    // exponent.
    if (significand == 2 * kTopBit) {
        significand = kTopBit;
        ++exponent;
    }
    // For 1.5 the last byte is 0x40; for -1.5 the leading 1 stays in as the sign and makes it
    // 0xC0.
    const std::uint64_t signed_fraction = x < 0 ? significand : significand - kTopBit;
    RealBytes bytes{static_cast<std::uint8_t>(exponent + kExponentBias)};
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(signed_fraction >> 8 * (i - 1));
    }
    return bytes;
}

Real Decode(const RealBytes& bytes) {
    if (bytes[0] == 0) return 0;
    std::uint64_t signed_fraction = 0;
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        signed_fraction |= std::uint64_t{bytes[i]} << 8 * (i - 1);
    }
    const double size = std::ldexp(static_cast<double>(signed_fraction | kTopBit),
                                   bytes[0] - kExponentBias - kFractionBits);
    return (signed_fraction & kTopBit) != 0 ? -size : size;
}

}  // namespace zuv
