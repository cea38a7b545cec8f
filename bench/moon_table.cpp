// A year of the Moon table at a 1-minute interval, with printing on: 525,600 steps.

#include <cstdio>
#include <cstdlib>

#include "tests/support/real_planner.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace zuv;
using namespace zuv::test;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kTimeLimit = 3s;
/// A single byte kept for each row of the year would be more than this.
constexpr long kGrowthLimitKilobytes = 200;

struct Figures {
    Seconds elapsed;
    Seconds processor;
    long kilobytes;
};

Figures Measure(const RealPlanner& planner, const std::string& range) {
    const auto start = std::chrono::steady_clock::now();
    const Duration processor_before = planner.ProcessorTime();
    planner.StartTable('M', range);
    if (!planner.Shows("Completed", 120s)) throw std::runtime_error("the table did not end");
    return {std::chrono::steady_clock::now() - start, planner.ProcessorTime() - processor_before,
            planner.PeakResidentKilobytes()};
}

/// The time limit is for ZUV; the coprocessor edition's time is only reported.
bool Report(const std::string& edition, bool timed) {
    const ScratchDirectory directory;
    SetUpPrinting(1);
    const RealPlanner planner(edition);
    const Figures week = Measure(planner, "01070101000027");
    planner.Press("Escape Escape");
    if (!planner.Shows("Calculations")) throw std::runtime_error("the menu did not come back");
    const Figures year = Measure(planner, "01310112000027");
    const long growth = year.kilobytes - week.kilobytes;

    std::printf("%-5s a year of the Moon table: %.2f s, %.2f s of processor time", edition.c_str(),
                year.elapsed.count(), year.processor.count());
    if (timed) std::printf(" (limit %.0f s)", kTimeLimit.count());
    std::printf("\n%-5s memory: %ld kB, %ld kB more than for a week (limit %ld kB more)\n",
                edition.c_str(), year.kilobytes, growth, kGrowthLimitKilobytes);
    return (!timed || year.elapsed <= kTimeLimit) && growth <= kGrowthLimitKilobytes;
}

}  // namespace

int main() try {
    const bool plain = Report("ZUV", true);
    const bool coprocessor = Report("ZUV87", false);
    return plain && coprocessor ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
