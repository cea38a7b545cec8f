#include "tracker/graph/time_plots.h"

#include <utility>

#include "console/alerts.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "tracker/graph/date_box.h"
#include "tracker/speed_factor.h"

namespace zuv::tracker {
namespace {

constexpr Pen kTracePen = Pen(LightGreen).Within(kPlotArea);

/// The transmitter, which is never left keyed, however its user ends.
class Transmitter {
public:
    Transmitter(BoxLink& link, bool simulated) : link_(link), simulated_(simulated) {}
    Transmitter(const Transmitter&) = delete;
    Transmitter& operator=(const Transmitter&) = delete;
    ~Transmitter() {
        if (keyed_) link_.SendWithoutWaiting(Command::ReleaseTransmitter);
    }

    void Pulse(Duration length) {
        keyed_ = !simulated_;
        if (keyed_) link_.SendData(Command::KeyTransmitter);
        Tone(kHighTone, length);
        if (keyed_) link_.SendData(Command::ReleaseTransmitter);
        keyed_ = false;
    }

private:
    BoxLink& link_;
    bool simulated_;
    bool keyed_ = false;
};

/// Gives one level a period, so that a time axis is true whatever an exchange takes. On a line too
/// slow for that, a level is repeated.
class Sampler {
public:
    Sampler(Receiver& receiver, Duration period) : receiver_(receiver), period_(period) {}

    int Next() {
        due_ += period_;
        if (Uptime() < due_) level_ = receiver_.Level();
        Delay(due_ - Uptime());
        return level_;
    }

private:
    Receiver& receiver_;
    Duration period_;
    Duration due_ = Uptime();
    int level_ = 0;
};

/// The wait after each reading of the echo, which goes by the speed factor in three steps.
Duration EchoWait(Real SpeedFactor) {
    constexpr Real kSlowBelow = 0.8;
    constexpr Real kFastFrom = 1.5;
    if (SpeedFactor < kSlowBelow) return 1ms;
    return SpeedFactor < kFastFrom ? 3ms : 4ms;
}

}  // namespace

void SendEchoPulses(BoxLink& link, bool Demo, Real SpeedFactor) {
    constexpr int kPulses = 7;
    const Duration pulse_length = Scaled(200ms, SpeedFactor);
    const Duration gap = Scaled(50ms, SpeedFactor);
    const Duration closing_pause = Scaled(220ms, SpeedFactor);

    // The delay is read off from the first pulse, so a sluggish line must not stretch the train.
    const Duration period = pulse_length + gap + 2 * kExchangeTime;
    const Duration start = Uptime();
    Transmitter transmitter(link, Demo);
    for (int pulse = 1; pulse <= kPulses; ++pulse) {
        transmitter.Pulse(pulse_length);
        Delay(start + pulse * period - Uptime());
    }
    Delay(start + kPulses * period + closing_pause - Uptime());
}

void PlotMoonEcho(Receiver& receiver, Real SpeedFactor) {
    // With waits that run true, this makes the 500 samples fill the two seconds of the axis.
    constexpr Duration kReadingAllowance = 1ms;
    Sampler sampler(receiver, kReadingAllowance + EchoWait(SpeedFactor));
    for (Point last{kPlotArea.x1, kPlotArea.y2}; last.x < kPlotArea.x2;) {
        const Point next{last.x + 1, kPlotArea.y2 - HeightOf(sampler.Next())};
        DrawLine(std::exchange(last, next), next, kTracePen);
    }
    ShowDateTime();
}

void PlotReceiver(Receiver& receiver, TimeSpan span, Real SpeedFactor) {
    const Duration period = static_cast<int>(span) * 1000ms / (kPlotArea.x2 - kPlotArea.x1);
    Point last{kInsideFrame.x1, kInsideFrame.y2 - HeightOf(receiver.Level())};
    Sampler sampler(receiver, Scaled(period, SpeedFactor));
    for (int x = kInsideFrame.x1; x <= kInsideFrame.x2 && !KeyPressed(); ++x) {
        const Point next{x, kInsideFrame.y2 - HeightOf(sampler.Next())};
        DrawLine(std::exchange(last, next), next, kTracePen);
    }
    ShowDateTime();
}

}  // namespace zuv::tracker
