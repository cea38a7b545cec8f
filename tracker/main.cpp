/*
 * Hands the tracker to `RunProgram` and returns its result as exit status.
 */
#include "platform/program.h"
#include "tracker/tracker.h"

int main() { return zuv::RunProgram("ZUVQuor", zuv::tracker::RunTracker); }
