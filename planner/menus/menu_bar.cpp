/*
 * Supplies the drawing callbacks for the main menu bar; the caller fills in its items.
 */
#include "planner/menus/menu_bar.h"

#include "console/write.h"

namespace zuv::planner {
namespace {

void Decorate() {
    Center(1, "BRELK ZUV PLANNER ", Yellow);
    Write(1, 25, Key("[Esc] "), Hint("DOS/Menu            "));
    Write(33, 25, Hint("Move "));
    Write(68, 25, Key("[CR] "), Hint("Select "));
    // On an 80-column screen the four centred arrows start at column 39, just right of "Move ",
    // which ends at 37.
    Center(25, "←↑↓→"_cp, White);
}

void DrawQuitBox() {
    TextColor(LightCyan);
    Box(Frame::Double, {18, 10, 56, 12});
    Write(20, 11, Yellow, kQuitQuestion);
}

}  // namespace

MenuBar DefineBarMenu() { return {.Decorate = Decorate, .DrawQuitBox = DrawQuitBox}; }

}  // namespace zuv::planner
