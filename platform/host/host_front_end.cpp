/*
 * Supplies the clocks, sound and serial lines, and cuts each wait short so that signals are
 * checked before and after it.
 */
#include "platform/host/host_front_end.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/host/serial_device.h"
#include "platform/host/signals.h"

namespace zuv {
namespace {

constexpr int kBellHertz = 900;
constexpr Duration kBellLength = 150ms;

}  // namespace

void HostFrontEnd::Await(Duration limit, Awaiting what, KeyInput& keys) {
    ThrowIfSignalled();
    // At an uptime of 1234 ms the wait is at most 66 ms, so ticks fall on multiples of 100 ms
    // however long the earlier waits took.
    AwaitInput(std::min(limit, kTick - Uptime() % kTick), what, keys);
    ThrowIfSignalled();
}

Duration HostFrontEnd::Uptime() {
    return std::chrono::floor<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

WallTime HostFrontEnd::HostTime(ClockZone zone) {
    const WallTime utc = std::chrono::floor<Duration>(std::chrono::system_clock::now());
    if (zone == ClockZone::Utc) return utc;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + local.tm_gmtoff * 1s;
}

void HostFrontEnd::Tone(int hertz) {
    // The pitch is stored before it plays, so asking for the same one again neither restarts the
    // sound nor rings the terminal twice.
    if (std::exchange(hertz_, hertz) != hertz && !audio_.Play(hertz)) RingTerminal();
}

void HostFrontEnd::Bell() {
    if (!audio_.Play(kBellHertz, kBellLength)) RingTerminal();
}

std::unique_ptr<SerialLine> HostFrontEnd::OpenSerialLine(int port) {
    return OpenSerialDevice(port);
}

}  // namespace zuv
