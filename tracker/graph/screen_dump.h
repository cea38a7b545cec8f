#pragma once

namespace zuv::tracker {

/// Prints the plot area and its scales on an ESC/P dot-matrix printer. One that refuses, at the
/// start or on the way, gets "Turn Printer On!!" on the status line for a second.
void PrintError();

}  // namespace zuv::tracker
