#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics/page.h"
#include "platform/serial_line.h"
#include "platform/text_page.h"

namespace zuv {

enum class Adapter { MonochromeText, ColourText, Vga };

struct Display {
    TextPage text;
    GraphicsPage graphics;
};

/// The bytes of the keys not yet read; an extended key is a zero byte and its scan code.
using KeyQueue = std::deque<char>;

/// Keys that came one after another, and whether the terminal marked them as pasted.
struct KeyRun {
    std::string keys;
    bool pasted = false;

    bool operator==(const KeyRun& other) const = default;
};

/// What came from the keyboard, in the order in which it came.
using KeyInput = std::vector<KeyRun>;

/// Adds `keys` at the end of `input`, to its last run where that is of the same kind.
inline void AddKeys(KeyInput& input, std::string_view keys, bool pasted = false) {
    if (keys.empty()) return;
    if (input.empty() || input.back().pasted != pasted) input.push_back({{}, pasted});
    input.back().keys += keys;
}

/// Adds all of `more` at the end of `input`, run by run.
inline void AddKeys(KeyInput& input, const KeyInput& more) {
    for (const KeyRun& run : more) {
        AddKeys(input, run.keys, run.pasted);
    }
}

/// What would end a wait, besides its time running out.
enum class Awaiting { Time, Key };

/// Thrown out of a poll or a wait when the program is told to end: by a signal, by the closing
/// of its window or by the end of its input. Destructors must therefore neither poll nor wait.
struct Interrupted {
    int signal = 0;  ///< 0 when it was no signal
};

/// What stands between the machine and the world: a terminal, a window or a test.
class FrontEnd {
public:
    FrontEnd() = default;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;
    virtual ~FrontEnd() = default;

    virtual Adapter DisplayAdapter() const = 0;
    virtual void Show(const Display& display) = 0;

    /// Lets up to `limit` pass and adds what is typed or pasted to `keys`. It may return early.
    virtual void Await(Duration limit, Awaiting what, KeyInput& keys) = 0;

    virtual Duration Uptime() = 0;
    virtual WallTime HostTime(ClockZone zone) = 0;

    /// Holds a tone until the next call; 0 is silence.
    virtual void Tone(int hertz) = 0;
    virtual void Bell() = 0;

    /// The line behind port 0 to 3 (COM1 to COM4), or null when there is none.
    virtual std::unique_ptr<SerialLine> OpenSerialLine(int port) = 0;
};

}  // namespace zuv
