/*
 * Shows the two link warnings as a boxed message on a cleared screen. When WarnOfLink finds both
 * errors, the port message comes second and is the one left standing.
 */
#include "tracker/screens/link_warnings.h"

#include "console/alerts.h"
#include "console/screen.h"
#include "console/write.h"

namespace zuv::tracker {
namespace {

void ShowWarning(std::string_view first_line, std::string_view second_line, Duration pause) {
    ClrScr();
    Beep();
    // Text starts at column 20 and the right edge stands at 62, so a line longer than 42
    // characters would overwrite the frame.
    DoubleBox({18, 10, 62, 14}, LightCyan);
    Write(20, 11, LightRed, "        ***     WARNING      ***");
    Write(20, 12, Yellow, first_line);
    Write(20, 13, second_line);
    Delay(pause);
}

}  // namespace

void ComErrorMessage() {
    ShowWarning(" The Communication Port you have selected ",
                "    is not available on this computer !", 5s);
}

void InterfaceErrorMessage() {
    ShowWarning(" The BRELK Interface is not working or it ",
                "  is not connected to the Port selected!", 1500ms);
}

void WarnOfLink(const BoxLink& link) {
    if (link.Interface_Error()) InterfaceErrorMessage();
    if (link.Com_Port_Error()) ComErrorMessage();
}

}  // namespace zuv::tracker
