#include "platform/keyboard.h"

#include <algorithm>

#include "platform/machine.h"

namespace zuv {
namespace {

constexpr std::size_t kLongestLine = 255;

/// Takes back the last character of `line` and its echo.
void RubOut(std::string& line) {
    if (line.empty()) return;
    line.pop_back();
    const int x = WhereX() - 1;
    GotoXY(x, WhereY());
    WriteText(" ");
    GotoXY(x, WhereY());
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
    // The field runs from the cursor to the last column but one of the window, so that neither
    // the echo nor the cursor leaves its row.
    const int columns = TheMachine().display.text.window.Width() - WhereX();
    const std::size_t longest =
        std::min(kLongestLine, static_cast<std::size_t>(std::max(columns, 0)));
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
        } else if (static_cast<unsigned char>(key) >= ' ' && line.size() < longest) {
            line += key;
            WriteText({&key, 1});
        }
    }
    WriteText("\r\n");
    return line;
}

}  // namespace zuv
