/*
 * Draws two full-screen text pages and holds each until a key or a timeout. Both pages end in the
 * same wait routine, which answers true only once F1 has led to the version window; the caller
 * then decides what to draw next. The first page repeats itself on true, while the second hands
 * over to the first, so control never goes back to the second.
 */
#include "planner/titles/titles.h"

#include <initializer_list>

#include "console/menu.h"
#include "console/window.h"
#include "console/write.h"
#include "planner/titles/block_letters.h"

namespace zuv::planner {
namespace {

constexpr std::string_view VersionDate = "Oct 93";
constexpr std::string_view VersionNumber = "7:02";

constexpr Duration kTitleTime = 5s;

struct PlacedLetter {
    int x;
    int y;
    char letter;
};

// clang-format off
constexpr PlacedLetter kName[] = {
    {22, 6, 'Z'}, {33, 6, 'U'}, {47, 6, 'V'},
    {1, 16, 'P'}, {12, 16, 'L'}, {21, 16, 'A'}, {33, 16, 'N'}, {47, 16, 'N'}, {61, 16, 'E'},
    {70, 16, 'R'},
};
// clang-format on

/// Two antennas, one above the other.
void Yagi(int x, int y) {
    YagiR(x, y);
    YagiR(x, y + 3);
}

void DrawIntro() {
    CursorOff();
    ClrScr();
    Yagi(5, 2);
    Yagi(65, 2);
    // The box glyphs need `_cp`, which makes each one a single code page byte at compile time;
    // plain ASCII lines go without it, since ASCII stands for itself.
    WriteLines(31, 1, Yellow,
               {"─── ╔╗  ╔═╗ ╔═ ╥  ╥╔═"_cp,  //
                "THE ╠╩╗ ╠╦╝ ╠═ ║  ╠╩╗"_cp,  //
                "─── ╚═╝ ╨╚═ ╚═ ╚═ ╨ ╨"_cp});
    // Letters are eight rows high, so the upper line of them fills rows 6 to 13 and the lower one
    // rows 16 to 23, which leaves row 25 for the version.
    for (const auto& [x, y, letter] : kName) {
        BlockLetter(x, y, letter);
    }
    Center(25, Join(VersionDate, "  Version ", VersionNumber), Yellow);
}

void DrawHeading() {
    ClrScr();
    CursorOff();
    TextColor(Green);
    Box(Frame::Double, {1, 1, 79, 25});
    // Row 25 is the frame's bottom edge, so this has to follow `Box`, or the border would cover
    // it.
    Write(30, 25, Key(" [any Key] "), Hint("for Program "));
    Write(10, 3, Yellow, "           Welcome to the BRELK ZUV PLANNER");
    WriteLines(10, 5, Yellow,
               {"This Software  was developed primarily as an aid for Amateur",
                "Radio Operators wishing to communicate by reflecting signals",
                "off the Moon. This communication mode is commonly refered to",
                "as moonbounce, or ZUV for short."});
    WriteLines(10, 10, Yellow,
               {"The routines built into this software provide the necessary",
                "information  to  track  the  Moon and to measure a stations",
                "performance  and  thus  their  capability  of  establishing",
                "communications. In addition, common window calculations are",
                "provided to ensure both  Stations can visually see the Moon",  //
                "at the same time."});
    Write(10, 17, LightRed, "    Help instructions are available by reading ZUV.DOC.    ");
    Yagi(10, 19);
    WriteLines(49, 19, LightCyan,
               {"   The ZUV Project",        //
                "─────────────────────"_cp,  //
                " Written for all who",      //
                "  listen for echoes",       //
                "    from the Moon"});
}

/// Leaves a title on show for its time; true when the user asked to see the version, and has.
bool WaitOrShowVersion() {
    // `InKey` is reached only when a key is waiting; a timeout ends the title without reading one.
    if (!WaitForKey(kTitleTime) || InKey().Key != F1) return false;
    VersionMenu(LightGrey,
                Join(" Written by the ZUV Project.  ", VersionDate, "   Version ", VersionNumber));
    return true;
}

}  // namespace

void Intro() {
    do {
        DrawIntro();
    } while (WaitOrShowVersion());
}

void Heading() {
    DrawHeading();
    if (WaitOrShowVersion()) Intro();
}

}  // namespace zuv::planner
