/*
 * Draws large letters from pictures of seven rows, each in two passes: a shadow, then the face
 * over it.
 */
#include "planner/titles/block_letters.h"

#include <array>
#include <string_view>

#include "console/write.h"

namespace zuv::planner {
namespace {

// The rows of one letter are equally wide, but widths differ between letters: L takes 7 columns
// and N takes 12. The _cp texts hold one byte for each character, so an index into a row is also a
// screen column.
struct Shape {
    char letter;
    std::array<std::string_view, 7> rows;
};

// clang-format off
constexpr Shape kShapes[] = {
    {'A', {"  ██████  "_cp,
           " ███  ███ "_cp,
           "███    ███"_cp,
           "███    ███"_cp,
           "██████████"_cp,
           "███    ███"_cp,
           "███    ███"_cp}},
    {'E', {"███████"_cp,
           "███    "_cp,
           "███    "_cp,
           "██████ "_cp,
           "███    "_cp,
           "███    "_cp,
           "███████"_cp}},
    {'L', {"███    "_cp,
           "███    "_cp,
           "███    "_cp,
           "███    "_cp,
           "███    "_cp,
           "███    "_cp,
           "███████"_cp}},
    {'N', {"████     ███"_cp,
           "█████    ███"_cp,
           "██████   ███"_cp,
           "███ ████ ███"_cp,
           "███   ██████"_cp,
           "███    █████"_cp,
           "███     ████"_cp}},
    {'P', {"████████ "_cp,
           "███   ███"_cp,
           "███   ███"_cp,
           "████████ "_cp,
           "███      "_cp,
           "███      "_cp,
           "███      "_cp}},
    {'R', {"████████ "_cp,
           "███   ███"_cp,
           "███   ███"_cp,
           "████████ "_cp,
           "███ ███  "_cp,
           "███  ███ "_cp,
           "███   ███"_cp}},
    {'U', {"███      ███"_cp,
           "███      ███"_cp,
           "███      ███"_cp,
           "███      ███"_cp,
           "███      ███"_cp,
           "████    ████"_cp,
           "  ████████  "_cp}},
    {'V', {"███      ███"_cp,
           "███      ███"_cp,
           " ███    ███ "_cp,
           " ███    ███ "_cp,
           "  ███  ███  "_cp,
           "   ██████   "_cp,
           "    ████    "_cp}},
    {'Z', {"█████████"_cp,
           "     ███ "_cp,
           "    ███  "_cp,
           "   ███   "_cp,
           "  ███    "_cp,
           " ███     "_cp,
           "█████████"_cp}},
};
// clang-format on

void Stamp(int x, int y, const Shape& shape, Colour colour, char glyph) {
    for (const std::string_view row : shape.rows) {
        for (int i = 0; i < Length(row); ++i) {
            // Blanks are skipped and not written, so the shadow and whatever else is on the screen
            // show through the gaps of a letter.
            if (row[i] != ' ') Write(x + i, y, colour, glyph);
        }
        ++y;
    }
}

}  // namespace

// A letter without a shape draws nothing.
void BlockLetter(int x, int y, char letter) {
    for (const Shape& shape : kShapes) {
        if (shape.letter != letter) continue;
        // The shadow goes first, one column right and one row down, so that the face covers it
        // where they overlap. An L at column 10, row 5 has its face in columns 10 to 16 and rows 5
        // to 11; its shadow reaches column 17 and row 12, which the caller must leave room for.
        Stamp(x + 1, y + 1, shape, Green, U'░'_cp);
        Stamp(x, y, shape, LightGreen, U'█'_cp);
    }
}

}  // namespace zuv::planner
