// What the screens that wait cost, in a terminal and in the window, with no interface box.

#include <span>
#include <string>

#include "bench/figures.h"

namespace zuv::test {
namespace {

/// A screen, and the keys that lead there from the one before.
struct Stop {
    const char* name;
    const char* keys;
    const char* text;  ///< none for a graphics screen
    Duration watched = 4s;
};

/// Holds one of the seconds in which positions are worked out.
constexpr Duration kWithRecalculation = 16s;

constexpr Stop kFilterTour[] = {{"first prompt", "", "Centre Frequency"}};

constexpr Stop kPlannerTour[] = {
    {"title screen", "", "Version 7:02", 3s},
    {"menu bar", "x x", "Calculations"},
    {"pull-down with the clock", "g", "Home Location"},
    {"clock setting", "Up Enter", "Home Location"},
    {"real-time display", "Escape Escape c r", "Universal Time", kWithRecalculation},
    {"Y-factor calculator", "Escape y", "Quiet Source"},
};

constexpr Stop kTrackerTour[] = {
    {"menu bar", "", "Tracking Modes"},
    {"Auto Track", "t a", "Local Date", kWithRecalculation},
    {"target list", "F2", "AVAILABLE TARGETS"},
    {"demonstration, moving", "Escape Escape r Home a Right Up", "Frozen", kWithRecalculation},
};

constexpr Stop kGraphTour[] = {
    {"Graph Track", "Escape g", nullptr, kWithRecalculation},
    {"level bar", "ctrl+F8", nullptr},
};

/// The stops name keys as the terminal multiplexer does; the desktop calls Enter "Return".
std::string KeysFor(const TerminalProgram& /*program*/, std::string keys) { return keys; }

std::string KeysFor(const WindowProgram& /*program*/, std::string keys) {
    constexpr std::string_view kEnter = "Enter";
    for (auto at = keys.find(kEnter); at != keys.npos; at = keys.find(kEnter, at)) {
        keys.replace(at, kEnter.size(), "Return");
    }
    return keys;
}

template <class Program>
void Tour(Figures& figures, const std::string& title, const Program& program,
          std::span<const Stop> stops) {
    for (const Stop& stop : stops) {
        Reach(program, KeysFor(program, stop.keys), stop.text != nullptr ? stop.text : "");
        std::this_thread::sleep_for(500ms);
        figures.Load(title + stop.name, program, stop.watched);
    }
}

void AwaitSplash(const WindowProgram& tracker) {
    if (!Eventually([&] { return tracker.Picture().front() == LightCyan; })) {
        throw std::runtime_error("the splash did not show");
    }
}

void Measure(Figures& figures) {
    Tour(figures, "terminal interdig ", TerminalProgram("interdig"), kFilterTour);
    Tour(figures, "terminal ZUV ", TerminalProgram("ZUV"), kPlannerTour);
    Tour(figures, "terminal ZUVQuor ", TerminalProgram("ZUVQuor"), kTrackerTour);
    Tour(figures, "window interdig ", WindowProgram("interdig"), kFilterTour);
    Tour(figures, "window ZUV ", WindowProgram("ZUV"), kPlannerTour);

    const WindowProgram tracker("ZUVQuor");
    AwaitSplash(tracker);
    figures.Load("window ZUVQuor splash", tracker, 10s);
    tracker.Press("x");
    Tour(figures, "window ZUVQuor ", tracker, kTrackerTour);
    Tour(figures, "window ZUVQuor ", tracker, kGraphTour);
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::RunBenchmark(zuv::test::Measure); }
