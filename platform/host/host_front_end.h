#pragma once

#include "platform/front_end.h"
#include "platform/host/audio.h"

namespace zuv {

/// What the terminal and the window share: the host's clocks, its sound and its serial devices.
class HostFrontEnd : public FrontEnd {
public:
    void Await(Duration limit, Awaiting what, KeyInput& keys) final;
    Duration Uptime() final;
    WallTime HostTime(ClockZone zone) final;
    void Tone(int hertz) final;
    void Bell() final;
    std::unique_ptr<SerialLine> OpenSerialLine(int port) final;

protected:
    /// Every wait ends at the next of these ticks, so that blinking goes on and no signal is
    /// missed.
    static constexpr Duration kTick = 100ms;

    virtual void AwaitInput(Duration limit, Awaiting what, KeyInput& keys) = 0;

    /// Stands in for the speaker where there is no audio device.
    virtual void RingTerminal() = 0;

private:
    Audio audio_;
    int hertz_ = 0;
};

}  // namespace zuv
