/*
 * Supplies the drawing callbacks for the main menu bar: title, key help, quit box and version. The
 * bar refers to `drive` and does not copy it, so the drive must outlive it, and the mode is looked
 * up whenever the bar is decorated.
 */
#include "tracker/menus/menu_bar.h"

#include "console/window.h"
#include "console/write.h"

namespace zuv::tracker {
namespace {

void Decorate(bool Demo) {
    Center(1, "BRELK ZUV AUTOTRACK ", Yellow);
    if (Demo) Center(2, "Demonstration  Mode ", LightCyan);
    Write(1, 25, Key("[Esc] "), Hint("DOS/Menu            "));
    Write(26, 25, Key("[F1] "), Hint("Version           "));
    Write(48, 25, Key("←↑↓→"_cp), Hint(" Move            "));
    Write(68, 25, Key("[CR] "), Hint("Select "));
}

void DrawQuitBox() {
    TextColor(LightCyan);
    Box(Frame::Double, {21, 12, 59, 14});
    Center(13, kQuitQuestion, Yellow);
}

void ShowVersion() {
    VersionMenu(LightCyan, " By the ZUV Project.    February 1994    Version 6:00");
}

}  // namespace

MenuBar DefineBarMenu(const Drive& drive) {
    return {.keys = KeySet::Full,
            .Decorate = [&drive] { Decorate(drive.Demo); },
            .DrawQuitBox = DrawQuitBox,
            .ShowVersion = ShowVersion};
}

}  // namespace zuv::tracker
