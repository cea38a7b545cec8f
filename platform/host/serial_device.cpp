#include "platform/host/serial_device.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

#include "platform/causes.h"
#include "platform/file_descriptor.h"
#include "platform/files.h"
#include "platform/host/poll.h"
#include "platform/host/signals.h"

namespace zuv {
namespace {

constexpr int kPortCount = 4;

/// How long a dying program waits for its line to take and send its last bytes.
constexpr Duration kCrashSendTime = 1s;
/// A pseudo-terminal does not always say when it has room again, so a wait for it is cut short.
constexpr Duration kRetryStep = 5ms;

timespec Deadline(Duration limit) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto nanoseconds = now.tv_nsec + std::chrono::nanoseconds(limit).count();
    return {now.tv_sec + nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000};
}

/// What is left of the monotonic clock's time until `deadline`; nothing once it has passed.
Duration Until(const timespec& deadline) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto left = (deadline.tv_sec - now.tv_sec) * 1s + (deadline.tv_nsec - now.tv_nsec) * 1ns;
    return std::max(std::chrono::floor<Duration>(left), Duration::zero());
}

/// Writes what the line takes of `bytes` by `deadline`, and gives what is left; nothing when the
/// device has failed, as `errno` then tells. Safe in a signal handler.
std::span<const std::uint8_t> WriteBy(int device, std::span<const std::uint8_t> bytes,
                                      const timespec& deadline) {
    while (!bytes.empty()) {
        errno = 0;
        const ssize_t sent = write(device, bytes.data(), bytes.size());
        if (sent > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(sent));
        } else if (errno != EAGAIN && errno != EINTR) {
            return {};
        } else if (const Duration left = Until(deadline); left > 0s) {
            Poll(device, POLLOUT, std::min(left, kRetryStep));
        } else {
            break;
        }
    }
    errno = 0;
    return bytes;
}

/// Closing waits for the last bytes to leave and then drops DTR and RTS. The device stays raw: with
/// its echo back on, it would return the box's last replies to the box as commands.
class SerialDevice : public SerialLine {
public:
    explicit SerialDevice(FileDescriptor device) : device_(std::move(device)) {
        Open().push_back(this);
    }
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;
    ~SerialDevice() override { std::erase(Open(), this); }

    static std::vector<SerialDevice*>& Open() {
        static std::vector<SerialDevice*> devices;
        return devices;
    }

    bool Send(std::uint8_t byte, Duration limit) override {
        const bool taken = WriteBy(device_.Get(), {&byte, 1}, Deadline(limit)).empty();
        if (taken && errno != 0) CloseIfGone();
        return taken;
    }

    std::optional<std::uint8_t> Receive(Duration limit) override {
        if (!Poll(device_.Get(), POLLIN, limit)) return std::nullopt;
        std::uint8_t byte = 0;
        errno = 0;
        if (read(device_.Get(), &byte, 1) == 1) return byte;
        CloseIfGone();
        return std::nullopt;
    }

    void SetHandshake(bool on) override {
        const int lines = TIOCM_DTR | TIOCM_RTS;
        ioctl(device_.Get(), on ? TIOCMBIS : TIOCMBIC, &lines);
    }

    void SendOnCrash(std::span<const std::uint8_t> bytes) override {
        last_bytes_ = bytes;
        on_crash_.emplace([this] { SendBeforeDying(last_bytes_); });
    }

    void LetGo() {
        if (!device_) return;
        SendBeforeDying(last_bytes_);
        device_ = FileDescriptor();
    }

private:
    /// Safe in a signal handler. A line that takes the bytes a few at a time, or none for a while,
    /// gets them all within the bound.
    void SendBeforeDying(std::span<const std::uint8_t> bytes) const {
        const int device = device_.Get();
        const timespec deadline = Deadline(kCrashSendTime);
        if (!WriteBy(device, bytes, deadline).empty() || errno != 0) return;
        // The bytes must leave before the process, and with them the device, is gone.
        int waiting = 0;
        while (ioctl(device, TIOCOUTQ, &waiting) == 0 && waiting > 0 && Until(deadline) > 0s) {
            Sleep(kRetryStep);
        }
    }

    /// Letting go of an unplugged adapter lets it come back under the same name.
    void CloseIfGone() {
        if (errno != EAGAIN && errno != EINTR) device_ = FileDescriptor();
    }

    FileDescriptor device_;
    std::span<const std::uint8_t> last_bytes_;
    std::optional<CrashAction> on_crash_;
};

bool SetUpLine(const FileDescriptor& device) {
    termios line{};
    if (tcgetattr(device.Get(), &line) != 0) return false;
    cfmakeraw(&line);
    cfsetspeed(&line, B9600);
    line.c_iflag &= ~(IXOFF | IXANY | INPCK);
    line.c_cflag &= ~(CSTOPB | CRTSCTS);
    line.c_cflag |= CLOCAL | CREAD | HUPCL;
    return tcsetattr(device.Get(), TCSANOW, &line) == 0;
}

}  // namespace

std::unique_ptr<SerialLine> OpenSerialDevice(int port) {
    if (port < 0 || port >= kPortCount) return nullptr;
    const std::string name = HostName("COM" + std::to_string(port + 1));
    FileDescriptor device(open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device || !SetUpLine(device)) {
        TellPortFailure(name, errno);
        return nullptr;
    }
    return std::make_unique<SerialDevice>(std::move(device));
}

void LetGoOfSerialDevices() {
    for (SerialDevice* device : SerialDevice::Open()) {
        device->LetGo();
    }
}

}  // namespace zuv
