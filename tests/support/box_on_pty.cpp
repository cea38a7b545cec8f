#include "tests/support/box_on_pty.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/uart.h"

namespace zuv::test {
namespace {

constexpr const char* kPort = "COM1";
constexpr int kPollMilliseconds = 20;

/// What fills a line that the box has stopped reading. The program never sends it.
constexpr std::uint8_t kFilling = 0xFF;
/// What a line that babbles sends: the azimuth channel's reading at mid-travel, which passes for a
/// reply.
constexpr std::uint8_t kBabble = 0x80;
constexpr Duration kByteTime = kExchangeTime / 2;
constexpr Duration kFullAfter = 100ms;

/// A thread may take this long to wake, which a real box does not. It stays awake for as long
/// before and after each reply, so as not to slow the line.
constexpr Duration kWakingTime = 600us;

}  // namespace

BoxOnPty::BoxOnPty(SimulatedBox box) : box_(std::move(box)) { PlugIn(); }

BoxOnPty::~BoxOnPty() { Unplug(); }

void BoxOnPty::PlugIn() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        throw std::runtime_error("no pseudo-terminal for the interface box");
    }
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    tcgetattr(slave_, &settings);
    cfmakeraw(&settings);
    tcsetattr(slave_, TCSANOW, &settings);
    std::filesystem::create_symlink(ptsname(master_), kPort);

    serving_ = true;
    thread_ = std::thread([this] { Serve(); });
}

void BoxOnPty::StopReading(Noise noise) {
    babbling_ = noise == Noise::Babble;
    reading_ = false;
    const int flags = fcntl(slave_, F_GETFL);
    fcntl(slave_, F_SETFL, flags | O_NONBLOCK);
    // Counted first, since the box may still take one while it stops. A pseudo-terminal refuses
    // a byte now and then although it has room, so it is full once it has taken none for a while.
    using std::chrono::steady_clock;
    for (auto taken = steady_clock::now(); steady_clock::now() - taken < kFullAfter;) {
        if (++filling_, write(slave_, &kFilling, 1) == 1) {
            taken = steady_clock::now();
            continue;
        }
        --filling_;
        std::this_thread::sleep_for(kByteTime);
    }
    fcntl(slave_, F_SETFL, flags);
}

void BoxOnPty::ReadAgain() {
    babbling_ = false;
    reading_ = true;
}

void BoxOnPty::Unplug() {
    if (!serving_.exchange(false)) return;
    thread_.join();
    unlink(kPort);
    close(slave_);
    close(master_);
}

Duration BoxOnPty::Elapsed() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

void BoxOnPty::Serve() {
    Duration answered{};
    while (serving_) {
        const bool expecting = Elapsed() - answered < kWakingTime;
        pollfd line{master_, POLLIN, 0};
        if (!reading_) {
            Babble();
            continue;
        }
        if (poll(&line, 1, expecting ? 0 : kPollMilliseconds) <= 0) continue;
        std::uint8_t command = 0;
        if (read(master_, &command, 1) != 1) continue;
        if (filling_ > 0 && command == kFilling) {
            --filling_;
            continue;
        }

        const Duration due = Elapsed() + kExchangeTime;
        const auto reply = With([&](SimulatedBox& box) { return box.Answer(command, Elapsed()); });
        if (!reply) continue;
        std::this_thread::sleep_for(due - kWakingTime - Elapsed());
        while (Elapsed() < due) {
        }
        if (write(master_, &*reply, 1) != 1) return;
        answered = Elapsed();
    }
}

/// Takes a byte time while it babbles, else a poll's time. What the program leaves no room for is
/// lost, as on a real line, so that the box never blocks.
void BoxOnPty::Babble() {
    if (!babbling_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
        return;
    }
    pollfd line{master_, POLLOUT, 0};
    const bool room = poll(&line, 1, 0) == 1 && (line.revents & POLLOUT) != 0;
    if (room && write(master_, &kBabble, 1) != 1) return;
    std::this_thread::sleep_for(kByteTime);
}

}  // namespace zuv::test
