// How long the receiver plots of the real ZUVQuor last on a 9600 baud line.

#include <algorithm>
#include <utility>

#include "bench/figures.h"
#include "tests/support/box_on_pty.h"
#include "tracker/graph/scales.h"

namespace zuv::test {
namespace {

using std::chrono::steady_clock;

constexpr double kSpanLimit = 5;  // per cent

void OpenGraphTrack(const WindowProgram& program) {
    constexpr int kOnTheFrame = 100 * kPageWidth + tracker::kPlotArea.x1;
    Reach(program, "x", "Tracking Modes");  // a key ends the splash
    program.Press("t g");
    if (!Eventually([&] { return program.Picture()[kOnTheFrame] == tracker::kGridColour; })) {
        throw std::runtime_error("Graph Track did not open");
    }
}

/// By how many per cent a plot misses its span. It is the one time when the line is not kept busy
/// by the control pass.
double PlotError(const WindowProgram& program, BoxOnPty& box, const char* key, Duration span) {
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
    return std::abs(100.0 * (longest - span) / span);
}

void Measure(Figures& figures) {
    BoxOnPty box({});
    const WindowProgram program("ZUVQuor");
    OpenGraphTrack(program);
    figures.AtMost("10-second plot, off by", PlotError(program, box, "F9", 10s), "%", kSpanLimit);
    figures.AtMost("50-second plot, off by", PlotError(program, box, "shift+F9", 50s), "%",
                   kSpanLimit);
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::RunBenchmark(zuv::test::Measure); }
