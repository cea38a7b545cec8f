/*
 * Recognises digits by drawing 0 to 9 in turn over a place on the shared text page and taking the
 * first that leaves the page's characters unchanged. The two readers apply this at fixed columns
 * and join the results into one string.
 */
#include "tests/support/readouts.h"

#include <algorithm>

#include "console/block_digits.h"
#include "console/write.h"
#include "platform/machine.h"

namespace zuv::test {
namespace {

/// The digit that would change no character if it were drawn there.
char DigitAt(int x, int y, void (*draw)(int, int, int) = Search) {
    TextPage& page = TheMachine().display.text;
    const TextPage shown = page;
    for (int digit = 0; digit <= 9; ++digit) {
        draw(x, y, digit);
        // Only characters are compared, so a digit in other colours still matches.
        const bool same =
            std::ranges::equal(page.cells, shown.cells, {}, &ScreenChars::ch, &ScreenChars::ch);
        // Restored before the return, so that a match leaves no trace either.
        page = shown;
        if (same) return static_cast<char>('0' + digit);
    }
    return '?';
}

}  // namespace

std::string ShownTime(int top) {
    return Join(DigitAt(18, top), DigitAt(25, top), DigitAt(33, top), DigitAt(40, top), ':',
                DigitAt(50, top), DigitAt(57, top));
}

std::string ShownAngles(int top) {
    const int middle = top + 3;
    // The minus sign is told by a single cell, three rows below `top`.
    const bool negative = TextMemory()[CellIndex(46, middle)].ch == U'▀'_cp;
    return Join(DigitAt(7, top), DigitAt(14, top), DigitAt(21, top), '.', DigitAt(31, top),
                DigitAt(37, middle, SmallSearch), negative ? " -" : " ", DigitAt(51, top),
                DigitAt(58, top), '.', DigitAt(68, top), DigitAt(74, middle, SmallSearch));
}

}  // namespace zuv::test
