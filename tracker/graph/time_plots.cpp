#include "tracker/graph/time_plots.h"

#include <utility>

#include "console/alerts.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "tracker/graph/scales.h"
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

/// With waits that run true, 500 of these are the two seconds of the axis.
Duration EchoSamplePeriod(Real SpeedFactor) {
    constexpr Duration kReadingAllowance = 1ms;
    return kReadingAllowance + (SpeedFactor < 0.8 ? 1ms : SpeedFactor < 1.5 ? 3ms : 4ms);
}

}  // namespace

void SendEchoPulses(BoxLink& link, bool Demo, Real SpeedFactor) {
    constexpr int kPulses = 7;
    Transmitter transmitter(link, Demo);
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        transmitter.Pulse(Scaled(200ms, SpeedFactor));
        Delay(Scaled(50ms, SpeedFactor));
    }
    Delay(Scaled(220ms, SpeedFactor));
}

void PlotMoonEcho(Receiver& receiver, Real SpeedFactor) {
    Sampler sampler(receiver, EchoSamplePeriod(SpeedFactor));
    for (Point last{kPlotArea.x1, kPlotArea.y2}; last.x < kPlotArea.x2;) {
        const Point next{last.x + 1, kPlotArea.y2 - HeightOf(sampler.Next())};
        DrawLine(std::exchange(last, next), next, kTracePen);
    }
    ShowDateTime();
}

void PlotReceiver(Receiver& receiver, TimeSpan span, Real SpeedFactor) {
    constexpr Rect kInside = kPlotArea.Grown(-1);
    const Duration period = static_cast<int>(span) * 1000ms / (kPlotArea.x2 - kPlotArea.x1);
    Point last{kInside.x1, kInside.y2 - HeightOf(receiver.Level())};
    Sampler sampler(receiver, Scaled(period, SpeedFactor));
    for (int x = kInside.x1; x <= kInside.x2 && !KeyPressed(); ++x) {
        const Point next{x, kInside.y2 - HeightOf(sampler.Next())};
        DrawLine(std::exchange(last, next), next, kTracePen);
    }
    ShowDateTime();
}

void Calibrate(Receiver& receiver) {
    constexpr Pen kBarPen = Pen(Yellow).Mixing(Mix::Xor);
    int level = receiver.Measured();
    while (!KeyPressed()) {
        const Rect bar{81, 251 - HeightOf(level), 110, 249};
        DrawRectangle(bar, kBarPen);
        Delay(20ms);
        // The bar stays up during the reading, or it would flicker.
        level = receiver.Measured();
        DrawRectangle(bar, kBarPen);
    }
}

}  // namespace zuv::tracker
