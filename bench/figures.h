#pragma once

// How the benchmarks measure a program's load, and print a figure beside its limit.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {

/// Per cent of a core, for a screen that waits and is not talking to the box.
inline constexpr double kIdleLimit = 2;

class Figures {
public:
    static void Note(const std::string& name, double value, const char* unit) {
        Print(name, value, unit);
        std::printf("\n");
    }

    void AtMost(const std::string& name, double value, const char* unit, double limit) {
        Print(name, value, unit);
        Judge("at most", limit, value <= limit);
    }

    void AtLeast(const std::string& name, double value, const char* unit, double limit) {
        Print(name, value, unit);
        Judge("at least", limit, value >= limit);
    }

    /// Watches a program for a time and judges the share of a core that it has used.
    void Load(const std::string& name, const RealProgram& program, Duration watched,
              double limit = kIdleLimit) {
        const Duration before = program.ProcessorTime();
        std::this_thread::sleep_for(watched);
        AtMost(name, 100.0 * (program.ProcessorTime() - before) / watched, "% of a core", limit);
    }

    bool AllHold() const { return all_hold_; }

private:
    static void Print(const std::string& name, double value, const char* unit) {
        std::printf("%-48s %9.2f %-14s", name.c_str(), value, unit);
    }

    void Judge(const char* bound, double limit, bool holds) {
        std::printf("%s %g%s\n", bound, limit, holds ? "" : "   MISSED");
        std::fflush(stdout);
        all_hold_ = all_hold_ && holds;
    }

    bool all_hold_ = true;
};

inline double Milliseconds(std::chrono::duration<double, std::milli> length) {
    return length.count();
}

/// Presses `keys`, if any, and gives the benchmark up unless `text` then shows.
template <class Program>
void Reach(const Program& program, const std::string& keys, const std::string& text) {
    if (!keys.empty()) program.Press(keys);
    const ::testing::AssertionResult shown = program.Shows(text, 120s);
    if (!shown) throw std::runtime_error('"' + text + "\" is " + shown.message());
}

/// The whole of a benchmark's `main`: runs `measure` among the starter files.
inline int RunBenchmark(void (*measure)(Figures&)) try {
    const ScratchDirectory directory;
    CopyStarterFiles();
    Figures figures;
    measure(figures);
    return figures.AllHold() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}

}  // namespace zuv::test
