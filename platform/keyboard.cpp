#include "platform/keyboard.h"

#include "platform/machine.h"

namespace zuv {
namespace {

constexpr std::size_t kLongestLine = 255;

/// Takes back the last character of `line`, also where its echo has wrapped.
void RubOut(std::string& line) {
    if (line.empty()) return;
    line.pop_back();
    const bool wrapped = WhereX() == 1;
    const int x = wrapped ? TheMachine().display.text.window.Width() : WhereX() - 1;
    const int y = wrapped ? WhereY() - 1 : WhereY();
    GotoXY(x, y);
    WriteText(" ");
    GotoXY(x, y);
}

}  // namespace

std::string ExtendedKey(ScanCode code, int offset) {
    return {kExtendedKey, static_cast<char>(static_cast<int>(code) + offset)};
}

bool KeyPressed() { return WaitForKey(Duration::zero()); }

bool WaitForKey(Duration limit) {
    const KeyQueue& keys = TheMachine().keys;
    const Duration deadline = Uptime() + limit;
    while (keys.empty()) {
        AttendUntil(deadline, Awaiting::Key);
        if (Uptime() >= deadline) break;
    }
    return !keys.empty();
}

char ReadKey() {
    while (!WaitForKey(1h)) {
    }
    KeyQueue& keys = TheMachine().keys;
    const char key = keys.front();
    keys.pop_front();
    return key;
}

std::string ReadLine() {
    std::string line;
    for (char key = ReadKey(); key != kEnter; key = ReadKey()) {
        if (key == kExtendedKey) {
            ReadKey();
        } else if (key == kBackspace) {
            RubOut(line);
        } else if (key == kEscape) {
            while (!line.empty()) {
                RubOut(line);
            }
        } else if (static_cast<unsigned char>(key) >= ' ' && line.size() < kLongestLine) {
            line += key;
            WriteText({&key, 1});
        }
    }
    WriteText("\r\n");
    return line;
}

}  // namespace zuv
