// How much of the serial line the real tracker's control pass uses, and what the tracking screen
// costs with a box and without one.

#include <cstdio>
#include <thread>

#include "platform/uart.h"
#include "tests/support/box_on_pty.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

/// Each such time holds a recalculation second.
constexpr Duration kWatched = 16s;

// Per cent: of the exchanges that the line allows, and of a core.
constexpr double kLeastPace = 90;
constexpr double kBusyLimit = 10;
constexpr double kIdleLimit = 2;

constexpr const char* kOpenAutoTrack = "Enter Down Enter";

bool Reach(const TerminalProgram& program, const std::string& keys, const std::string& text) {
    if (!keys.empty()) program.Press(keys);
    if (program.Shows(text)) return true;
    std::printf("\"%s\" did not show:\n%s", text.c_str(), program.Screen().c_str());
    return false;
}

bool LoadIsUnder(double limit, const char* name, const TerminalProgram& program) {
    const Duration before = program.ProcessorTime();
    std::this_thread::sleep_for(kWatched);
    const double load = 100.0 * (program.ProcessorTime() - before) / kWatched;
    std::printf("%-22s %6.2f %% of a core   limit %.0f\n", name, load, limit);
    return load < limit;
}

bool MeasureWithBox() {
    SimulatedBox antenna;
    antenna.az.position = 180;
    BoxOnPty box(antenna);
    const TerminalProgram program("ZUVQuor");
    if (!Reach(program, "", "Tracking Modes") || !Reach(program, kOpenAutoTrack, "Local Date")) {
        return false;
    }

    box.With([](SimulatedBox& b) { b.bytes_heard = 0; });
    bool good = LoadIsUnder(kBusyLimit, "box answering", program);
    const long exchanges = box.With([](SimulatedBox& b) { return b.bytes_heard; });
    const double pace = 100.0 * (exchanges * kExchangeTime) / kWatched;
    std::printf("%-22s %6.2f %% of the line at least %.0f\n", "control pass", pace, kLeastPace);
    good &= pace >= kLeastPace;

    box.With([](SimulatedBox& b) { b.replies_left = 0; });
    good &= Reach(program, "", "NOT Connected") && LoadIsUnder(kIdleLimit, "box silent", program);
    return good;
}

bool MeasureWithoutPort() {
    const TerminalProgram program("ZUVQuor");
    if (!Reach(program, "", "Tracking Modes")) return false;
    bool good =
        Reach(program, kOpenAutoTrack, "Local Date") && LoadIsUnder(kIdleLimit, "no port", program);
    good &= Reach(program, "F2", "AVAILABLE TARGETS") &&
            LoadIsUnder(kIdleLimit, "target list", program);
    good &= Reach(program, "Enter Escape", "Graph Track") &&
            Reach(program, "Up Enter Home", "Demonstration") &&
            Reach(program, "Down Enter Right Up", "Frozen") &&
            LoadIsUnder(kIdleLimit, "demonstration, moving", program);
    return good;
}

bool Measure() {
    const ScratchDirectory directory;
    CopyStarterFiles();
    const bool with_box = MeasureWithBox();
    return MeasureWithoutPort() && with_box;
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::Measure() ? EXIT_SUCCESS : EXIT_FAILURE; }
