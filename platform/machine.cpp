#include "platform/machine.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/uart.h"

namespace zuv {
namespace {

constexpr Duration kFrameTime = 16667us;

/// What a PC's keyboard buffer holds of the keys typed at a busy program. Each key beyond is
/// refused with the bell, so that they cannot keep it busy long after: Esc waits for at most these.
constexpr int kMostKeystrokesWaiting = 15;

Machine* the_machine = nullptr;

/// The bytes of the keystroke that starts at `at`: an extended key is one keystroke of two.
std::size_t KeystrokeLength(const KeyQueue& keys, std::size_t at) {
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

/// Adds what the front end read, in one piece or many, a keystroke at a time while there is room.
/// What comes while the program waits for a key, with none waiting, is the user's input, however
/// much a paste brings, and all of it is kept.
void TakeTyped(Machine& machine, const KeyQueue& typed, bool awaited) {
    if (awaited) {
        machine.keys.insert(machine.keys.end(), typed.begin(), typed.end());
        return;
    }
    int waiting = KeystrokesWaiting(machine.keys);
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t end = at + KeystrokeLength(typed, at);
        if (waiting < kMostKeystrokesWaiting) {
            for (; at < end; ++at) {
                machine.keys.push_back(typed[at]);
            }
            ++waiting;
        } else {
            machine.front_end->Bell();
            at = end;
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
    KeyQueue typed;
    machine.front_end->Await(std::max(deadline - Uptime(), Duration::zero()), what, typed);
    TakeTyped(machine, typed, awaited);
    Uart::SendWaitingBytes();
}

void KeepAlive() {
    const Duration now = Uptime();
    if (now >= TheMachine().next_frame) AttendUntil(now, Awaiting::Time);
}

}  // namespace zuv
