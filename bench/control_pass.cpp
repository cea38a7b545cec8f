// How much of the serial line the real tracker's control pass uses, and what that costs.

#include <utility>

#include "bench/figures.h"
#include "platform/host/serial_device.h"
#include "platform/uart.h"
#include "tests/support/box_on_pty.h"

namespace zuv::test {
namespace {

/// Holds one of the seconds in which the target is worked out.
constexpr Duration kWatched = 16s;

// Per cent: of the exchanges that the line allows, and of a core.
constexpr double kLeastPace = 90;
constexpr double kBusyLimit = 10;

/// The exchanges since the last call, as per cent of what 9600 baud carries while one is watched.
double TakePace(BoxOnPty& box) {
    const long exchanges =
        box.With([](SimulatedBox& b) { return std::exchange(b.bytes_heard, 0); });
    return 100.0 * (exchanges * kExchangeTime) / kWatched;
}

/// What the line allows a loop that does nothing else. The host takes its time to pass a byte
/// through a pseudo-terminal, the more so when it is busy.
double BarePace(BoxOnPty& box) {
    constexpr std::uint8_t kReadAzimuth = 0x97;
    const auto line = OpenSerialDevice(0);
    const auto end = std::chrono::steady_clock::now() + kWatched;
    while (std::chrono::steady_clock::now() < end) {
        line->Send(kReadAzimuth, 1s);
        line->Receive(1s);
    }
    return TakePace(box);
}

template <class Program>
void MeasureIn(Figures& figures, const std::string& place) {
    SimulatedBox antenna;
    antenna.az.position = 180;
    BoxOnPty box(antenna);
    const double bare_pace = BarePace(box);
    const Program program("ZUVQuor");
    Reach(program, "x", "Tracking Modes");  // in the window, a key ends the splash
    Reach(program, "t a", "Local Date");

    TakePace(box);
    figures.Load(place + "box answering", program, kWatched, kBusyLimit);
    const double pace = TakePace(box);
    Figures::Note(place + "a bare loop", bare_pace, "% of 9600 baud");
    Figures::Note(place + "control pass", pace, "% of 9600 baud");
    figures.AtLeast(place + "control pass", 100 * pace / bare_pace, "% of the line", kLeastPace);

    box.With([](SimulatedBox& b) { b.replies_left = 0; });
    Reach(program, "", "NOT Connected");
    figures.Load(place + "box silent", program, kWatched);
}

void Measure(Figures& figures) {
    MeasureIn<TerminalProgram>(figures, "terminal, ");
    MeasureIn<WindowProgram>(figures, "window, ");
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::RunBenchmark(zuv::test::Measure); }
