// How late the real ZUV shows each new second in a terminal, and what its real-time display costs.
// The output is timed after tmux has passed it on, so the delays are a little too long.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>

#include "astro/setup/planner_setup.h"
#include "platform/file_descriptor.h"
#include "platform/keyboard.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

using std::chrono::system_clock;
using Second = std::chrono::sys_seconds;

/// Long enough for every recalculation second and for the tones of two periods.
constexpr std::chrono::seconds kWatched = 60s;
constexpr Duration kDelayLimit = 50ms;
constexpr double kLoadLimit = 2;  ///< per cent of a core

constexpr const char* kOutputPipe = "output";

void InstallWithShortPeriods() {
    CopyStarterFiles();
    planner::filedata setup = planner::DecodeSetup(SlurpBytes(planner::kSetupFile));
    setup.schedule = {.Period = PeriodLength::HalfMinute, .SoundKey = Switch::On};
    Spill(planner::kSetupFile, planner::EncodeSetup(setup));
}

bool OpenDisplay(const TerminalProgram& program) {
    if (!program.Shows("DX Locations")) return false;
    program.Press("Enter Enter F3");
    program.Type("JN58TD");
    return program.Shows("Spatial Offset");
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

double Milliseconds(Duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
}

bool Measure() {
    const ScratchDirectory directory;
    InstallWithShortPeriods();
    const TerminalProgram program("ZUV");
    if (!OpenDisplay(program) || mkfifo(kOutputPipe, S_IRUSR | S_IWUSR) != 0) {
        std::printf("the real-time display did not open:\n%s%s", program.Screen().c_str(),
                    program.Errors().c_str());
        return false;
    }
    const FileDescriptor output(open(kOutputPipe, O_RDWR | O_CLOEXEC));
    program.Tmux("pipe-pane 'cat >\"" + std::filesystem::absolute(kOutputPipe).string() + "\"'");

    const auto start = system_clock::now();
    const Duration used_before = program.ProcessorTime();
    const std::map<Second, Duration> delays = WatchDrawing(output);
    const double load =
        100.0 * (program.ProcessorTime() - used_before) / (system_clock::now() - start);

    Duration worst{};
    Duration total{};
    for (const auto& [second, delay] : delays) {
        worst = std::max(worst, delay);
        total += delay;
    }
    std::printf("seconds shown     %6zu     of %ld\n", delays.size(), kWatched.count());
    std::printf("mean delay        %6.1f ms\n", Milliseconds(total) / kWatched.count());
    std::printf("worst delay       %6.1f ms  limit %.0f\n", Milliseconds(worst),
                Milliseconds(kDelayLimit));
    std::printf("share of a core   %6.2f %%   limit %.0f\n", load, kLoadLimit);
    return std::ssize(delays) == kWatched.count() && worst <= kDelayLimit && load < kLoadLimit;
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::Measure() ? EXIT_SUCCESS : EXIT_FAILURE; }
