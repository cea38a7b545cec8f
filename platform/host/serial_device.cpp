#include "platform/host/serial_device.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/causes.h"
#include "platform/file_descriptor.h"
#include "platform/files.h"
#include "platform/host/poll.h"
#include "platform/host/signals.h"

namespace zuv {
namespace {

constexpr int kPortCount = 4;

/// Closing waits for the last bytes to leave and then drops DTR and RTS. The device stays raw: with
/// its echo back on, it would return the box's last replies to the box as commands.
class SerialDevice : public SerialLine {
public:
    explicit SerialDevice(FileDescriptor device) : device_(std::move(device)) {}

    void Send(std::uint8_t byte) override {
        if (write(device_.Get(), &byte, 1) < 0) CloseIfGone();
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
        on_crash_.emplace([this, bytes] {
            if (write(device_.Get(), bytes.data(), bytes.size()) > 0) tcdrain(device_.Get());
        });
    }

private:
    /// Letting go of an unplugged adapter lets it come back under the same name.
    void CloseIfGone() {
        if (errno != EAGAIN && errno != EINTR) device_ = FileDescriptor();
    }

    FileDescriptor device_;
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
        TellDeviceFailure(name, errno);
        return nullptr;
    }
    return std::make_unique<SerialDevice>(std::move(device));
}

}  // namespace zuv
