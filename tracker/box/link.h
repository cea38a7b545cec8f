#pragma once

// The serial link to the interface box: one command byte out, one reply byte back.

#include <cstdint>
#include <optional>

#include "platform/uart.h"
#include "tracker/setup.h"

namespace zuv::tracker {

/// What the box can be asked for.
enum class Channel : std::uint8_t {
    AzimuthUnitsAndTens = 0x80,  ///< two BCD digits of the encoders, the high one named first
    AzimuthHundredsAndTenths = 0xA0,
    ElevationUnitsAndTens = 0xC0,
    ElevationTenths = 0xE0,
    Receiver = 0x95,  ///< the A/D converter's inputs, 0 to 255
    Elevation = 0x96,
    Azimuth = 0x97,
};

/// What the box can be told to do.
enum class Command : std::uint8_t {
    AzimuthOff = 0,
    Clockwise = 1,
    CounterClockwise = 2,
    KeyTransmitter = 4,
    ReleaseTransmitter = AzimuthOff,
    AzimuthOffFast = 8,
    ClockwiseFast = 9,
    CounterClockwiseFast = 10,
    ElevationOff = 16,
    Down = 17,
    Up = 18,
};

/// The last bytes on the line stop both motors and release the transmitter, however the program
/// ends and whenever the box fails to answer.
class BoxLink {
public:
    BoxLink();

    /// Opens and tests the port afresh and probes the box, which takes 0.7 s.
    void Initialise_Port(Port port);

    /// Nothing when the box does not answer; a port with no UART reads 255. It takes the time of
    /// an exchange even where none takes place, so that a loop of readings keeps the line's pace.
    std::optional<std::uint8_t> GetData(Channel channel);

    void SendData(Command command);

    /// For a destructor: it neither waits nor throws. The next exchange drops the reply.
    void SendWithoutWaiting(Command command);

    /// The box missed the probe or a later reply. Nothing is sent until the port is opened again.
    bool Interface_Error() const { return state_ == State::Silent; }

    /// The port has no UART.
    bool Com_Port_Error() const { return state_ == State::NoUart; }

private:
    enum class State { NoUart, Silent, Answering };

    bool TestUart();
    bool ProbeBox();
    bool DataReady();
    void DiscardStaleByte();
    std::optional<std::uint8_t> Exchange(std::uint8_t command);
    void GiveUp();

    Uart uart_;
    State state_ = State::NoUart;
    bool stops_unconfirmed_ = false;  ///< they were written to a box that may not have heard them
};

}  // namespace zuv::tracker
