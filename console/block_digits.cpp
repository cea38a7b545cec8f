/*
 * Draws the big and small digits of the displays from two fonts of text rows, both through
 * DrawDigit. Readouts and times are split into single digits at fixed columns. A digit overwrites
 * its whole block of cells, so a display is updated in place without being cleared.
 */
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

void DrawDigit(std::span<const std::string_view> font, int x, int y, int digit) {
    if (digit < 0 || digit > 9) return;
    // Ten digits have nine gaps between them: a big row of 59 gives (59 + 1) / 10 = 6, so the
    // digit 7 is the 5 characters from 42. A small row of 29 gives 3.
    const int pitch = (Length(font.front()) + 1) / 10;
    for (const std::string_view row : font) {
        Write(x, y++, row.substr(digit * pitch, pitch - 1));
    }
}

// A value of 7 shows as 07; from 100 on the tens digit is out of range and its place keeps what it
// showed.
void ShowTwoDigits(int tens_x, int units_x, int top, int value) {
    Search(tens_x, top, value / 10);
    Search(units_x, top, value % 10);
}

}  // namespace

void Search(int XC, int YC, int Position) { DrawDigit(kBigDigits, XC, YC, Position); }

void SmallSearch(int XC, int YC, int Position) { DrawDigit(kSmallDigits, XC, YC, Position); }

void ShowReadout(int top, const Readout& readout, bool negative, Colour colour,
                 Colour last_digits) {
    const int middle = top + 3;
    // The small digits come first, so that `colour` is the one left set.
    TextColor(last_digits);
    SmallSearch(37, middle, readout.AI[4]);
    SmallSearch(74, middle, readout.EI[3]);

    TextColor(colour);
    Search(7, top, readout.AI[0]);
    Search(14, top, readout.AI[1]);
    Search(21, top, readout.AI[2]);
    Write(28, middle, "▀"_cp);
    Search(31, top, readout.AI[3]);

    // Three blanks wipe out the minus sign of an earlier negative elevation.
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
    // The new box is only 8 columns wide, so 16 columns are blanked first.
    for (int y = 22; y <= 24; ++y) {
        Write(1, y, Green, Blanks(16));
    }
    DoubleBox({1, 22, 8, 24}, Green);
    Write(3, 23, White, "Moon");
}

}  // namespace zuv
