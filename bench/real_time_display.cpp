// How late the real ZUV shows each new second in a terminal, and what its real-time display costs.
// The output is timed after tmux has passed it on, so the delays are a little too long.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>
#include <map>

#include "astro/setup/planner_setup.h"
#include "bench/figures.h"
#include "platform/file_descriptor.h"
#include "platform/keyboard.h"

namespace zuv::test {
namespace {

using std::chrono::system_clock;
using Second = std::chrono::sys_seconds;

/// Long enough for every recalculation second and for the tones of two periods.
constexpr std::chrono::seconds kWatched = 60s;
constexpr double kDelayLimit = 50;  // ms

constexpr const char* kOutputPipe = "output";

void ChooseShortPeriods() {
    planner::filedata setup = planner::DecodeSetup(SlurpBytes(planner::kSetupFile));
    setup.schedule = {.Period = PeriodLength::HalfMinute, .SoundKey = Switch::On};
    Spill(planner::kSetupFile, planner::EncodeSetup(setup));
}

/// For each watched second in which something was drawn, how far into it the drawing ended.
std::map<Second, Duration> WatchDrawing(const FileDescriptor& output) {
    const Second first = std::chrono::ceil<std::chrono::seconds>(system_clock::now());
    std::map<Second, Duration> delays;
    while (system_clock::now() < first + kWatched) {
        pollfd waiting{output.Get(), POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) continue;
        std::array<char, 1 << 16> bytes{};
        const ssize_t count = read(output.Get(), bytes.data(), bytes.size());
        const auto now = system_clock::now();
        const Second second = std::chrono::floor<std::chrono::seconds>(now);
        // Drawing moves the cursor; a bell that stands in for a tone does not.
        const bool drawn = count > 0 && std::count(bytes.data(), bytes.data() + count, kEscape) > 0;
        if (drawn && second >= first && second < first + kWatched) {
            delays[second] = std::chrono::duration_cast<Duration>(now - second);
        }
    }
    return delays;
}

void Measure(Figures& figures) {
    ChooseShortPeriods();
    const TerminalProgram program("ZUV");
    Reach(program, "Space Space", "DX Locations");
    Reach(program, "Enter Enter F3 J N 5 8 T D", "Spatial Offset");
    if (mkfifo(kOutputPipe, S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("no pipe");
    const FileDescriptor output(open(kOutputPipe, O_RDWR | O_CLOEXEC));
    program.Tmux("pipe-pane 'cat >\"" + std::filesystem::absolute(kOutputPipe).string() + "\"'");

    auto watcher = std::async(std::launch::async, [&] { return WatchDrawing(output); });
    figures.Load("real-time display", program, kWatched);
    const std::map<Second, Duration> delays = watcher.get();
    Duration worst{};
    for (const auto& [second, delay] : delays) {
        worst = std::max(worst, delay);
    }
    figures.AtLeast("seconds shown", static_cast<double>(delays.size()), "", kWatched.count());
    figures.AtMost("the latest of them", Milliseconds(worst), "ms", kDelayLimit);
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::RunBenchmark(zuv::test::Measure); }
