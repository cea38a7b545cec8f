#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/clock.h"

namespace zuv {

/// The wire behind a UART: 9600 baud, 8 data bits, no parity, 1 stop bit. A line whose device has
/// gone swallows what it is given and never answers.
class SerialLine {
public:
    SerialLine() = default;
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;
    virtual ~SerialLine() = default;

    /// Whether the line took the byte. While it has no room, it waits up to `limit` for some; it
    /// never throws.
    virtual bool Send(std::uint8_t byte, Duration limit) = 0;

    /// The next byte, the moment it is there; nothing once `limit` has passed.
    virtual std::optional<std::uint8_t> Receive(Duration limit) = 0;

    /// Switches DTR and RTS, where the device has them.
    virtual void SetHandshake(bool /*on*/) {}

    /// Bytes to send should the process die without unwinding. They must outlive the line.
    virtual void SendOnCrash(std::span<const std::uint8_t> /*bytes*/) {}
};

}  // namespace zuv
