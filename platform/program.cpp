#include "platform/program.h"

#include <cstdio>
#include <cstdlib>

#include "platform/host/signals.h"
#include "platform/host/terminal.h"
#include "platform/host/window.h"
#include "platform/machine.h"

namespace zuv {
namespace {

void RunOnMachine(const char* name, void (*program)()) {
    std::unique_ptr<FrontEnd> front_end = OpenDesktopWindow(name);
    if (!front_end) front_end = OpenTerminal();
    if (!front_end) throw ProgramFailure("there is neither a terminal nor a display to run on");
    Machine machine(*front_end);
    program();
}

}  // namespace

int RunProgram(const char* name, void (*program)()) {
    CatchSignals();
    try {
        RunOnMachine(name, program);
    } catch (const Interrupted& interrupted) {
        if (interrupted.signal != 0) DieOf(interrupted.signal);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", name, failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace zuv
