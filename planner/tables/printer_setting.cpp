/*
 * Steps the paper setting and tests the printer each time printing is on. A failed test ends in
 * PrinterRefused, which sets the caller's paper to Off through the reference.
 */
#include "planner/tables/printer_setting.h"

#include "console/screen.h"
#include "console/write.h"
#include "platform/clock.h"
#include "platform/printer.h"

namespace zuv::planner {
namespace {

constexpr PageLayout kElevenInchPage{.PageLength = 68, .TopMargin = 1, .BottomMargin = 5};
constexpr PageLayout kA4Page{.PageLength = 70, .TopMargin = 1, .BottomMargin = 1};

}  // namespace

void PrintError(Paper& PP) {
    if (PP != Paper::Off && !TestPrinter()) PrinterRefused(PP);
}

// Blanks the place of the notice afterwards and does not bring back what stood there; a caller
// that needs it must save the screen first.
void PrinterRefused(Paper& PP) {
    constexpr Rect kNotice{28, 21, 54, 23};
    TextColor(Yellow);
    Box(Frame::Single, kNotice);
    Write(29, 22, LightRed, "    Turn Printer On!!    ");
    Delay(4s);
    PP = Paper::Off;
    for (int y = kNotice.y1; y <= kNotice.y2; ++y) {
        Write(kNotice.x1, y, Blanks(kNotice.Width()));
    }
}

void StepPrinter(filedata& setup, const PageLayout& user_page) {
    setup.PP = Next(setup.PP, Paper::Off, Paper::UserDefined);
    // Must come before the switch: a refusal turns PP to Off, and the page then stays as it was.
    PrintError(setup.PP);
    switch (setup.PP) {
        case Paper::ElevenInch: setup.page = kElevenInchPage; break;
        case Paper::A4: setup.page = kA4Page; break;
        case Paper::UserDefined: setup.page = user_page; break;
        case Paper::Off: break;
    }
}

}  // namespace zuv::planner
