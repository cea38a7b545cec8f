/*
 * Opens pop-up windows on the text page and takes them away again. Opening saves the page and the
 * cursor in the window's record, and closing restores them from there, so it must follow an
 * opening. Closing returns to the main screen's area and colours, even if another window was in
 * force before.
 */
#include "console/window.h"

#include "console/keys.h"
#include "console/write.h"

namespace zuv {
namespace {

void Enter(Rect area, Colour fg, Colour bg) {
    SetTextWindow(area);
    TextColor(fg);
    TextBackground(bg);
}

}  // namespace

void DefineMainScreen() {
    Enter(MainScreen.area, MainScreen.FG, MainScreen.BG);
    ClrScr();
}

WindType DefineWindow(Rect area, Colour fg, Colour bg, Colour boxfg, Colour boxbg,
                      std::string_view message) {
    return {area, fg, bg, boxfg, boxbg, std::string(message)};
}

bool OpenWindow(WindType& window) {
    if (window.Status == WindStatus::Open) return false;
    window.Status = WindStatus::Open;
    // Saving comes before any drawing, or the frame would be put back as part of the old screen.
    ReadScr(window.WScr);
    window.WScr.x = WhereX();
    window.WScr.y = WhereY();

    const Rect& area = window.area;
    DoubleBox(area.Grown(1), window.boxfg, window.boxbg);
    // For an area from column 14 to 67 the title gets at most 53 characters, columns 15 to 67,
    // which leaves the frame's corner at 68 whole.
    XYstring(area.x1 + 1, area.y1 - 1, window.Message.substr(0, area.x2 - area.x1), window.boxfg,
             window.boxbg);
    Enter(area, window.fg, window.bg);
    ClrScr();
    return true;
}

void CloseWindow(const WindType& window) {
    Enter(MainScreen.area, MainScreen.FG, MainScreen.BG);
    WriteScr(window.WScr);
    GotoXY(window.WScr.x, window.WScr.y);
}

void VersionMenu(Colour frame, std::string_view line) {
    WindType window = DefineWindow({14, 13, 67, 13}, Yellow, Black, frame, Black, "");
    OpenWindow(window);
    Write(line);
    InKey();
    CloseWindow(window);
}

}  // namespace zuv
