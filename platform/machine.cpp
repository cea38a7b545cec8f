#include "platform/machine.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/keyboard.h"
#include "platform/uart.h"

namespace zuv {
namespace {

constexpr Duration kFrameTime = 16667us;

/// What a PC's keyboard buffer holds of the keys typed at a busy program. Each key beyond is
/// refused with the bell, so that a key held down cannot keep it busy long after it was let go.
constexpr int kMostKeystrokesWaiting = 15;

Machine* the_machine = nullptr;

/// The bytes of the keystroke that starts at `at`: an extended key is one keystroke of two.
template <class Keys>
std::size_t KeystrokeLength(const Keys& keys, std::size_t at) {
    return keys[at] == kExtendedKey && at + 1 < keys.size() ? 2 : 1;
}

/// The keystrokes waiting, counted as far as the most that may wait.
int KeystrokesWaiting(const KeyQueue& keys) {
    int count = 0;
    for (std::size_t at = 0; at < keys.size() && count < kMostKeystrokesWaiting; ++count) {
        at += KeystrokeLength(keys, at);
    }
    return count;
}

/// Esc is the operator's way out, so a typed one goes ahead of the keys that wait, which are
/// dropped with one bell. The Escs among them stay, as each leaves a screen of its own.
void DropAllButEscs(Machine& machine) {
    KeyQueue escs;
    for (std::size_t at = 0; at < machine.keys.size(); at += KeystrokeLength(machine.keys, at)) {
        if (machine.keys[at] == kEscape) escs.push_back(kEscape);
    }
    if (escs.size() == machine.keys.size()) return;
    machine.keys = std::move(escs);
    machine.front_end->Bell();
}

/// Adds what the front end read, in one piece or many. A paste that the terminal marked is kept
/// whole whenever it comes. So is what comes while the program waits for a key, with none waiting,
/// since that is the user's input however much an unmarked paste brings. What is typed at a busy
/// program is taken a keystroke at a time while there is room.
void TakeTyped(Machine& machine, const KeyInput& input, bool awaited) {
    for (const KeyRun& run : input) {
        if (run.pasted) {
            machine.keys.insert(machine.keys.end(), run.keys.begin(), run.keys.end());
            continue;
        }
        const std::string_view keys = run.keys;
        for (std::size_t at = 0; at < keys.size();) {
            const std::string_view keystroke = keys.substr(at, KeystrokeLength(keys, at));
            if (keystroke.front() == kEscape) DropAllButEscs(machine);
            if (awaited || KeystrokesWaiting(machine.keys) < kMostKeystrokesWaiting) {
                machine.keys.insert(machine.keys.end(), keystroke.begin(), keystroke.end());
            } else {
                machine.front_end->Bell();
            }
            at += keystroke.size();
        }
    }
}

}  // namespace

Machine::Machine(FrontEnd& front) : front_end(&front) { the_machine = this; }

Machine::~Machine() { the_machine = nullptr; }

Machine& TheMachine() { return *the_machine; }

Adapter DisplayAdapter() { return TheMachine().front_end->DisplayAdapter(); }

void AttendUntil(Duration deadline, Awaiting what) {
    Machine& machine = TheMachine();
    const Duration now = Uptime();
    // A poll finds the program busy; only a wait finds it ready for what is typed.
    const bool waits_for_key = what == Awaiting::Key && deadline > now;
    const bool awaited = waits_for_key && machine.keys.empty();
    // Polls and short waits show a frame at most in each frame's time. A wait for a key shows
    // what was drawn before it, even one that ends within the frame, as at the turn of a second
    // on a screen with a clock: the answer to the key before it would wait for the wait after.
    if (now >= machine.next_frame || deadline - now >= kFrameTime || waits_for_key) {
        machine.front_end->Show(machine.display);
        machine.next_frame = Uptime() + kFrameTime;
    }
    KeyInput typed;
    machine.front_end->Await(std::max(deadline - Uptime(), Duration::zero()), what, typed);
    TakeTyped(machine, typed, awaited);
    Uart::SendWaitingBytes();
}

void KeepAlive() {
    const Duration now = Uptime();
    if (now >= TheMachine().next_frame) AttendUntil(now, Awaiting::Time);
}

}  // namespace zuv
