/*
 * Refuses an entry with a sound, or shows a message and blocks until its time is up. A notice
 * gives the covered screen back, while a failure leaves by an exception.
 */
#include "console/alerts.h"

#include "console/screen.h"
#include "console/write.h"
#include "platform/program.h"
#include "platform/speaker.h"

namespace zuv {

void Beep() { Tone(kHighTone, 50ms); }

void Refuse(Refusal refusal) {
    if (refusal == Refusal::Bell) {
        Bell();
    } else {
        Beep();
    }
}

void ShowNotice(std::string_view message) {
    constexpr int kRow = 19;
    screens covered;
    ReadScr(covered);
    const std::string line = Join(' ', message, ' ');
    // On 80 columns a 20-character message makes a 22-character line from column 29 to 50.
    const int x = kColumns / 2 - Length(line) / 2;
    DoubleBox(Rect{x, kRow, x + Length(line) - 1, kRow}.Grown(1), Yellow);
    XYstring(x, kRow, line, LightRed);
    Delay(2s);
    WriteScr(covered);
}

void FailProgram(std::string_view message, Duration pause) {
    ClrScr();
    Write(message);
    Delay(pause);
    const std::size_t first = message.find_first_not_of(' ');
    throw DataFileFailure(ToUtf8(message.substr(first, message.find_last_not_of(' ') - first + 1)));
}

}  // namespace zuv
