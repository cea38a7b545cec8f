#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>

#include "platform/serial_line.h"

namespace zuv {

/// Bits of the line status register.
inline constexpr std::uint8_t kDataReady = 0x01;
inline constexpr std::uint8_t kTransmitterEmpty = 0x20;
/// What every register of a port with no UART reads as.
inline constexpr std::uint8_t kNoUart = 0xFF;

/// Values of the modem control register.
enum class ModemControl : std::uint8_t { LoopBack = 0x10, DtrAndRts = 0x03 };

/// One command byte out and one reply back, at 9600 baud.
inline constexpr Duration kExchangeTime = 2083us;

/// The polled UART of a serial port. It raises no interrupts.
///
/// A line may have no room for a while, as an adapter has that the box has stopped reading. The
/// UART then keeps what it was given, in order, and hands it over the moment the line takes bytes
/// again: on a status read, or at any turn of the front end, so even while nobody reads.
///
/// Such a line may still bring bytes in. What comes in before a byte leaves cannot answer it, so
/// the status read that reports it shows the transmitter as it was then: not empty.
class Uart {
public:
    /// `parting_bytes` are the last thing sent, however the program ends: by the destructor, or by
    /// the handler of a fatal signal. They must outlive the object.
    explicit Uart(std::span<const std::uint8_t> parting_bytes);
    Uart(const Uart&) = delete;
    Uart& operator=(const Uart&) = delete;
    ~Uart();

    /// Opens port 0 to 3 (COM1 to COM4) afresh, at 9600 baud, 8 data bits, no parity, 1 stop bit.
    /// What the last line had no room for goes out first on this one.
    void Open(int port);

    void SetModemControl(ModemControl control);

    /// While a transmitted byte has had no answer, reads that find none are paced so that 600 of
    /// them last a quarter of a second on any host, whether they wait for the line to take the byte
    /// or for the reply; a byte is reported the moment it comes. The transmitter is empty once the
    /// line has taken everything.
    std::uint8_t LineStatus();

    /// The receive buffer: the byte last received. Of those that came in while bytes waited for
    /// the line, it keeps only the last.
    std::uint8_t Receive();

    /// Neither waits nor throws.
    void Transmit(std::uint8_t byte);

    /// Takes back the byte last transmitted, unless the line has taken it already.
    void Withdraw();

    /// Hands every UART's line what it had no room for, without waiting. The machine calls this at
    /// every turn of the front end.
    static void SendWaitingBytes();

private:
    Duration Patience();
    void SendWaiting(Duration limit);
    void HearEarlyBytes();

    std::span<const std::uint8_t> parting_bytes_;
    std::unique_ptr<SerialLine> line_;
    std::deque<std::uint8_t> waiting_;  ///< given to the transmitter, not yet taken by the line
    bool sending_ = false;              ///< so that a line that waits is not fed from within
    bool loop_back_ = false;
    bool data_ready_ = false;
    bool early_ = false;  ///< the buffer's byte came in before a byte given later had left
    std::uint8_t buffer_ = 0;
    std::optional<Duration> unanswered_since_;
    int empty_reads_ = 0;
};

}  // namespace zuv
