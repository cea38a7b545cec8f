#include "tracker/box/link.h"

#include <array>

namespace zuv::tracker {
namespace {

constexpr std::array kStopBytes{static_cast<std::uint8_t>(Command::AzimuthOff),
                                static_cast<std::uint8_t>(Command::ElevationOff)};

constexpr std::uint8_t kProbe = 0x80;
constexpr Duration kLoopBackTime = 200ms;
constexpr Duration kProbeTime = 500ms;
constexpr int kReplyPolls = 600;

}  // namespace

BoxLink::BoxLink() : uart_(kStopBytes) {}

void BoxLink::Initialise_Port(Port port) {
    uart_.Open(static_cast<int>(port));
    if (!TestUart()) {
        state_ = State::NoUart;
        return;
    }
    state_ = ProbeBox() ? State::Answering : State::Silent;

    // A box that was cut off in mid-move has kept its motor running.
    if (state_ == State::Answering && stops_unconfirmed_) {
        stops_unconfirmed_ = false;
        SendData(Command::AzimuthOff);
        SendData(Command::ElevationOff);
    }
}

std::optional<std::uint8_t> BoxLink::GetData(Channel channel) {
    if (state_ != State::Answering) Delay(kExchangeTime);
    return Exchange(static_cast<std::uint8_t>(channel));
}

void BoxLink::SendData(Command command) { Exchange(static_cast<std::uint8_t>(command)); }

void BoxLink::SendWithoutWaiting(Command command) {
    if (state_ != State::Silent) uart_.Transmit(static_cast<std::uint8_t>(command));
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

bool BoxLink::ProbeBox() {
    uart_.SetModemControl(ModemControl::DtrAndRts);
    DiscardStaleByte();
    uart_.Transmit(kProbe);
    Delay(kProbeTime);
    return DataReady() && uart_.Receive() != 0;
}

bool BoxLink::DataReady() { return (uart_.LineStatus() & kDataReady) != 0; }

void BoxLink::DiscardStaleByte() {
    if (DataReady()) uart_.Receive();
}

std::optional<std::uint8_t> BoxLink::Exchange(std::uint8_t command) {
    if (state_ == State::Silent) return std::nullopt;
    DiscardStaleByte();
    uart_.Transmit(command);
    for (int polls = 0; polls <= kReplyPolls; ++polls) {
        if (DataReady()) return uart_.Receive();
    }
    GiveUp();
    return std::nullopt;
}

/// The box may still be listening although it is not heard.
void BoxLink::GiveUp() {
    for (const std::uint8_t byte : kStopBytes) {
        uart_.Transmit(byte);
    }
    state_ = State::Silent;
    stops_unconfirmed_ = true;
}

}  // namespace zuv::tracker
