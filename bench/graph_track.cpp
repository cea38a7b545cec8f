// How long the plots of the real ZUVQuor last on a 9600 baud line, and what Graph Track costs while
// it waits.

#include <algorithm>
#include <cstdio>
#include <thread>
#include <utility>

#include "tests/support/box_on_pty.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"
#include "tracker/graph/scales.h"

namespace zuv::test {
namespace {

using std::chrono::steady_clock;

constexpr double kSpanLimit = 5;  ///< per cent
constexpr double kLoadLimit = 2;  ///< per cent of a core

bool HasColour(const WindowProgram& program, Rect area, Colour colour) {
    const std::vector<Colour> picture = program.Picture();
    for (int i = 0; i < std::ssize(picture); ++i) {
        if (picture[i] == colour && area.Contains(i % kPageWidth, i / kPageWidth)) return true;
    }
    return false;
}

bool OpenGraphTrack(const WindowProgram& program) {
    constexpr Rect kCorner{0, 0, 0, 0};
    if (!Eventually([&] { return HasColour(program, kCorner, LightCyan); })) return false;
    program.Press("Return");
    if (!program.Shows("Tracking Modes")) return false;
    program.Press("Return Down Down Return");
    return Eventually([&] { return HasColour(program, {70, 100, 70, 100}, tracker::kGridColour); });
}

/// A plot is the one time when the line is not kept busy by the control pass.
bool TimePlot(const WindowProgram& program, BoxOnPty& box, const char* key, Duration span) {
    constexpr Duration kInterval = 50ms;
    constexpr Duration kBusyPace = 10ms;  // a byte; a plot is slower, and the control pass faster
    const std::jthread typist([&] { program.Press(key); });

    const auto end = steady_clock::now() + span + 3s;
    auto last_busy = steady_clock::now();
    steady_clock::duration longest{};
    while (steady_clock::now() < end) {
        const auto since = steady_clock::now();
        std::this_thread::sleep_for(kInterval);
        const long bytes =
            box.With([](SimulatedBox& it) { return std::exchange(it.bytes_heard, 0); });
        if (bytes * kBusyPace > steady_clock::now() - since) last_busy = steady_clock::now();
        longest = std::max(longest, steady_clock::now() - last_busy);
    }
    const double excess = 100.0 * (longest - span) / span;
    std::printf("%2ld s plot off by   %6.2f %%   limit %.0f\n", span / 1s, excess, kSpanLimit);
    return std::abs(excess) <= kSpanLimit;
}

bool WatchLoad(const WindowProgram& program, const char* what) {
    constexpr Duration kWatched = 15s;
    const Duration used_before = program.ProcessorTime();
    std::this_thread::sleep_for(kWatched);
    const double load = 100.0 * (program.ProcessorTime() - used_before) / kWatched;
    std::printf("%-18s %6.2f %%   limit %.0f, of a core\n", what, load, kLoadLimit);
    return load < kLoadLimit;
}

bool MeasurePlots() {
    BoxOnPty box({});
    const WindowProgram program("ZUVQuor");
    if (!OpenGraphTrack(program)) return false;
    const bool short_plot = TimePlot(program, box, "F9", 10s);
    return TimePlot(program, box, "shift+F9", 50s) && short_plot;
}

bool MeasureWaitingWithNoPort() {
    const WindowProgram program("ZUVQuor");
    if (!OpenGraphTrack(program)) return false;
    const bool idle = WatchLoad(program, "idle");
    program.Press("ctrl+F8");
    return WatchLoad(program, "level bar") && idle;
}

bool InScratchDirectory(bool (*measure)()) {
    const ScratchDirectory directory;
    CopyStarterFiles();
    return measure();
}

}  // namespace
}  // namespace zuv::test

int main() {
    using namespace zuv::test;
    const bool plots = InScratchDirectory(MeasurePlots);
    return InScratchDirectory(MeasureWaitingWithNoPort) && plots ? EXIT_SUCCESS : EXIT_FAILURE;
}
