// How much of the serial line the real tracker's control pass uses, and what the tracking screen
// costs with a box and without one.

#include <cstdio>
#include <thread>
#include <utility>

#include "platform/host/serial_device.h"
#include "platform/uart.h"
#include "tests/support/box_on_pty.h"
#include "tests/support/real_program.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

/// Each such time holds a recalculation second.
constexpr Duration kWatched = 16s;

// Per cent: of the exchanges that the line allows, and of a core.
constexpr double kLeastPace = 90;
constexpr double kBusyLimit = 10;
constexpr double kIdleLimit = 2;

constexpr const char* kOpenAutoTrack = "Enter Down Enter";

bool Reach(const TerminalProgram& program, const std::string& keys, const std::string& text) {
    if (!keys.empty()) program.Press(keys);
    if (program.Shows(text)) return true;
    std::printf("\"%s\" did not show:\n%s", text.c_str(), program.Screen().c_str());
    return false;
}

bool LoadIsUnder(double limit, const char* name, const TerminalProgram& program) {
    const Duration before = program.ProcessorTime();
    std::this_thread::sleep_for(kWatched);
    const double load = 100.0 * (program.ProcessorTime() - before) / kWatched;
    std::printf("%-22s %6.2f %% of a core   limit %.0f\n", name, load, limit);
    return load < limit;
}

long TakeExchanges(BoxOnPty& box) {
    return box.With([](SimulatedBox& b) { return std::exchange(b.bytes_heard, 0); });
}

double ShareOfBaudRate(long exchanges) { return 100.0 * (exchanges * kExchangeTime) / kWatched; }

/// What the line allows a loop that does nothing else. The host takes its time to pass a byte
/// through a pseudo-terminal, the more so when it is busy.
long BareExchanges(BoxOnPty& box) {
    constexpr std::uint8_t kReadAzimuth = 0x97;
    const auto line = OpenSerialDevice(0);
    const auto end = std::chrono::steady_clock::now() + kWatched;
    while (std::chrono::steady_clock::now() < end) {
        line->Send(kReadAzimuth);
        line->Receive(1s);
    }
    return TakeExchanges(box);
}

bool MeasureWithBox() {
    SimulatedBox antenna;
    antenna.az.position = 180;
    BoxOnPty box(antenna);
    const long allowed = BareExchanges(box);
    const TerminalProgram program("ZUVQuor");
    if (!Reach(program, "", "Tracking Modes") || !Reach(program, kOpenAutoTrack, "Local Date")) {
        return false;
    }

    TakeExchanges(box);
    bool good = LoadIsUnder(kBusyLimit, "box answering", program);
    const long exchanges = TakeExchanges(box);
    const double pace = 100.0 * static_cast<double>(exchanges) / static_cast<double>(allowed);
    std::printf("%-22s %6.2f %% of 9600 baud\n", "bare line", ShareOfBaudRate(allowed));
    std::printf("%-22s %6.2f %% of 9600 baud\n", "control pass", ShareOfBaudRate(exchanges));
    std::printf("%-22s %6.2f %% of the line at least %.0f\n", "control pass", pace, kLeastPace);
    good &= pace >= kLeastPace;

    box.With([](SimulatedBox& b) { b.replies_left = 0; });
    good &= Reach(program, "", "NOT Connected") && LoadIsUnder(kIdleLimit, "box silent", program);
    return good;
}

bool MeasureWithoutPort() {
    const TerminalProgram program("ZUVQuor");
    if (!Reach(program, "", "Tracking Modes")) return false;
    bool good =
        Reach(program, kOpenAutoTrack, "Local Date") && LoadIsUnder(kIdleLimit, "no port", program);
    good &= Reach(program, "F2", "AVAILABLE TARGETS") &&
            LoadIsUnder(kIdleLimit, "target list", program);
    good &= Reach(program, "Enter Escape", "Graph Track") &&
            Reach(program, "Up Enter Home", "Demonstration") &&
            Reach(program, "Down Enter Right Up", "Frozen") &&
            LoadIsUnder(kIdleLimit, "demonstration, moving", program);
    return good;
}

bool Measure() {
    const ScratchDirectory directory;
    CopyStarterFiles();
    const bool with_box = MeasureWithBox();
    return MeasureWithoutPort() && with_box;
}

}  // namespace
}  // namespace zuv::test

int main() { return zuv::test::Measure() ? EXIT_SUCCESS : EXIT_FAILURE; }
