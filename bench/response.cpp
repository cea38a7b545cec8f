// How soon the planner shows its first screen and answers a key in a terminal, and its memory.
// It runs on a bare pseudo-terminal, so that no terminal program's own delay is counted.

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

#include "bench/figures.h"
#include "platform/file_descriptor.h"
#include "platform/host/poll.h"
#include "platform/text_page.h"

namespace zuv::test {
namespace {

using std::chrono::steady_clock;

constexpr int kStarts = 20;
constexpr double kStartLimit = 100;  // ms
constexpr double kKeyLimit = 20;     // ms
constexpr double kMemoryLimit = 15;  // MB

class PlannerOnPty {
public:
    PlannerOnPty() {
        const winsize size{kRows, kColumns, 0, 0};
        int terminal = -1;
        pid_ = forkpty(&terminal, nullptr, nullptr, &size);
        if (pid_ == 0) {
            const char* environment[] = {"TERM=xterm-256color", "LANG=C.UTF-8", nullptr};
            execle(ZUV_BIN_DIR "/ZUV", "ZUV", nullptr, environment);
            _exit(EXIT_FAILURE);
        }
        if (pid_ < 0) throw std::runtime_error("there is no pseudo-terminal");
        terminal_ = FileDescriptor(terminal);
    }
    PlannerOnPty(const PlannerOnPty&) = delete;
    PlannerOnPty& operator=(const PlannerOnPty&) = delete;
    ~PlannerOnPty() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    void Await(std::string_view text) const {
        for (std::string output; output.find(text) == std::string::npos;) {
            const std::string more = Read(5s);
            if (more.empty()) throw std::runtime_error(std::string(text) + " did not show");
            output += more;
        }
    }

    /// Milliseconds from sending a key until `text` has been drawn.
    double Answer(std::string_view key, std::string_view text) const {
        while (!Read(50ms).empty()) {
        }
        const auto start = steady_clock::now();
        if (write(terminal_.Get(), key.data(), key.size()) < 0) throw std::runtime_error("no key");
        Await(text);
        return Milliseconds(steady_clock::now() - start);
    }

private:
    std::string Read(Duration limit) const {
        if (!Poll(terminal_.Get(), POLLIN, limit)) return {};
        std::array<char, 1 << 16> bytes;
        const ssize_t count = read(terminal_.Get(), bytes.data(), bytes.size());
        return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
    }

    pid_t pid_;
    FileDescriptor terminal_;
};

void MeasureDelays(Figures& figures) {
    double start = 0;
    double key = 0;
    double escape = 0;
    for (int run = 0; run < kStarts; ++run) {
        const auto launch = steady_clock::now();
        const PlannerOnPty planner;
        planner.Await("7:02");
        start = std::max(start, Milliseconds(steady_clock::now() - launch));
        key = std::max({key, planner.Answer(" ", "ZUV.DOC"), planner.Answer(" ", "DOS/Menu"),
                        planner.Answer("d", "Calculator"), planner.Answer("\r", "PgUp/PgDn")});
        // Esc has to wait and see whether it begins a sequence.
        escape = std::max(escape, planner.Answer("\x1B", "Calculator"));
    }
    figures.AtMost("first screen, the slowest of 20", start, "ms", kStartLimit);
    figures.AtMost("a key answered, the slowest of 80", key, "ms", kKeyLimit);
    figures.AtMost("Esc answered, the slowest of 20", escape, "ms", kKeyLimit);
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
