// How soon the planner shows its first screen and answers a key in a terminal, and its memory.
// It runs on a bare pseudo-terminal, so that no terminal program's own delay is counted.

#include <algorithm>
#include <vector>

#include "bench/figures.h"
#include "tests/support/program_on_pty.h"

namespace zuv::test {
namespace {

using std::chrono::steady_clock;

constexpr int kStarts = 20;
constexpr double kStartLimit = 100;  // ms
constexpr double kKeyLimit = 20;     // ms
constexpr double kMemoryLimit = 15;  // MB

void MeasureDelays(Figures& figures) {
    double start = 0;
    double key = 0;
    std::vector<double> escapes;
    for (int run = 0; run < kStarts; ++run) {
        const auto launch = steady_clock::now();
        const ProgramOnPty planner("ZUV");
        planner.Await("7:02");
        start = std::max(start, Milliseconds(steady_clock::now() - launch));
        key = std::max({key, planner.Answer(" ", "ZUV.DOC"), planner.Answer(" ", "DOS/Menu"),
                        planner.Answer("d", "Calculator"), planner.Answer("\r", "PgUp/PgDn")});
        // Esc has to wait and see whether it begins a sequence.
        escapes.push_back(planner.Answer("\x1B", "Calculator"));
    }
    std::ranges::sort(escapes);
    figures.AtMost("first screen, the slowest of 20", start, "ms", kStartLimit);
    figures.AtMost("a key answered, the slowest of 80", key, "ms", kKeyLimit);
    figures.AtMost("Esc answered, the slowest of 20", escapes.back(), "ms", kKeyLimit);
    // On a busy machine the slowest is mostly the scheduler's; the middle one is the program's.
    Figures::Note("Esc answered, the median of 20", escapes[escapes.size() / 2], "ms");
}

void MeasureMemory(Figures& figures) {
    // The first tone loads whatever sound libraries the host has.
    const TerminalProgram planner("ZUV", "SDL_AUDIODRIVER=");
    Reach(planner, "Space Space", "Calculations");
    Reach(planner, "c s Enter S", "Completed");
    figures.AtMost("resident memory after a table and a tone",
                   static_cast<double>(planner.PeakResidentKilobytes()) / 1024, "MB", kMemoryLimit);
}

}  // namespace
}  // namespace zuv::test

int main() {
    return zuv::test::RunBenchmark([](zuv::test::Figures& figures) {
        zuv::test::MeasureDelays(figures);
        zuv::test::MeasureMemory(figures);
    });
}
