#pragma once

// The one model of the PC. Programs reach it through the plain functions of the other headers of
// this folder; drawing changes only the model, which is shown whenever the program polls or waits.

#include "platform/file_descriptor.h"
#include "platform/front_end.h"

namespace zuv {

/// While one exists it is the machine, freshly switched on and joined to `front_end`.
struct Machine {
    explicit Machine(FrontEnd& front);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
    ~Machine();

    FrontEnd* front_end;
    Display display;
    Duration next_frame{};  ///< the uptime from which the display is due to be shown again
    KeyQueue keys;  ///< of keys typed while the program is busy, no more than a PC holds are added
    ClockZone clock_zone = ClockZone::Local;
    Duration clock_offset{};
    FileDescriptor printer;
};

Machine& TheMachine();

Adapter DisplayAdapter();

/// Gives the front end one turn, which lasts until the uptime `deadline` at the most.
void AttendUntil(Duration deadline, Awaiting what);

/// For long work that neither polls nor waits: keeps the display moving and Ctrl-C working.
/// It is cheap enough to call at every step.
void KeepAlive();

}  // namespace zuv
