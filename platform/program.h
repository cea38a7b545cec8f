#pragma once

#include <stdexcept>

namespace zuv {

/// Ends the program with status 1; its message goes to standard error once the screen is gone.
struct ProgramFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A failure for want of a data file; standard error also says where it was looked for.
struct DataFileFailure : ProgramFailure {
    using ProgramFailure::ProgramFailure;
};

/// Switches the machine on, in a window or else in the terminal, runs `program` on it and returns
/// the exit status. However the program ends, it unwinds and the terminal is left as it was found.
int RunProgram(const char* name, void (*program)());

}  // namespace zuv
