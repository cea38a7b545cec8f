// How many bytes each whole screen costs on a bare pseudo-terminal of 80 by 25 under three common
// descriptions and two minimal ones, and the real-time display each second, beside what the
// curses-based drawing of commit c56149d sent. Operators reach the shack computer over slow links,
// and wait for every byte.

#include <array>
#include <cstdio>

#include "bench/figures.h"
#include "tests/support/screen_costs.h"

namespace zuv::test {
namespace {

constexpr int kRealTimeSeconds = 20;

/// The real-time display's bytes a second, watched for a minute, while each update still went on
/// from where the one before had left the cursor and the look; in the order of the curses figures.
constexpr std::array<double, kCursesFigures.size()> kCarriedOn = {106.37, 95.07, 111.22, 108.93,
                                                                  102.55};

void Measure(Figures& figures) {
    for (std::size_t terminal = 0; terminal < kCursesFigures.size(); ++terminal) {
        const CursesFigures& before = kCursesFigures[terminal];
        const ScreenBytes bytes = MeasureScreens(before.terminal);
        char name[80];
        for (std::size_t screen = 0; screen < kScreens; ++screen) {
            std::snprintf(name, sizeof name, "%s, %s (was %zu)", kScreenNames[screen],
                          before.terminal, before.bytes[screen]);
            figures.AtMost(name, static_cast<double>(bytes[screen]), "bytes",
                           kCursesAllowance * static_cast<double>(before.bytes[screen]));
        }
        std::snprintf(name, sizeof name, "ZUV real-time display, %s (was %.0f, then %.0f)",
                      before.terminal, before.real_time, kCarriedOn[terminal]);
        figures.AtMost(name, MeasureRealTimeDisplay(before.terminal, kRealTimeSeconds),
                       "bytes/second", kCursesAllowance * before.real_time);
    }
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::RunBenchmark(zuv::test::Measure); }
