#pragma once

#include "astro/setup/planner_setup.h"
#include "planner/database/member.h"
#include "planner/planner.h"
#include "real/text.h"
#include "tests/support/machine_test.h"

namespace zuv::test {

/// The whole planner on the starter files, driven by keys.
class PlannerTest : public MachineTest {
protected:
    PlannerTest() { CopyStarterFiles(); }

    /// Starts the program and leaves both titles.
    void StartAtBar() {
        Start(planner::RunPlanner);
        Press("  ");
    }

    /// Record n has the call "Cn" and the location "Place n", and each lies somewhere else.
    static std::vector<planner::Member> Numbered(int count) {
        std::vector<planner::Member> members;
        for (int n = 1; n <= count; ++n) {
            const Coordinates position{n % 90, 2, 3, 'S', n % 180, 5, 6, 'W'};
            members.push_back({"C" + Whole(n), "Place " + Whole(n), n % 12, position});
        }
        return members;
    }

    static void Store(const std::vector<planner::Member>& members) {
        Spill(planner::kDatabaseFile, planner::EncodeMembers(members));
    }

    static std::vector<planner::Member> StoredMembers() {
        return planner::DecodeMembers(SlurpBytes(planner::kDatabaseFile)).value();
    }

    static planner::filedata StoredSetup() {
        return planner::DecodeSetup(SlurpBytes(planner::kSetupFile));
    }

    /// Types `keys`, and expects `message` at (x, y) for `length` and no longer.
    void ExpectMessage(std::string_view keys, int x, int y, std::string_view message,
                       Duration length) {
        TypeAhead(keys);
        Pass(length - 100ms);
        EXPECT_TRUE(Shows(x, y, message));
        Pass(200ms);
        EXPECT_FALSE(Shows(message));
        Settle();
    }

    /// The line at the foot of the DX Locations pull-down.
    static ::testing::AssertionResult ShowsStations(const std::string& home,
                                                    const std::string& dx) {
        return Shows(21, 15, "Home ... " + home + "      DX ... " + dx + " ");
    }
};

}  // namespace zuv::test
