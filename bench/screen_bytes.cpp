// How many bytes each whole screen costs on a bare pseudo-terminal of 80 by 25 under three common
// descriptions, and the real-time display each second, beside what the curses-based drawing of
// commit c56149d sent. Operators reach the shack computer over slow links, and wait for every byte.

#include <cstdio>

#include "bench/figures.h"
#include "tests/support/screen_costs.h"

namespace zuv::test {
namespace {

constexpr int kRealTimeSeconds = 20;

void Measure(Figures& figures) {
    for (const CursesFigures& before : kCursesFigures) {
        const ScreenBytes bytes = MeasureScreens(before.terminal);
        char name[80];
        for (std::size_t screen = 0; screen < kScreens; ++screen) {
            std::snprintf(name, sizeof name, "%s, %s (was %zu)", kScreenNames[screen],
                          before.terminal, before.bytes[screen]);
            figures.AtMost(name, static_cast<double>(bytes[screen]), "bytes",
                           kCursesAllowance * static_cast<double>(before.bytes[screen]));
        }
        std::snprintf(name, sizeof name, "ZUV real-time display, %s (was %.0f)", before.terminal,
                      before.real_time);
        figures.AtMost(name, MeasureRealTimeDisplay(before.terminal, kRealTimeSeconds),
                       "bytes/second", kCursesAllowance * before.real_time);
    }
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::RunBenchmark(zuv::test::Measure); }
