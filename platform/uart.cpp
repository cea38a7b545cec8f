#include "platform/uart.h"

#include <algorithm>

#include "platform/machine.h"

namespace zuv {
namespace {

// 24 reads in 10 ms are 600 in a quarter of a second. The first read of a batch does all its
// waiting, so that an ordinary reply costs the host one wake-up.
constexpr int kReadsPerBatch = 24;
constexpr Duration kBatchTime = 10ms;

}  // namespace

Uart::~Uart() {
    if (!line_) return;
    for (const std::uint8_t byte : parting_bytes_) {
        line_->Send(byte);
    }
}

void Uart::Open(int port) {
    line_.reset();
    line_ = TheMachine().front_end->OpenSerialLine(port);
    if (line_) line_->SendOnCrash(parting_bytes_);
    loop_back_ = false;
    data_ready_ = false;
    unanswered_since_.reset();
}

void Uart::SetModemControl(ModemControl control) {
    loop_back_ = control == ModemControl::LoopBack;
    if (!line_) return;
    line_->SetHandshake(!loop_back_);
    // A UART in loop-back hears nothing of the line, but the host has kept all of it.
    while (line_->Receive(Duration::zero())) {
    }
}

std::uint8_t Uart::LineStatus() {
    if (!line_) return kNoUart;
    if (!data_ready_ && !loop_back_) {
        KeepAlive();
        if (const auto byte = line_->Receive(Patience())) {
            buffer_ = *byte;
            data_ready_ = true;
            unanswered_since_.reset();
        }
    }
    return data_ready_ ? kTransmitterEmpty | kDataReady : kTransmitterEmpty;
}

std::uint8_t Uart::Receive() {
    data_ready_ = false;
    return line_ ? buffer_ : kNoUart;
}

void Uart::Transmit(std::uint8_t byte) {
    if (!line_) return;
    if (loop_back_) {
        buffer_ = byte;
        data_ready_ = true;
        return;
    }
    line_->Send(byte);
    unanswered_since_ = Uptime();
    empty_reads_ = 0;
}

/// How long the status read now being made may wait for a byte.
Duration Uart::Patience() {
    if (!unanswered_since_) return Duration::zero();
    const int batch = empty_reads_++ / kReadsPerBatch + 1;
    return std::max(*unanswered_since_ + batch * kBatchTime - Uptime(), Duration::zero());
}

}  // namespace zuv
