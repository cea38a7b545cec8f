/*
 * Runs the planner under a program name that ZUV_COPROCESSOR selects at build time.
 */
#include "planner/planner.h"
#include "platform/program.h"

int main() {
#ifdef ZUV_COPROCESSOR
    return zuv::RunProgram("ZUV87", zuv::planner::RunPlanner);
#else
    return zuv::RunProgram("ZUV", zuv::planner::RunPlanner);
#endif
}
