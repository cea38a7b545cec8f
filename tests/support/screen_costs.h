#pragma once

// The bytes that each whole screen of the programs costs on a bare pseudo-terminal of 80 by 25,
// and what the curses-based drawing of commit c56149d sent for the same screens, measured once in
// the same way.

#include <array>
#include <cstddef>
#include <string>

namespace zuv::test {

/// A screen may cost this much more than the curses-based drawing did.
inline constexpr double kCursesAllowance = 1.1;

/// The screens measured, in the order in which they are reached.
enum Screen : std::size_t {
    PlannerFirstTitle,
    PlannerSecondTitle,
    PlannerMenu,
    InterdigFirstScreen,
    InterdigDesign,
    TrackerFirstScreen,
    kScreens
};

using ScreenBytes = std::array<std::size_t, kScreens>;

inline constexpr std::array<const char*, kScreens> kScreenNames = {
    "ZUV first title",       "ZUV second title", "ZUV menu",
    "interdig first screen", "interdig design",  "ZUVQuor first screen"};

struct CursesFigures {
    const char* terminal;
    ScreenBytes bytes;
    double real_time;  ///< bytes a second of the planner's real-time display
};

/// The last two are the least that a description can say: no colours, and few ways to move.
inline constexpr std::array<CursesFigures, 5> kCursesFigures = {{
    {"xterm-256color", {6426, 3560, 803, 267, 4980, 2155}, 168.60},
    {"vt100", {4421, 2560, 683, 153, 3506, 1689}, 116.25},
    {"putty", {7564, 4111, 863, 253, 5035, 2224}, 160.25},
    {"ansi-mini", {3057, 2373, 615, 124, 3304, 1545}, 105.20},
    {"ansi-nt", {3455, 2469, 659, 128, 3332, 1608}, 107.35},
}};

/// Reaches each screen in turn under TERM=`terminal`, among the current directory's files.
ScreenBytes MeasureScreens(const std::string& terminal);

/// The bytes a second of the planner's real-time display, watched for `seconds`.
double MeasureRealTimeDisplay(const std::string& terminal, int seconds);

}  // namespace zuv::test
