#pragma once

#include <functional>

#include "tracker/control/motors.h"
#include "tracker/control/steering.h"

namespace zuv::tracker {

/// Turns the readings of the interface box into motor commands.
class ControlPass {
public:
    /// `lock` makes the drive decisions of automatic mode.
    ControlPass(const filedata& setup, BoxLink& link, Drive& drive, Motors& motors,
                TrackingView& view, std::function<void()> lock);

    /// Senses the position, chooses the speed, watches the end stops, then parks or tracks.
    /// Without a reading it only stops the motors, and returns false.
    bool AutoControl();

    /// Either switch stops the motors.
    void SwitchToManual();
    void SwitchToAutomatic();

private:
    bool Watch();
    void ChooseSpeed();
    void EndStops();
    void ReachEndStop(Direction stop);
    void Park();
    bool IsBarred(std::optional<Direction> direction) const;

    const filedata& setup_;
    BoxLink& link_;
    Drive& drive_;
    Motors& motors_;
    TrackingView& view_;
    std::function<void()> lock_;
};

inline AzEl ParkPoint(const filedata& setup) {
    return {setup.az.Park * kOneDegree, setup.el.Park * kOneDegree};
}

/// The box is silent, and no simulation stands in for it.
inline bool IsLinkLost(const BoxLink& link, const Drive& drive) {
    return link.Interface_Error() && !drive.InternalPulses;
}

}  // namespace zuv::tracker
