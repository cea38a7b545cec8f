/*
 * Switches the azimuth and elevation motors and sounds the beeps. Starts and stops end in one step
 * that records the direction in the shared drive state, derives the command from that state, sends
 * it and updates the view. In demonstration mode only the sending is left out.
 */
#include "tracker/control/motors.h"

#include <initializer_list>

#include "console/alerts.h"
#include "platform/speaker.h"
#include "tracker/control/travel.h"

namespace zuv::tracker {
namespace {

using enum Direction;

constexpr Direction Opposite(Direction direction) {
    if (IsAzimuth(direction)) return direction == CW ? CCW : CW;
    return direction == Up ? Down : Up;
}

void Signal(std::initializer_list<Duration> beeps) {
    constexpr Duration kGap = 50ms;
    constexpr Duration kClosingSilence = 200ms;
    for (const Duration beep : beeps) {
        Tone(kHighTone, beep);
        Delay(kGap);
    }
    // The last beep has already had its 50 ms gap, so 150 ms more make up the 200 ms.
    Delay(kClosingSilence - kGap);
}

}  // namespace

void Motors::On(Direction direction) {
    if (drive_.Runs(direction)) {
        Off(direction);
    } else {
        Run(direction);
    }
}

void Motors::Run(Direction direction) {
    if (drive_.Runs(direction)) return;
    if (drive_.EndStopActive == direction) {
        StopRunning();
        Sound3();
        return;
    }
    Axis& axis = drive_.AxisOf(direction);
    // Ends a run the other way first, so that a return at the down stop still leaves the axis at
    // rest.
    Stop(axis);
    // Under a user target the down stop leaves no flag that would refuse the next start.
    if (direction == Down && drive_.user_target && IsAtEndStop(setup_, drive_, Down)) return;

    drive_.EndStopActive.reset();
    axis.AddMotorPulses = true;
    Switch(direction, true);
}

void Motors::Off(Direction direction) {
    // Switch clears the whole axis: without this check Off(Down) would end a run upwards, as
    // Off(CW) does end a counter-clockwise one.
    if (IsAzimuth(direction) || drive_.Runs(direction)) Switch(direction, false);
}

void Motors::Stop(const Axis& axis) {
    if (axis.motor) Off(*axis.motor);
}

void Motors::StopRunning() {
    Stop(drive_.el);
    Stop(drive_.az);
}

void Motors::StopAll() {
    for (const Direction direction : kDirections) {
        Switch(direction, false);
    }
    // With the fast speed selected the loop stops the azimuth with 8; this 0 also releases the
    // transmitter.
    MotorActivate(Command::AzimuthOff);
}

void Motors::SelectSpeed(bool fast) {
    if (drive_.SpeedDisplay == fast) return;
    drive_.SpeedDisplay = fast;
    // Unless MotorSpeed is None, a clockwise run goes from 1 to 9 here, and a motor at rest from 0
    // to 8.
    MotorActivate(AzimuthCommand());
}

void Motors::MotorActivate(Command MotorControl) {
    if (!drive_.Demo) link_.SendData(MotorControl);
}

Command Motors::AzimuthCommand() const {
    const bool fast = drive_.SpeedDisplay && setup_.MotorSpeed != SpeedAxis::None;
    if (drive_.Runs(CW)) return fast ? Command::ClockwiseFast : Command::Clockwise;
    if (drive_.Runs(CCW)) return fast ? Command::CounterClockwiseFast : Command::CounterClockwise;
    return fast ? Command::AzimuthOffFast : Command::AzimuthOff;
}

Command Motors::ElevationCommand() const {
    if (drive_.Runs(Up)) return Command::Up;
    return drive_.Runs(Down) ? Command::Down : Command::ElevationOff;
}

void Motors::Switch(Direction direction, bool on) {
    // Must precede the command, which is worked out from this field.
    drive_.AxisOf(direction).motor = on ? std::optional(direction) : std::nullopt;
    MotorActivate(IsAzimuth(direction) ? AzimuthCommand() : ElevationCommand());
    view_.ShowMotor(direction, on);
    view_.ShowMotor(Opposite(direction), false);
}

void Sound3() { Signal({50ms, 50ms, 50ms}); }

void SoundDemoRefusal() { Tone(kLowTone, 50ms); }

void SoundP() { Signal({50ms, 150ms, 150ms, 50ms}); }

}  // namespace zuv::tracker
