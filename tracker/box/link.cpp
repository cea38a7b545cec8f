#include "tracker/box/link.h"

#include <array>
#include <utility>

namespace zuv::tracker {
namespace {

constexpr std::array kStopBytes{static_cast<std::uint8_t>(Command::AzimuthOff),
                                static_cast<std::uint8_t>(Command::ElevationOff)};

constexpr std::uint8_t kProbe = 0x80;
constexpr Duration kLoopBackTime = 200ms;
constexpr Duration kProbeTime = 500ms;
constexpr int kReplyPolls = 600;

/// Odd, because exchanges that are out of step take a long and a short time by turns, and a pause
/// is sure to catch the reply that is under way only after a long one.
constexpr int kExchangesBetweenPauses = 99;
constexpr int kExchangesAveraged = 16;
constexpr int kMostBytesWaiting = 4096;  ///< so that a device that babbles cannot hold us up

}  // namespace

BoxLink::BoxLink() : uart_(kStopBytes) {}

BoxLink::~BoxLink() {
    // The device may be back by now, and the parting bytes reach it only if it is opened again.
    if (cut_off_) Open(*cut_off_);
}

void BoxLink::Initialise_Port(Port port, Sensing sensing) {
    if (cut_off_ && cut_off_ != port) {
        Open(*cut_off_);
        TransmitStops();
    }
    Open(port);
    if (!TestUart()) {
        state_ = cut_off_ == port ? State::Silent : State::NoUart;
        return;
    }
    state_ = ProbeBox(sensing) ? State::Answering : State::Silent;
    if (cut_off_) RepeatStops();
}

void BoxLink::ClearInterfaceError() {
    if (state_ == State::Silent && uart_.LineStatus() != kNoUart) state_ = State::Answering;
}

std::optional<std::uint8_t> BoxLink::GetData(Channel channel) {
    if (state_ != State::Answering) Delay(kExchangeTime);
    return Exchange(static_cast<std::uint8_t>(channel));
}

void BoxLink::SendData(Command command) { Exchange(static_cast<std::uint8_t>(command)); }

void BoxLink::SendWithoutWaiting(Command command) {
    if (state_ != State::Answering) return;
    uart_.Transmit(static_cast<std::uint8_t>(command));
    exchanges_until_pause_ = 0;
}

bool BoxLink::WasInStep() {
    if (state_ != State::Answering) return true;
    Pause();
    return !std::exchange(surplus_seen_, false);
}

void BoxLink::Open(Port port) {
    port_ = port;
    uart_.Open(static_cast<int>(port));
}

bool BoxLink::TestUart() {
    uart_.SetModemControl(ModemControl::LoopBack);
    DiscardStaleByte();
    uart_.Transmit(kProbe);
    Delay(kLoopBackTime);
    if (uart_.LineStatus() == kNoUart) return false;
    do {
        uart_.Receive();
    } while (DataReady());
    return true;
}

bool BoxLink::ProbeBox(Sensing sensing) {
    uart_.SetModemControl(ModemControl::DtrAndRts);
    DiscardStaleByte();
    uart_.Transmit(kProbe);
    Delay(kProbeTime);
    // What came before the probe left is one byte in the UART, which the first read drops.
    if (!ReplyReady() && !ReplyReady()) {
        uart_.Withdraw();
        return false;
    }
    // Encoders at an azimuth of 0, 100, 200 or 300 degrees and some tenths answer 0.
    return uart_.Receive() != 0 || sensing == Sensing::Digital;
}

bool BoxLink::DataReady() { return (uart_.LineStatus() & kDataReady) != 0; }

/// A byte that came before the command left answers nothing: a line that takes no bytes may
/// still bring them.
bool BoxLink::ReplyReady() {
    const std::uint8_t status = uart_.LineStatus();
    if ((status & kDataReady) == 0) return false;
    if ((status & kTransmitterEmpty) != 0) return true;
    DropStray();
    return false;
}

void BoxLink::DiscardStaleByte() {
    if (DataReady()) uart_.Receive();
}

/// Drops a byte that no command was waiting for.
void BoxLink::DropStray() {
    uart_.Receive();
    surplus_seen_ = true;
    exchanges_until_pause_ = 0;  // more may be under way
}

void BoxLink::DiscardSurplus() {
    for (int count = 0; count < kMostBytesWaiting && DataReady(); ++count) {
        DropStray();
    }
}

/// Gives a reply that is still under way the time to arrive, and drops it.
void BoxLink::Pause() {
    exchanges_until_pause_ = kExchangesBetweenPauses;
    Delay(reply_time_ + reply_time_ / 2);
    DiscardSurplus();
}

std::optional<std::uint8_t> BoxLink::Exchange(std::uint8_t command) {
    if (state_ == State::Silent) return std::nullopt;
    if (state_ == State::NoUart) return kNoUart;
    DiscardSurplus();
    if (--exchanges_until_pause_ <= 0) Pause();

    const Duration sent = Uptime();
    uart_.Transmit(command);
    for (int polls = 0; polls <= kReplyPolls; ++polls) {
        if (!ReplyReady()) continue;
        reply_time_ += (Uptime() - sent - reply_time_) / kExchangesAveraged;
        return uart_.Receive();
    }
    GiveUp();
    return std::nullopt;
}

void BoxLink::TransmitStops() {
    for (const std::uint8_t byte : kStopBytes) {
        uart_.Transmit(byte);
    }
}

/// The box may still be listening although it is not heard. A command that the line has not taken
/// by now is stale, and the stops go out in its place.
void BoxLink::GiveUp() {
    uart_.Withdraw();
    TransmitStops();
    state_ = State::Silent;
    cut_off_ = port_;
}

/// A box that was cut off in mid-move has kept its motor running. It may be there although it has
/// failed the probe, which a reply of 0 fails unless the encoders gave it.
void BoxLink::RepeatStops() {
    if (state_ != State::Answering) {
        TransmitStops();
        return;
    }
    cut_off_.reset();
    SendData(Command::AzimuthOff);
    SendData(Command::ElevationOff);
}

}  // namespace zuv::tracker
