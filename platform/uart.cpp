#include "platform/uart.h"

#include <algorithm>
#include <vector>

#include "platform/machine.h"

namespace zuv {
namespace {

// 24 reads in 10 ms are 600 in a quarter of a second. The first read of a batch does all its
// waiting, so that an ordinary reply costs the host one wake-up.
constexpr int kReadsPerBatch = 24;
constexpr Duration kBatchTime = 10ms;

/// How long the parting bytes may wait for a line that has no room, as long as an exchange.
constexpr Duration kPartingPatience = 250ms;

/// About what a host keeps of a line that nobody reads, so that a line that brings bytes in faster
/// than they are read cannot hold us up.
constexpr int kMostBytesKept = 4096;

std::vector<Uart*>& AllUarts() {
    static std::vector<Uart*> uarts;
    return uarts;
}

}  // namespace

Uart::Uart(std::span<const std::uint8_t> parting_bytes) : parting_bytes_(parting_bytes) {
    AllUarts().push_back(this);
}

Uart::~Uart() {
    std::erase(AllUarts(), this);
    if (!line_) return;
    // They stop whatever the bytes that are still waiting would have done.
    waiting_.assign(parting_bytes_.begin(), parting_bytes_.end());
    SendWaiting(kPartingPatience);
}

void Uart::Open(int port) {
    line_.reset();
    line_ = TheMachine().front_end->OpenSerialLine(port);
    if (line_) line_->SendOnCrash(parting_bytes_);
    loop_back_ = false;
    data_ready_ = false;
    early_ = false;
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
        const Duration deadline = Uptime() + Patience();
        SendWaiting(deadline - Uptime());
        // A line with no room has spent the time already, unless it gave up at once.
        if (!data_ready_) {
            if (const auto byte = line_->Receive(std::max(deadline - Uptime(), Duration::zero()))) {
                buffer_ = *byte;
                data_ready_ = true;
                early_ = !waiting_.empty();
                if (!early_) unanswered_since_.reset();
            }
        }
    }
    const bool sent = waiting_.empty() && !(data_ready_ && early_);
    const std::uint8_t transmitter = sent ? kTransmitterEmpty : 0;
    return data_ready_ ? transmitter | kDataReady : transmitter;
}

std::uint8_t Uart::Receive() {
    data_ready_ = false;
    early_ = false;
    return line_ ? buffer_ : kNoUart;
}

void Uart::Transmit(std::uint8_t byte) {
    if (!line_) return;
    if (loop_back_) {
        buffer_ = byte;
        data_ready_ = true;
        early_ = false;
        return;
    }
    waiting_.push_back(byte);
    SendWaiting(Duration::zero());
    unanswered_since_ = Uptime();
    empty_reads_ = 0;
}

void Uart::Withdraw() {
    // The line takes the bytes in order, so one that waits was given last.
    if (!waiting_.empty()) waiting_.pop_back();
}

void Uart::SendWaitingBytes() {
    for (Uart* uart : AllUarts()) {
        if (uart->line_ && !uart->waiting_.empty()) uart->SendWaiting(Duration::zero());
    }
}

/// How long the status read now being made may wait for a byte.
Duration Uart::Patience() {
    if (!unanswered_since_) return Duration::zero();
    const int batch = empty_reads_++ / kReadsPerBatch + 1;
    return std::max(*unanswered_since_ + batch * kBatchTime - Uptime(), Duration::zero());
}

/// Hands the line what waits, for as long as it takes bytes until `limit` has passed.
void Uart::SendWaiting(Duration limit) {
    if (sending_) return;
    sending_ = true;
    const Duration deadline = Uptime() + limit;
    while (!waiting_.empty()) {
        HearEarlyBytes();
        if (!line_->Send(waiting_.front(), Duration::zero())) {
            const Duration left = deadline - Uptime();
            if (left <= Duration::zero() || !line_->Send(waiting_.front(), left)) break;
            // What came in while the line had no room came before the byte left.
            HearEarlyBytes();
        }
        waiting_.pop_front();
    }
    sending_ = false;
}

/// Takes in all that the line has brought so far: it came before the next byte leaves, and so
/// answers nothing that the UART was given.
void Uart::HearEarlyBytes() {
    early_ = data_ready_;
    for (int count = 0; count < kMostBytesKept; ++count) {
        const auto byte = line_->Receive(Duration::zero());
        if (!byte) return;
        buffer_ = *byte;
        data_ready_ = early_ = true;
    }
}

}  // namespace zuv
