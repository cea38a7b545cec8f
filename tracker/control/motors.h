#pragma once

#include "tracker/box/link.h"
#include "tracker/control/drive.h"
#include "tracker/control/view.h"

namespace zuv::tracker {

/// The only way in which the motors are switched.
class Motors {
public:
    Motors(const filedata& setup, BoxLink& link, Drive& drive, TrackingView& view)
        : setup_(setup), link_(link), drive_(drive), view_(view) {}

    /// Starts a motor, or stops it if it already runs that way. A start towards the end stop that
    /// was last reached is refused with three beeps.
    void On(Direction direction);

    /// Like `On`, but a motor that already runs that way keeps running.
    void Run(Direction direction);

    /// An azimuth stop is always sent, an elevation stop only if the motor runs that way.
    void Off(Direction direction);

    /// Stops the motor of one axis, if it runs.
    void Stop(const Axis& axis);

    /// Stops whatever runs. This comes before anything that holds up the control pass.
    void StopRunning();

    /// Sends every stop command, whatever is believed to run.
    void StopAll();

    /// Changes the speed of the azimuth motor, running or not.
    void SelectSpeed(bool fast);

private:
    void MotorActivate(Command MotorControl);
    Command AzimuthCommand() const;
    Command ElevationCommand() const;
    void Switch(Direction direction, bool on);

    const filedata& setup_;
    BoxLink& link_;
    Drive& drive_;
    TrackingView& view_;
};

/// Three beeps: a refused start or a reached end stop.
void Sound3();

/// A low beep: not in the demonstration mode.
void SoundDemoRefusal();

/// Short, long, long, short: parked.
void SoundP();

}  // namespace zuv::tracker
