// A year of the Moon table at a 1-minute interval, with printing on: 525,600 steps.

#include "bench/figures.h"
#include "tests/support/real_planner.h"

namespace zuv::test {
namespace {

constexpr double kTimeLimit = 3;  // seconds
/// A single byte kept for each row of the year would be more than this many kilobytes.
constexpr double kGrowthLimit = 200;

double SecondsFor(const RealPlanner& planner, const std::string& range) {
    const auto start = std::chrono::steady_clock::now();
    planner.StartTable('M', range);
    Reach(planner, "", "Completed");
    return Milliseconds(std::chrono::steady_clock::now() - start) / 1000;
}

void MeasureEdition(Figures& figures, const std::string& edition) {
    SetUpPrinting(1);
    const RealPlanner planner(edition);
    SecondsFor(planner, "01070101000027");
    const long for_a_week = planner.PeakResidentKilobytes();
    Reach(planner, "Escape Escape", "Calculations");

    const double seconds = SecondsFor(planner, "01310112000027");
    figures.AtMost(edition + " a year of the Moon table", seconds, "s", kTimeLimit);
    figures.AtMost(edition + " memory beyond that for a week",
                   static_cast<double>(planner.PeakResidentKilobytes() - for_a_week), "kB",
                   kGrowthLimit);
}

void Measure(Figures& figures) {
    MeasureEdition(figures, "ZUV");
    MeasureEdition(figures, "ZUV87");
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::RunBenchmark(zuv::test::Measure); }
