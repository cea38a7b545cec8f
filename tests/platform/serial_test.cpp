/*
 * Tests the serial port at two levels: `Uart` against a simulated line on the virtual clock, which
 * times replies exactly, and the line from `OpenSerialDevice` against a pseudo-terminal, whose
 * master end plays the box and shows what becomes of real bytes. Ports are found by name in the
 * working directory, so the link to the pseudo-terminal has to be made before the line is opened.
 */
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <thread>

#include "platform/host/serial_device.h"
#include "platform/host/signals.h"
#include "platform/uart.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

/// Answers each byte with its successor after `lag`.
struct SlowLine : SerialLine {
    SlowLine(Duration answer_after, Bytes& record) : lag(answer_after), sent(record) {}

    bool Send(std::uint8_t byte, Duration /*limit*/) override {
        sent.push_back(byte);
        due = Uptime() + lag;
        return true;
    }
    std::optional<std::uint8_t> Receive(Duration limit) override {
        // Waits until the answer is due, but no longer than the caller allows. If no answer is on
        // its way, the whole limit passes.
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
        // The time is taken before `uart` is destroyed, so its parting bytes are not part of it.
        return std::chrono::floor<std::chrono::milliseconds>(Uptime() - start);
    }

    const Bytes parting{0, 16};
    Bytes sent;
};

TEST_F(SerialPort, TakesAReplyAtOnceAndGivesUpAfterAQuarterOfASecond) {
    EXPECT_EQ(TimeToAnswer(2ms), 2ms);
    // The parting bytes have followed the 7, since `uart` is gone by now. `sent` is not emptied
    // between calls, so this comparison fits only after the first.
    EXPECT_EQ(sent, (Bytes{7, 0, 16}));
    EXPECT_EQ(TimeToAnswer(203ms), 203ms);
    // The 600 reads take 250 ms together, not 250 ms each.
    EXPECT_EQ(TimeToAnswer(1h), 250ms);
}

TEST_F(SerialPort, IsARawLineAt9600BaudThatFallsSilentWhenItsDeviceGoes) {
    Spill("COM1", "an ordinary file");
    // An ordinary file is no serial device, and COM2 does not exist; both give null.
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
        ASSERT_TRUE(line->Send(byte, 0s));
        std::uint8_t heard = 0;
        ASSERT_EQ(read(box.Get(), &heard, 1), 1);
        ASSERT_EQ(write(box.Get(), &heard, 1), 1);
        EXPECT_EQ(line->Receive(10s), byte);
    }

    box = FileDescriptor();
    EXPECT_TRUE(line->Send(1, 0s)) << "it swallows the byte";
    EXPECT_EQ(line->Receive(1ms), std::nullopt);
}

/// A pseudo-terminal as COM1, whose box reads only when told to.
struct StalledBox : MachineTest {
    StalledBox() {
        unlockpt(box.Get());
        std::filesystem::create_symlink(ptsname(box.Get()), "COM1");
        line = OpenSerialDevice(0);
    }

    /// Sends until the line has no room; how many bytes it took.
    long Fill() const {
        long taken = 0;
        while (line->Send(kFilling, 0s)) {
            ++taken;
        }
        return taken;
    }

    /// The next `count` bytes that the box reads.
    Bytes Read(long count) const {
        Bytes heard;
        std::uint8_t byte = 0;
        // Gives up when nothing comes for ten seconds, so callers check the size before they look
        // at the bytes.
        for (pollfd request{box.Get(), POLLIN, 0}; std::ssize(heard) < count;) {
            if (poll(&request, 1, 10'000) <= 0 || read(box.Get(), &byte, 1) != 1) break;
            heard.push_back(byte);
        }
        return heard;
    }

    static constexpr std::uint8_t kFilling = 0x55;
    FileDescriptor box{posix_openpt(O_RDWR | O_NOCTTY)};
    std::unique_ptr<SerialLine> line;
};

TEST_F(StalledBox, ALineWithNoRoomKeepsTheByteWaitingAndDropsNone) {
    ASSERT_NE(line, nullptr);
    const long filled = Fill();
    EXPECT_FALSE(line->Send(7, 20ms));

    const long drained = 8192;
    ASSERT_EQ(std::ssize(Read(drained)), drained);
    EXPECT_TRUE(line->Send(7, 10s));
    // The rest is the filling not yet drained and a single 7: the attempt that timed out must have
    // left nothing in the line.
    const Bytes rest = Read(filled - drained + 1);
    ASSERT_EQ(std::ssize(rest), filled - drained + 1);
    EXPECT_EQ(rest.back(), 7);
    EXPECT_EQ(std::ranges::count(rest, kFilling), filled - drained);
}

TEST_F(StalledBox, ADyingProgramGivesUpOnALineThatStaysFullAndWaitsForOneThatDrains) {
    ASSERT_NE(line, nullptr);
    const Bytes stops{0, 16};
    line->SendOnCrash(stops);
    const long filled = Fill();
    // Nobody reads yet, so this returns only because the sending gives up.
    CrashAction::RunAll();

    Bytes heard;
    std::thread reader([&] {
        std::this_thread::sleep_for(50ms);
        heard = Read(filled + 2);
    });
    // The reader holds off for 50 ms, so this run finds the line full and has to wait for room.
    // That the two stops come straight after the filling shows that the first run added nothing.
    line->SendOnCrash(stops);
    CrashAction::RunAll();
    // `heard` belongs to the reader until the thread has ended.
    reader.join();
    ASSERT_EQ(std::ssize(heard), filled + 2);
    EXPECT_EQ(std::ranges::count(heard, kFilling), filled);
    EXPECT_EQ(Bytes(heard.end() - 2, heard.end()), stops);
}

}  // namespace
}  // namespace zuv::test
