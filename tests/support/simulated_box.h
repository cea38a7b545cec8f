#pragma once

// An interface box with an antenna and a receiver behind it. Angles are plain degrees.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/uart.h"

namespace zuv::test {

struct SimulatedRotator {
    /// Along its travel, so a southern station's azimuth is negative west of north. It has no stops
    /// of its own.
    double position = 0;
    double speed = 2;       ///< degrees a second
    double fast_speed = 6;  ///< which only the azimuth can be told to use
    double run_on = 0;      ///< degrees that it turns after it is switched off

    // The potentiometer's range, in terms of `position`, and the pulse sensor.
    double at_0v = 0;
    double at_5v = 359;
    double pulses_per_turn = 3600;

    int motor = 0;  ///< 1 while switched on clockwise or up, -1 the other way
    bool fast = false;
    double coasting = 0;  ///< what is left of the run-on, with its sign

    bool Moves() const { return motor != 0 || coasting != 0; }
    void Switch(int direction);
    void Turn(double seconds);
    std::uint8_t Voltage() const;
    std::uint8_t PulseLine() const;
};

/// Its level is `noise`, plus `signal` as far as the beam takes it in, plus `echo` when one is due.
struct SimulatedReceiver {
    double noise = 20;
    double signal = 0;
    double source_az = 0;
    double source_el = 0;
    double beam_width = 5;  ///< between the points where a bell-shaped beam gives half of `signal`
    double echo = 0;
    Duration echo_delay = 2500ms;
};

class SimulatedBox {
public:
    /// With encoders the probe is answered by the azimuth's tens and units, which may both be 0.
    enum class Sensors { Potentiometers, Encoders, Pulses };

    /// Carries out a command at the time `now` and gives its reply.
    std::optional<std::uint8_t> Answer(std::uint8_t command, Duration now);

    /// Lets the antenna move until `now`. A command does that by itself.
    void Advance(Duration now);

    /// A line to this box on the machine's clock, at the pace of 9600 baud. The box must outlive
    /// it: front.serial_lines = [&](int) { return box.Connect(); };
    std::unique_ptr<SerialLine> Connect();

    bool AnyMotorRuns() const { return az.motor != 0 || el.motor != 0; }
    bool Transmits() const { return keyings_.size() % 2 == 1; }

    /// The motor and transmitter commands since the last call, without the requests for readings.
    std::vector<int> TakeCommands();

    SimulatedRotator az;
    SimulatedRotator el{.at_5v = 90};
    Sensors sensors = Sensors::Potentiometers;
    /// Without encoders, what the probe is answered by. A box that gives it the azimuth line gives
    /// 0 from a potentiometer at its 0 V end, or from a pulse sensor that is on.
    std::uint8_t probe_reply = 0xFF;
    SimulatedReceiver receiver;

    /// How many more replies it gives before it falls silent; it still obeys.
    std::optional<int> replies_left;
    bool unplugged = false;  ///< it neither hears nor answers

    // Of the line that `Connect` gives.
    Duration reply_time = kExchangeTime;
    /// The uptime until which it takes no byte, as an adapter that the box has stopped reading.
    Duration no_room_until{};
    std::vector<std::uint8_t> stray_bytes;  ///< noise, which comes in ahead of the next reply
    /// From the one uptime to the other it sends `kBabble` unasked every byte time, as a jammed
    /// adapter does.
    Duration babble_from{};
    Duration babble_until{};
    static constexpr std::uint8_t kBabble = 0x55;

    long bytes_heard = 0;
    Duration longest_unwatched{};  ///< between two bytes, with a motor running

private:
    void Obey(std::uint8_t command);
    std::uint8_t Reading(std::uint8_t command) const;
    std::uint8_t ReceiverLevel() const;

    Duration now_{};
    Duration last_heard_{};
    std::vector<int> commands_;
    std::vector<Duration> keyings_;  ///< when the transmitter went on and off, in turn
};

}  // namespace zuv::test
