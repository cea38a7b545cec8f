#include "console/block_digits.h"

#include <span>

#include "console/screen.h"
#include "console/write.h"

namespace zuv {
namespace {

// The ten digits side by side, a column apart.
constexpr std::string_view kBigDigits[] = {
    " ▄▄▄    ▄    ▄▄▄   ▄▄▄     ▄  ▄▄▄▄▄  ▄▄▄  ▄▄▄▄▄  ▄▄▄   ▄▄▄ "_cp,
    "█   █  ▀█   ▀   █ ▀   █   ██  █     █   ▀     █ █   █ █   █"_cp,
    "█   █   █      █    ▄▄▀  █ █  █▄▄▄  █▄▄▄     █  ▀▄▄▄▀ █   █"_cp,
    "█   █   █     █       █ █▄▄█▄     █ █   █   █   █   █  ▀▀▀▄"_cp,
    "█   █   █    █    ▄   █    █  ▄   █ █   █  █    █   █ ▄   █"_cp,
    " ▀▀▀   ▀▀▀  ▀▀▀▀▀  ▀▀▀     ▀   ▀▀▀   ▀▀▀  ▀      ▀▀▀   ▀▀▀ "_cp,
};
constexpr std::string_view kSmallDigits[] = {
    "┌┐  ┐ ┌┐ ┌┐ ┌┌ ┌┐ ┌┐ ┌┐ ┌┐ ┌┐"_cp,
    "││  │ ┌┘  ┤ └┤ └┐ ├┐  │ ├┤ └┤"_cp,
    "└┘  ┴ └┘ └┘  ┴ └┘ └┘  ┴ └┘ └┘"_cp,
};

constexpr int kFullCircle = 36000;

void DrawDigit(std::span<const std::string_view> font, int x, int y, int digit) {
    if (digit < 0 || digit > 9) return;
    const int pitch = (Length(font.front()) + 1) / 10;
    for (const std::string_view row : font) {
        Write(x, y++, row.substr(digit * pitch, pitch - 1));
    }
}

template <std::size_t Count>
std::array<int, Count> DigitsOf(int number) {
    std::array<int, Count> digits{};
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = number % 10;
        number /= 10;
    }
    if (number != 0) digits.fill(9);
    return digits;
}

void ShowTwoDigits(int tens_x, int units_x, int top, int value) {
    Search(tens_x, top, value / 10);
    Search(units_x, top, value % 10);
}

}  // namespace

void Search(int XC, int YC, int Position) { DrawDigit(kBigDigits, XC, YC, Position); }

void SmallSearch(int XC, int YC, int Position) { DrawDigit(kSmallDigits, XC, YC, Position); }

Readout AzElSearchConvertIndicator(Real AzIndReal, Real ElIndReal) {
    const int azimuth = Round(AzIndReal);
    const int elevation = Round(Abs(ElIndReal));
    const int bearing = azimuth < 0 ? (azimuth % kFullCircle + kFullCircle) % kFullCircle : azimuth;
    return {azimuth, elevation, DigitsOf<5>(bearing), DigitsOf<4>(elevation)};
}

Readout AzElSearchConvert(Real AZ0, Real EL0) {
    return AzElSearchConvertIndicator(AZ0 * 100, EL0 * 100);
}

void ShowReadout(int top, const Readout& readout, bool negative, Colour colour,
                 Colour last_digits) {
    const int middle = top + 3;
    TextColor(last_digits);
    SmallSearch(37, middle, readout.AI[4]);
    SmallSearch(74, middle, readout.EI[3]);

    TextColor(colour);
    Search(7, top, readout.AI[0]);
    Search(14, top, readout.AI[1]);
    Search(21, top, readout.AI[2]);
    Write(28, middle, "▀"_cp);
    Search(31, top, readout.AI[3]);

    Write(46, middle, negative ? "▀▀▀"_cp : "   ");
    Search(51, top, readout.EI[0]);
    Search(58, top, readout.EI[1]);
    Write(65, middle, "▀"_cp);
    Search(68, top, readout.EI[2]);
}

void ShowBigTime(int top, const DateTime& time, Colour colour) {
    TextColor(colour);
    ShowTwoDigits(18, 25, top, time.hour);
    ShowTwoDigits(33, 40, top, time.minute);
    Write(47, top + 2, "▀"_cp);
    Write(47, top + 3, "▄"_cp);
    ShowTwoDigits(50, 57, top, time.second);
}

void MoonName() {
    for (int y = 22; y <= 24; ++y) {
        Write(1, y, Green, Blanks(16));
    }
    DoubleBox({1, 22, 8, 24}, Green);
    Write(3, 23, White, "Moon");
}

}  // namespace zuv
