/*
 * Rounds angles to whole hundredths of a degree and splits them into digits; the entry for degrees
 * scales by 100 and uses the other. A negative azimuth is wrapped for the digits only, so `AzReal`
 * keeps its sign.
 */
#include "console/readout_digits.h"

namespace zuv {
namespace {

constexpr int kFullCircle = 36000;

template <std::size_t Count>
std::array<int, Count> DigitsOf(int number) {
    std::array<int, Count> digits{};
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = number % 10;
        number /= 10;
    }
    // Whatever is left did not fit: 100000 in five digits leaves 1.
    if (number != 0) digits.fill(9);
    return digits;
}

}  // namespace

Readout AzElSearchConvertIndicator(Real AzIndReal, Real ElIndReal) {
    const int azimuth = Round(AzIndReal);
    const int elevation = Round(Abs(ElIndReal));
    // `%` keeps the sign of -9000, so the circle is added to give 27000. The second `%` turns the
    // 36000 that comes from -36000 into 0.
    const int bearing = azimuth < 0 ? (azimuth % kFullCircle + kFullCircle) % kFullCircle : azimuth;
    return {azimuth, elevation, DigitsOf<5>(bearing), DigitsOf<4>(elevation)};
}

Readout AzElSearchConvert(Real AZ0, Real EL0) {
    return AzElSearchConvertIndicator(AZ0 * 100, EL0 * 100);
}

}  // namespace zuv
