/*
 * Plays the interface box: bytes come in through a serial line, turn two rotators and bring back
 * sensor readings. Nothing moves by itself; Answer first advances the antenna to the time of the
 * byte, then obeys or reads. The line keeps the replies in a queue ordered by the time they are
 * due, and Receive lets the clock run until the first is due or the limit is up. Times handed to
 * the box must therefore never run backwards.
 */
#include "tests/support/simulated_box.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace zuv::test {
namespace {

constexpr int kReadingBit = 0x80;
constexpr int kElevationBit = 0x10;
constexpr int kFastBit = 0x08;
constexpr int kTransmitterBit = 0x04;

// Clamped before the conversion, since a value past 255 would wrap round to a small one.
std::uint8_t ToByte(double value) { return std::lround(std::clamp(value, 0.0, 255.0)); }

/// A digit of an encoder that counts tenths of a degree round the circle.
int EncoderDigit(double position, int place) {
    // The second remainder brings negative angles onto the circle: -0.5 degrees is -5 tenths, then
    // 3595, which reads as 359.5.
    const int tenths = static_cast<int>(std::lround(position * 10) % 3600 + 3600) % 3600;
    return tenths / place % 10;
}

class LineToBox : public SerialLine {
public:
    explicit LineToBox(SimulatedBox& box) : box_(box) {}

    /// Like a device, it waits for room only while it has none, so that a destructor may send.
    bool Send(std::uint8_t byte, Duration limit) override {
        if (const Duration full = box_.no_room_until - Uptime(); full > Duration::zero()) {
            if (full > limit) return false;
            Delay(full);
        }
        Duration lead = box_.reply_time;
        for (const std::uint8_t stray : std::exchange(box_.stray_bytes, {})) {
            // Each stray byte takes a quarter of the time still left, so however many there are
            // they stay in order and ahead of the reply: with 16 ms to go they are due after 4, 7
            // and 9.25 ms.
            lead = lead * 3 / 4;
            replies_.push_back({stray, Uptime() + box_.reply_time - lead});
        }
        if (const auto reply = box_.Answer(byte, Uptime())) {
            replies_.push_back({*reply, Uptime() + box_.reply_time});
        }
        return true;
    }

    std::optional<std::uint8_t> Receive(Duration limit) override {
        // Capped at the end of the babble; with the default times of zero none is made.
        Babble(Uptime() + std::min(limit, box_.babble_until - Uptime()));
        const Duration wait =
            replies_.empty() ? limit : std::min(limit, replies_.front().due - Uptime());
        if (wait > Duration::zero()) Delay(wait);
        // Looks again after the delay, because the limit may have run out before the reply was
        // due.
        if (replies_.empty() || replies_.front().due > Uptime()) return std::nullopt;
        const std::uint8_t byte = replies_.front().byte;
        replies_.pop_front();
        return byte;
    }

private:
    struct Reply {
        std::uint8_t byte;
        Duration due;
    };

    /// Lets the babble that comes by `until` join the replies on their way, in the order of
    /// arrival.
    void Babble(Duration until) {
        for (next_babble_ = std::max(next_babble_, box_.babble_from); next_babble_ < until;
             next_babble_ += kByteTime) {
            // Keeps the queue sorted by due time, on which Receive relies when it looks only at
            // the front.
            const auto later = std::ranges::upper_bound(replies_, next_babble_, {}, &Reply::due);
            replies_.insert(later, {SimulatedBox::kBabble, next_babble_});
        }
    }

    static constexpr Duration kByteTime = kExchangeTime / 2;

    SimulatedBox& box_;
    std::deque<Reply> replies_;
    Duration next_babble_{};
};

}  // namespace

void SimulatedRotator::Switch(int direction) {
    // Uses the old direction, so it must come before the assignment. Repeating a stop leaves the
    // rest of the run-on alone, and starting again cancels it.
    if (direction != motor) coasting = direction == 0 ? motor * run_on : 0;
    motor = direction;
}

void SimulatedRotator::Turn(double seconds) {
    const double reach = (fast ? fast_speed : speed) * seconds;
    // Coasting goes at motor speed: with -3 degrees left, half a second at 2 degrees a second
    // moves the antenna by -1 and leaves -2.
    const double coasted = std::clamp(coasting, -reach, reach);
    coasting -= coasted;
    position += motor * reach + coasted;
}

std::uint8_t SimulatedRotator::Voltage() const {
    // Works for a reversed range too: from 170 at 0 V to -170 at 5 V, a position of 20 gives
    // 112.5, rounded to 113.
    return ToByte(255 * (position - at_0v) / (at_5v - at_0v));
}

std::uint8_t SimulatedRotator::PulseLine() const {
    const double pulses = position * pulses_per_turn / 360;
    // High within a quarter pulse of a whole count and low between. At 3600 pulses a turn, 180
    // degrees reads 245 and 180.05 reads 10.
    return std::abs(pulses - std::round(pulses)) > 0.25 ? 10 : 245;
}

std::optional<std::uint8_t> SimulatedBox::Answer(std::uint8_t command, Duration now) {
    Advance(now);
    if (unplugged) return std::nullopt;
    ++bytes_heard;
    // Measured before Obey, so the gap counts only if a motor was already running during it.
    if (AnyMotorRuns()) longest_unwatched = std::max(longest_unwatched, now - last_heard_);
    last_heard_ = now;
    if ((command & kReadingBit) == 0) Obey(command);
    // An unset count compares unequal to 0, which means replies without end.
    if (replies_left == 0) return std::nullopt;
    if (replies_left) --*replies_left;
    return Reading(command);
}

void SimulatedBox::Advance(Duration now) {
    const double seconds = std::chrono::duration<double>(now - std::exchange(now_, now)).count();
    az.Turn(seconds);
    el.Turn(seconds);
}

std::unique_ptr<SerialLine> SimulatedBox::Connect() { return std::make_unique<LineToBox>(*this); }

std::vector<int> SimulatedBox::TakeCommands() { return std::exchange(commands_, {}); }

void SimulatedBox::Obey(std::uint8_t command) {
    commands_.push_back(command);
    // Bit 0 alone gives 1, bit 1 alone gives -1, and both or neither give 0, a stop. Elevation
    // takes the opposite sign.
    const int direction = (command & 1) - (command >> 1 & 1);
    if ((command & kElevationBit) != 0) {
        el.Switch(-direction);
        return;
    }
    az.Switch(direction);
    az.fast = (command & kFastBit) != 0;
    // Only changes are recorded, so an odd number of entries means that the transmitter is on.
    if (((command & kTransmitterBit) != 0) != Transmits()) keyings_.push_back(now_);
}

std::uint8_t SimulatedBox::Reading(std::uint8_t command) const {
    const bool pulses = sensors == Sensors::Pulses;
    switch (command) {
        case 0x80:
            // Two decimal digits to a byte, units above tens: 123.4 degrees gives 0x32 here and
            // 0x14 for the next request.
            if (sensors != Sensors::Encoders) return probe_reply;
            return EncoderDigit(az.position, 10) << 4 | EncoderDigit(az.position, 100);
        case 0xA0: return EncoderDigit(az.position, 1000) << 4 | EncoderDigit(az.position, 1);
        case 0xC0: return EncoderDigit(el.position, 10) << 4 | EncoderDigit(el.position, 100);
        case 0xE0: return EncoderDigit(el.position, 1);
        case 0x95: return ReceiverLevel();
        case 0x96: return pulses ? el.PulseLine() : el.Voltage();
        case 0x97: return pulses ? az.PulseLine() : az.Voltage();
        default: return command;
    }
}

std::uint8_t SimulatedBox::ReceiverLevel() const {
    const double off_axis = std::hypot(std::remainder(az.position - receiver.source_az, 360),
                                       el.position - receiver.source_el);
    // Half of the beam width off the axis makes the exponent -1 and the gain one half.
    const double gain = std::exp2(-std::pow(2 * off_axis / receiver.beam_width, 2));
    // Counts the changes up to one echo delay ago; an odd count means that the transmitter was on
    // then, so its echo arrives now.
    const auto keyings_by_then =
        std::ranges::upper_bound(keyings_, now_ - receiver.echo_delay) - keyings_.begin();
    const bool echo_due = keyings_by_then % 2 == 1;
    return ToByte(receiver.noise + gain * receiver.signal + (echo_due ? receiver.echo : 0));
}

}  // namespace zuv::test
