/*
 * Runs a program on a machine made for it and turns the way it ended into an exit status.
 * `RunOnMachine` owns the front end and the machine, so an exception that leaves it destroys both
 * before a handler runs. The handlers only note the cause, which is acted on after them.
 */
#include "platform/program.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/causes.h"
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
    // Declared after the front end that it points to, so that it is destroyed first.
    Machine machine(*front_end);
    program();
}

}  // namespace

int RunProgram(const char* name, void (*program)()) {
    CatchSignals();
    NameCauses(name);
    int signal = 0;
    std::optional<std::string> failure;
    bool for_want_of_a_file = false;
    try {
        RunOnMachine(name, program);
    } catch (const Interrupted& interrupted) {
        signal = interrupted.signal;
    } catch (const DataFileFailure& missing) {
        // This handler must stay ahead of the one for `std::exception`, a base of
        // `DataFileFailure`, which would catch it first.
        failure = missing.what();
        for_want_of_a_file = true;
    } catch (const std::exception& other) {
        failure = other.what();
    }
    // The screen has gone and the terminal is as it was.
    ReleaseCauses();
    if (signal != 0) DieOf(signal);
    if (!failure) return EXIT_SUCCESS;
    if (for_want_of_a_file) {
        TellDataFileFailure(*failure);
    } else {
        TellCause(*failure);
    }
    return EXIT_FAILURE;
}

}  // namespace zuv
