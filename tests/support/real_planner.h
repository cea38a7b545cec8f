#pragma once

// The built planner, led through its menus to a printed time table.

#include <string>

#include "tests/support/real_program.h"

namespace zuv::test {

/// Fills the current directory with the starter files, set up to print a row every `interval`
/// minutes on A4, and an empty LPT1.
void SetUpPrinting(int interval);

class RealPlanner : public TerminalProgram {
public:
    /// Starts ZUV or ZUV87 and goes past its title screens.
    explicit RealPlanner(const std::string& edition);

    /// From the menu bar: starts the table whose menu item begins with `letter`. `range` is what
    /// the date form takes: both days, both months, the UTC start and the year.
    void StartTable(char letter, const std::string& range) const;
};

}  // namespace zuv::test
