/*
 * Hands the filter designer to `RunProgram` and returns its result.
 */
#include "filter/designer.h"
#include "platform/program.h"

int main() { return zuv::RunProgram("interdig", zuv::filter::RunDesigner); }
