/*
 * Shows the tracker's boxed notices, each held for a fixed pause. ShowBox draws the frame and its
 * three lines; ShowWarning adds the cleared screen, the beep and the red title.
 */
#include "tracker/screens/warnings.h"

#include "console/alerts.h"
#include "console/screen.h"
#include "console/write.h"

namespace zuv::tracker {
namespace {

// Does not clear the screen, so callers must do so first, or the box lands on top of the old text.
void ShowBox(Span title, std::string_view first_line, std::string_view second_line,
             Duration pause) {
    DoubleBox({18, 10, 62, 14}, LightCyan);
    Write(20, 11, title);
    WriteLines(20, 12, Yellow, {first_line, second_line});
    Delay(pause);
}

void ShowWarning(std::string_view first_line, std::string_view second_line, Duration pause) {
    ClrScr();
    Beep();
    ShowBox({LightRed, "        ***     WARNING      ***"}, first_line, second_line, pause);
}

void ComErrorMessage() {
    ShowWarning(" The Communication Port you have selected ",
                "    is not available on this computer !", 5s);
}

}  // namespace

void NoGraphicsMessage() {
    // Cleared here because this notice goes straight to ShowBox, without the beep of a warning.
    ClrScr();
    ShowBox({Yellow, "        *** BRELK AUTO TRACK ***"},
            " A EGA or VGA Monitor has not been found. ",
            "  Graphing Options will not be possible!", 5s);
}

void InterfaceErrorMessage() {
    ShowWarning(" The BRELK Interface is not working or it ",
                "  is not connected to the Port selected!", 1500ms);
}

void WarnOfLink(const BoxLink& link) {
    if (link.Interface_Error()) InterfaceErrorMessage();
    // Tested second, so with both errors the port message is the one that remains.
    if (link.Com_Port_Error()) ComErrorMessage();
}

}  // namespace zuv::tracker
