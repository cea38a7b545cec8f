#pragma once

// What the tracker knows of its antenna. Positions are hundredths of a degree; on a polar mount
// azimuth stands for hour angle, and elevation for declination.

#include <optional>
#include <utility>

#include "tracker/setup.h"

namespace zuv::tracker {

inline constexpr int kOneDegree = 100;
inline constexpr int kFullTurn = 360 * kOneDegree;
inline constexpr int kHalfTurn = kFullTurn / 2;

/// The same in whole degrees, as the set-up gives its angles.
inline constexpr int kFullTurnInDegrees = kFullTurn / kOneDegree;
inline constexpr int kHalfTurnInDegrees = kHalfTurn / kOneDegree;

/// How often the target is worked out anew. The rest period is counted in these.
inline constexpr int kRecalculationsPerMinute = 4;

/// A value for each axis.
struct AzEl {
    Real az;
    Real el;

    bool operator==(const AzEl&) const = default;
};

enum class Direction { CW, CCW, Down, Up };

/// In the order in which the motors are stopped.
inline constexpr Direction kDirections[] = {Direction::Down, Direction::Up, Direction::CW,
                                            Direction::CCW};

constexpr bool IsAzimuth(Direction direction) {
    return direction == Direction::CW || direction == Direction::CCW;
}

/// Whether the position grows.
constexpr bool IsForward(Direction direction) {
    return direction == Direction::CW || direction == Direction::Up;
}

struct Axis {
    Real IndReal;                    ///< the indicator: where the antenna is sensed to point
    std::optional<Direction> motor;  ///< as last commanded; the box reports nothing of it

    // Pulse sensing.
    bool pulse_active = false;    ///< the line at the previous reading
    bool AddMotorPulses = false;  ///< the run-on has yet to be allowed for
    Real PulseCount;              ///< for display
};

/// The azimuth indicator wraps round, but a rotator does not: just past one end of its travel it
/// reads the same as just short of the other. This tells the two apart.
struct Winding {
    int turns = 0;             ///< 1 past the clockwise end, -1 past the other
    std::optional<Real> last;  ///< the previous reading along the travel, if the next follows on
};

/// It lasts for the whole run, from one tracking screen to the next.
struct Drive {
    Axis az;
    Axis el;
    Winding winding;
    std::optional<Real> elevation_underrun;  ///< what the encoder read on passing below 0

    /// The target. Its elevation is a magnitude, but a declination has its sign.
    AzEl set_point;
    bool Target = false;       ///< it is below the horizon
    bool user_target = false;  ///< it is a typed position or a locator
    bool InstantCalc = false;  ///< asks the next pass to work it out anew

    bool Auto = false;
    bool Parking = false;
    bool SpeedDisplay = false;               ///< the fast speed is selected
    std::optional<Direction> EndStopActive;  ///< the stop last reached, until a motor starts
    bool DriveStart = false;                 ///< a rest period has begun
    int DriveCount = 0;                      ///< quarters of a minute since then

    bool Demo = false;              ///< no motor command is sent
    bool InternalPulses = false;    ///< the pulse lines are simulated
    bool simulated_pulse = true;    ///< their state
    bool TurnPulseCountOn = false;  ///< pulses are counted for display
    bool IndicatorSet = false;      ///< pulse counting has been given a starting position
    bool DigitalDisplay = false;    ///< the encoders have been read

    AzEl Indicator() const { return {az.IndReal, el.IndReal}; }
    Axis& AxisOf(Direction direction) { return IsAzimuth(direction) ? az : el; }
    bool Runs(Direction direction) const { return az.motor == direction || el.motor == direction; }
    bool AnyMotorRuns() const { return az.motor || el.motor; }
};

/// From now on the tracker runs on simulated pulses and leaves the motors alone.
inline void StartDemonstration(filedata& setup, Drive& drive) {
    drive.Demo = true;
    drive.InternalPulses = true;
    setup.own_sensing = std::exchange(setup.DigAnalog, Sensing::Pulse);
}

}  // namespace zuv::tracker
