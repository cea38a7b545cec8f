#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/host/serial_device.h"
#include "platform/uart.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

/// Answers each byte with its successor after `lag`.
struct SlowLine : SerialLine {
    SlowLine(Duration answer_after, Bytes& record) : lag(answer_after), sent(record) {}

    void Send(std::uint8_t byte) override {
        sent.push_back(byte);
        due = Uptime() + lag;
    }
    std::optional<std::uint8_t> Receive(Duration limit) override {
        Delay(due ? std::min(limit, *due - Uptime()) : limit);
        if (!due || Uptime() < *due) return std::nullopt;
        due.reset();
        return sent.back() + 1;
    }

    Duration lag;
    Bytes& sent;
    std::optional<Duration> due;
};

struct SerialPort : MachineTest {
    /// How long 600 status reads take, or fewer if one finds a reply.
    Duration TimeToAnswer(Duration lag) {
        front.serial_lines = [&](int) { return std::make_unique<SlowLine>(lag, sent); };
        Uart uart(parting);
        uart.Open(0);
        const Duration start = Uptime();
        uart.Transmit(7);
        for (int reads = 0; reads < 600 && (uart.LineStatus() & kDataReady) == 0; ++reads) {
        }
        return std::chrono::floor<std::chrono::milliseconds>(Uptime() - start);
    }

    const Bytes parting{0, 16};
    Bytes sent;
};

TEST_F(SerialPort, TakesAReplyAtOnceAndGivesUpAfterAQuarterOfASecond) {
    EXPECT_EQ(TimeToAnswer(2ms), 2ms);
    EXPECT_EQ(sent, (Bytes{7, 0, 16}));
    EXPECT_EQ(TimeToAnswer(203ms), 203ms);
    EXPECT_EQ(TimeToAnswer(1h), 250ms);
}

TEST_F(SerialPort, IsARawLineAt9600BaudThatFallsSilentWhenItsDeviceGoes) {
    Spill("COM1", "an ordinary file");
    EXPECT_EQ(OpenSerialDevice(0), nullptr);
    EXPECT_EQ(OpenSerialDevice(1), nullptr);

    FileDescriptor box(posix_openpt(O_RDWR | O_NOCTTY));
    ASSERT_EQ(unlockpt(box.Get()), 0);
    std::filesystem::create_symlink(ptsname(box.Get()), "com3");
    const auto line = OpenSerialDevice(2);
    ASSERT_NE(line, nullptr);
    termios settings{};
    tcgetattr(box.Get(), &settings);
    EXPECT_EQ(cfgetospeed(&settings), B9600);

    // Line ends, flow control, Ctrl-C and the top bit all pass untouched.
    for (const std::uint8_t byte : Bytes{'\n', '\r', 0x11, 0x13, 0x03, 0xFF}) {
        line->Send(byte);
        std::uint8_t heard = 0;
        ASSERT_EQ(read(box.Get(), &heard, 1), 1);
        ASSERT_EQ(write(box.Get(), &heard, 1), 1);
        EXPECT_EQ(line->Receive(10s), byte);
    }

    box = FileDescriptor();
    line->Send(1);
    EXPECT_EQ(line->Receive(1ms), std::nullopt);
}

}  // namespace
}  // namespace zuv::test
