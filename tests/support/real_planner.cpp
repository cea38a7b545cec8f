#include "tests/support/real_planner.h"

#include "astro/setup/planner_setup.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {

void SetUpPrinting(int interval) {
    using namespace planner;
    CopyStarterFiles();
    filedata setup = DecodeSetup(SlurpBytes(kSetupFile));
    setup.DT = interval;
    setup.PP = Paper::A4;
    setup.page = {.PageLength = 70, .TopMargin = 1, .BottomMargin = 1};
    Spill(kSetupFile, EncodeSetup(setup));
    Spill("LPT1", "");
}

RealPlanner::RealPlanner(const std::string& edition) : TerminalProgram(edition) {
    // A title screen may also go by itself; the menu bar ignores a blank too many.
    Press("Space Space");
    EXPECT_TRUE(Shows("Calculations"));
}

void RealPlanner::StartTable(char letter, const std::string& range) const {
    Type({'C', letter});
    Press("Home");
    Type(range);
}

}  // namespace zuv::test
