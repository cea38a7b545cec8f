/*
 * Turns the gap between the antenna and an aimed point into motor starts and stops. Each Steer
 * function stops its axis inside the band and asks the matching Start function for a direction;
 * between band and start threshold a motor is left as it is. TrackingLock steers the fitted axes
 * and, once they settle, begins a rest that is kept in DriveStart and DriveCount.
 */
#include "tracker/control/steering.h"

#include "tracker/control/sensing.h"
#include "tracker/control/travel.h"

namespace zuv::tracker {
namespace {

constexpr int kHalfEncoderStep = 5;

Real Band(Sensing sensing, const AxisSetup& axis, int analog_span) {
    switch (sensing) {
        // The span is negative at a southern station, hence Abs. A span of 360 at factor 1 gives
        // 360 / 255 * 100, about 141 hundredths; in whole numbers 360 / 255 would be 1.
        case Sensing::Analog: return Abs(Real(analog_span) / kFullScale * kOneDegree * axis.XFac);
        case Sensing::Digital: return Abs(kHalfEncoderStep * axis.XFac);
        case Sensing::Pulse:
            // The division by 360 makes PulsesPerDegree a count for a full turn: 720 gives 50 / 2
            // = 25 hundredths at factor 1.
            return Abs(kOneDegree / 2 / (axis.PulsesPerDegree / kFullTurnInDegrees) * axis.XFac);
    }
    return 0;
}

/// How far the antenna has to turn clockwise.
Real AzimuthToGo(const filedata& setup, const Drive& drive, const Aim& aim) {
    return AlongTravel(setup, aim.point.az) - AntennaAlongTravel(setup, drive);
}

bool IsElevationInBand(const Drive& drive, const Aim& aim) {
    return Abs(drive.el.IndReal - aim.point.el) <= aim.band.el;
}

/// An antenna that points the right way is not sent round to the other end of its travel.
bool IsAzimuthInBand(const filedata& setup, const Drive& drive, const Aim& aim) {
    // With a northern antenna at 360.5 degrees of travel and the target at 0.5, the first test
    // holds though AzimuthToGo gives -360.
    return Abs(drive.az.IndReal - aim.point.az) <= aim.band.az ||
           Abs(AzimuthToGo(setup, drive, aim)) <= aim.band.az;
}

}  // namespace

AzEl SelectAccuracy(const filedata& setup) {
    return {Band(setup.DigAnalog, setup.az, AnalogAzimuthSpan(setup)),
            Band(setup.DigAnalog, setup.el, setup.el.At5v - setup.el.At0v)};
}

std::optional<Direction> ElevationStart(const Drive& drive, const Aim& aim) {
    const Real to_go = aim.point.el - drive.el.IndReal;
    if (to_go > aim.band.el) return Direction::Up;
    if (-to_go > aim.start_factor * aim.band.el) return Direction::Down;
    return std::nullopt;
}

std::optional<Direction> AzimuthStart(const filedata& setup, const Drive& drive, const Aim& aim) {
    // Due south is both ends of a southern rotator's travel, so there is no telling the way.
    const bool due_south = aim.point.az == kHalfTurn || drive.az.IndReal == kHalfTurn;
    if (due_south && TurnsThroughNorth(setup)) return std::nullopt;

    const Real to_go = AzimuthToGo(setup, drive, aim);
    if (IsAzimuthInBand(setup, drive, aim) || Abs(to_go) <= aim.start_factor * aim.band.az) {
        return std::nullopt;
    }
    return to_go > 0 ? Direction::CW : Direction::CCW;
}

void SteerElevation(const Drive& drive, Motors& motors, const Aim& aim) {
    if (IsElevationInBand(drive, aim)) motors.Stop(drive.el);
    if (const auto direction = ElevationStart(drive, aim)) motors.Run(*direction);
}

void SteerAzimuth(const filedata& setup, const Drive& drive, Motors& motors, const Aim& aim) {
    if (IsAzimuthInBand(setup, drive, aim)) motors.Stop(drive.az);
    if (const auto direction = AzimuthStart(setup, drive, aim)) motors.Run(*direction);
}

// An axis between its band and its start threshold is not settled, even with the motors still, so
// no rest begins.
bool IsSettled(const filedata& setup, const Drive& drive, const Aim& aim) {
    return IsElevationInBand(drive, aim) && IsAzimuthInBand(setup, drive, aim) &&
           !drive.AnyMotorRuns();
}

void BeginRest(Drive& drive) {
    drive.DriveStart = true;
    drive.DriveCount = 0;
}

bool IsResting(const filedata& setup, const Drive& drive) {
    // DriveCount grows by one in each recalculation second that is noticed, so the rest is
    // measured in those; a DriveUpdate of 0 gives none.
    return drive.DriveStart && drive.DriveCount < setup.DriveUpdate * kRecalculationsPerMinute;
}

void TrackingLock(const filedata& setup, Drive& drive, Motors& motors) {
    if (IsResting(setup, drive) || drive.Target) return;
    const Aim aim{drive.set_point, SelectAccuracy(setup),
                  setup.DigAnalog == Sensing::Analog ? kTrackingAnalogStartFactor : 1};
    if (setup.el.IsFitted()) SteerElevation(drive, motors, aim);
    if (!setup.az.IsFitted()) return;
    SteerAzimuth(setup, drive, motors, aim);
    if (IsSettled(setup, drive, aim)) BeginRest(drive);
}

}  // namespace zuv::tracker
