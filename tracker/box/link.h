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
///
/// Nothing in a reply says what it answers. After one stray byte each reply would be taken for the
/// next command's, for as long as the exchanges follow one another without a gap. So the link
/// pauses a few times a second, which brings it back into step.
class BoxLink {
public:
    BoxLink();
    BoxLink(const BoxLink&) = delete;
    BoxLink& operator=(const BoxLink&) = delete;
    ~BoxLink();

    /// Opens and tests the port afresh and probes the box, which takes 0.7 s. The probe is also the
    /// encoders' first reading, whose reply may be 0: with them, only silence is no box.
    void Initialise_Port(Port port, Sensing sensing);

    /// Nothing when the box does not answer; a port with no UART reads 255. It takes the time of
    /// an exchange even where none takes place, so that a loop of readings keeps the line's pace.
    std::optional<std::uint8_t> GetData(Channel channel);

    void SendData(Command command);

    /// For a destructor: it neither waits nor throws. The next exchange drops the reply.
    void SendWithoutWaiting(Command command);

    /// Whether the replies since the last call belonged to their commands. It takes a pause.
    bool WasInStep();

    /// The box missed the probe or a later reply, or its device has vanished. Nothing but the stops
    /// is sent until the port is opened again.
    bool Interface_Error() const { return state_ == State::Silent; }

    /// The port has no UART.
    bool Com_Port_Error() const { return state_ == State::NoUart; }

    /// Leaves it to the next exchange whether the box answers, as one may that has failed the probe
    /// with a reply of 0. A device that has vanished stays silent.
    void ClearInterfaceError();

private:
    enum class State { NoUart, Silent, Answering };

    void Open(Port port);
    bool TestUart();
    bool ProbeBox(Sensing sensing);
    bool DataReady();
    bool ReplyReady();
    void DiscardStaleByte();
    void DropStray();
    void DiscardSurplus();
    void Pause();
    std::optional<std::uint8_t> Exchange(std::uint8_t command);
    void TransmitStops();
    void GiveUp();
    void RepeatStops();

    Uart uart_;
    State state_ = State::NoUart;
    Port port_ = Port::Com1;
    std::optional<Port> cut_off_;  ///< where a box fell silent that may not have heard the stops

    Duration reply_time_ = kExchangeTime;  ///< a running mean: a USB adapter adds to it
    int exchanges_until_pause_ = 0;
    bool surplus_seen_ = false;  ///< a byte that no command was waiting for
};

}  // namespace zuv::tracker
