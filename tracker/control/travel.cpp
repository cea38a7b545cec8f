#include "tracker/control/travel.h"

#include <algorithm>

namespace zuv::tracker {
namespace {

/// A count can get further past an end than the rotator: coarse pulses are long steps, and the
/// run-on is added in advance.
constexpr int kCountedOverrun = 90 * kOneDegree;

/// In whole degrees.
struct Limits {
    int least;
    int most;
};

/// The degrees from `first` to `second` clockwise, along the travel of a rotator whose settings
/// give them in this order. A southern station's name the clockwise end first.
Limits AzimuthLimits(const filedata& setup, int first, int second) {
    return TurnsThroughNorth(setup) ? Limits{second - kFullTurnInDegrees, first}
                                    : Limits{first, second};
}

Limits Ordered(Limits limits) {
    return {std::min(limits.least, limits.most), std::max(limits.least, limits.most)};
}

Limits Within(Limits limits, Limits range) {
    return {std::max(limits.least, range.least), std::min(limits.most, range.most)};
}

// A stop that the sensor cannot report would never be seen, so it counts from where the sensor's
// range ends.

Limits AzimuthStops(const filedata& setup) {
    const Limits stops = AzimuthLimits(setup, setup.az.EndStop1, setup.az.EndStop2);
    if (setup.DigAnalog == Sensing::Analog) {
        return Within(stops, Ordered(AzimuthLimits(setup, setup.az.At0v, setup.az.At5v)));
    }
    return Within(stops, TurnsThroughNorth(setup) ? Limits{-kHalfTurnInDegrees, kHalfTurnInDegrees}
                                                  : Limits{0, kFullTurnInDegrees});
}

Limits ElevationStops(const filedata& setup) {
    const Limits stops{setup.el.EndStop1, setup.el.EndStop2};
    switch (setup.DigAnalog) {
        case Sensing::Analog: return Within(stops, Ordered({setup.el.At0v, setup.el.At5v}));
        case Sensing::Digital: return Within(stops, {0, kHighestEncoderElevation});
        default: return stops;
    }
}

}  // namespace

Real AlongTravel(const filedata& setup, Real azimuth) {
    return TurnsThroughNorth(setup) && azimuth > kHalfTurn ? azimuth - kFullTurn : azimuth;
}

Real AntennaAlongTravel(const filedata& setup, const Drive& drive) {
    return AlongTravel(setup, drive.az.IndReal) + drive.winding.turns * kFullTurn;
}

void FollowWinding(const filedata& setup, Drive& drive) {
    const int overrun = setup.DigAnalog == Sensing::Pulse ? kCountedOverrun : kEncoderOverrun;
    Winding& winding = drive.winding;
    const Real now = AlongTravel(setup, drive.az.IndReal);
    const Real jump = now - winding.last.value_or(now);
    if (Abs(jump) > kFullTurn - overrun) winding.turns += jump < 0 ? 1 : -1;
    winding.last = now;

    const int middle = TurnsThroughNorth(setup) ? 0 : kHalfTurn;
    if (Abs(AntennaAlongTravel(setup, drive) - middle) > kHalfTurn + overrun) {
        winding.turns = 0;
    }
}

bool IsAtEndStop(const filedata& setup, const Drive& drive, Direction direction) {
    const bool azimuth = IsAzimuth(direction);
    const Real position = azimuth ? AntennaAlongTravel(setup, drive) : drive.el.IndReal;
    const Limits stops = azimuth ? AzimuthStops(setup) : ElevationStops(setup);
    return IsForward(direction) ? position >= stops.most * kOneDegree
                                : position <= stops.least * kOneDegree;
}

}  // namespace zuv::tracker
