#include "tracker/graph/screen_dump.h"

#include <string>

#include "platform/graphics/text.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "tracker/graph/status_line.h"

namespace zuv::tracker {
namespace {

constexpr Rect kPrinted{0, 0, 580, 279};
constexpr int kPins = 8;
constexpr char kPinsHeight = 24;  ///< in 216ths of an inch: the line spacing at which bands abut
constexpr char kEightyDotsAnInch = 4;
constexpr std::string_view kNextBand = "\n\r";

/// The column of dots below `top`, the highest in the top bit. Every colour but black is a dot.
char Dots(Point top) {
    int dots = 0;
    for (int pin = 0; pin < kPins; ++pin) {
        dots = dots << 1 | (GetPixel({top.x, top.y + pin}) == Black ? 0 : 1);
    }
    return static_cast<char>(dots);
}

std::string HardCopy() {
    std::string job{kEscape, '3', kPinsHeight};
    job += kNextBand;
    for (int y = kPrinted.y1; y <= kPrinted.y2; y += kPins) {
        job += {kEscape, '*', kEightyDotsAnInch, kPrinted.Width() % 256, kPrinted.Width() / 256};
        for (int x = kPrinted.x1; x <= kPrinted.x2; ++x) {
            job += Dots({x, y});
        }
        job += kNextBand;
    }
    return job.append("\r").append(kLineEnd).append(kLineEnd);
}

}  // namespace

void PrintError() {
    if (TestPrinter() && Print(HardCopy())) return;
    ClearStatus();
    DrawText({250, kStatusCentre.y}, Anchor::Left, "Turn Printer On!!", Yellow);
    Delay(1s);
    ClearStatus();
}

}  // namespace zuv::tracker
