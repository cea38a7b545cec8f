#include "platform/machine.h"

#include <algorithm>

#include "platform/uart.h"

namespace zuv {
namespace {

constexpr Duration kFrameTime = 16667us;

Machine* the_machine = nullptr;

}  // namespace

Machine::Machine(FrontEnd& front) : front_end(&front) { the_machine = this; }

Machine::~Machine() { the_machine = nullptr; }

Machine& TheMachine() { return *the_machine; }

Adapter DisplayAdapter() { return TheMachine().front_end->DisplayAdapter(); }

void AttendUntil(Duration deadline, Awaiting what) {
    Machine& machine = TheMachine();
    const Duration now = Uptime();
    if (now >= machine.next_frame || deadline - now >= kFrameTime) {
        machine.front_end->Show(machine.display);
        machine.next_frame = Uptime() + kFrameTime;
    }
    machine.front_end->Await(std::max(deadline - Uptime(), Duration::zero()), what, machine.keys);
    Uart::SendWaitingBytes();
}

void KeepAlive() {
    const Duration now = Uptime();
    if (now >= TheMachine().next_frame) AttendUntil(now, Awaiting::Time);
}

}  // namespace zuv
