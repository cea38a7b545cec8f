#include "tracker/control/sensing.h"

#include "tracker/control/travel.h"

namespace zuv::tracker {
namespace {

/// No antenna turns further than this from one reading to the next, so such a reading is suspect.
constexpr int kLargestStep = 150;

constexpr int kPulseThreshold = 150;  ///< a pulse line is active while it reads below this
constexpr Duration kSimulatedPulseTime = 50ms;

/// A reading that jumps is dropped if a stray byte may have put the replies out of step.
bool IsTrusted(const filedata& setup, BoxLink& link, const Drive& drive, const AzEl& reading) {
    const bool jumps = (setup.az.IsFitted() && Abs(reading.az - drive.az.IndReal) > kLargestStep) ||
                       (setup.el.IsFitted() && Abs(reading.el - drive.el.IndReal) > kLargestStep);
    return !jumps || link.WasInStep();
}

bool Analog(const filedata& setup, BoxLink& link, Drive& drive) {
    const auto elevation = link.GetData(Channel::Elevation);
    if (!elevation) return false;
    const auto azimuth = link.GetData(Channel::Azimuth);
    if (!azimuth) return false;

    const AxisSetup& el = setup.el;
    const Real along =
        (Real(*azimuth) * AnalogAzimuthSpan(setup) / kFullScale + setup.az.At0v) * kOneDegree;
    const AzEl reading{
        TurnsThroughNorth(setup) && along < 0 ? along + kFullTurn : along,
        Real(*elevation) * (el.At5v - el.At0v) / kFullScale * kOneDegree + el.At0v * kOneDegree};
    if (!IsTrusted(setup, link, drive, reading)) return false;

    drive.az.IndReal = reading.az;
    drive.el.IndReal = reading.el;
    // A potentiometer knows which end it is at.
    drive.winding = {Round((along - AlongTravel(setup, drive.az.IndReal)) / kFullTurn)};
    return true;
}

std::optional<AzEl> Digital(BoxLink& link) {
    struct Digits {
        int high;
        int low;
    };
    bool complete = true;
    const auto read = [&](Channel channel) {
        const auto reply = link.GetData(channel);
        complete = complete && reply;
        return Digits{reply.value_or(0) / 16, reply.value_or(0) % 16};
    };
    const auto [az_units, az_tens] = read(Channel::AzimuthUnitsAndTens);
    const auto [az_hundreds, az_tenths] = read(Channel::AzimuthHundredsAndTenths);
    const auto [el_units, el_tens] = read(Channel::ElevationUnitsAndTens);
    const int el_tenths = read(Channel::ElevationTenths).low;
    if (!complete) return std::nullopt;
    return AzEl{az_hundreds * 10000 + az_tens * 1000 + az_units * 100 + az_tenths * 10,
                el_tens * 1000 + el_units * 100 + el_tenths * 10};
}

/// An encoder that changes between the bytes of a reading gives digits that do not belong together,
/// so a reading that jumps is taken again.
std::optional<AzEl> SteadyDigital(BoxLink& link, const Drive& drive) {
    const auto before = drive.DigitalDisplay ? drive.Indicator() : Digital(link);
    if (!before) return std::nullopt;
    auto reading = Digital(link);
    for (const auto axis : {&AzEl::az, &AzEl::el}) {
        if (reading && Abs((*reading).*axis - (*before).*axis) > kLargestStep) {
            reading = Digital(link);
        }
    }
    return reading;
}

/// The inputs of an axis that is not fitted may read anything.
bool IsPossible(const filedata& setup, const AzEl& reading) {
    return (!setup.az.IsFitted() || reading.az <= kFullTurn) &&
           (!setup.el.IsFitted() || reading.el < (kHighestEncoderElevation + 1) * kOneDegree);
}

/// The elevation encoder has no sign: an antenna that runs on below 0 reads as high in the sky, and
/// would be driven further down. It counts as 0 until it has come back.
Real EncodedElevation(Drive& drive, Real reading) {
    const bool follows_on = drive.winding.last.has_value();
    std::optional<Real>& underrun = drive.elevation_underrun;
    if (underrun) {
        if (Abs(reading - *underrun) > kEncoderOverrun) underrun.reset();
    } else if (follows_on && drive.el.IndReal <= kLargestStep && reading > kEncoderOverrun * 2) {
        underrun = reading;
    }
    return underrun ? 0 : reading;
}

bool Encoders(const filedata& setup, BoxLink& link, Drive& drive) {
    const auto reading = SteadyDigital(link, drive);
    if (!reading || !IsTrusted(setup, link, drive, *reading)) return false;
    drive.DigitalDisplay = true;
    drive.az.IndReal = reading->az;
    if (!IsPossible(setup, *reading)) {
        drive.el.IndReal = reading->el;
        return false;
    }
    drive.el.IndReal = EncodedElevation(drive, reading->el);
    FollowWinding(setup, drive);
    return true;
}

/// A pulse says nothing of its direction, so it counts only while a motor runs. Those that come
/// while the motor runs on are allowed for in advance, with the first pulse after the start.
void CountPulse(const AxisSetup& setup, Axis& axis, bool active, bool count_for_display) {
    const bool begins = active && !axis.pulse_active;
    axis.pulse_active = active;
    if (!begins || !axis.motor) return;

    if (count_for_display) axis.PulseCount += 1;
    const Real turn = IsForward(*axis.motor) ? kFullTurn : -kFullTurn;
    axis.IndReal += turn / setup.PulsesPerDegree;
    if (axis.AddMotorPulses && setup.MotorRunOn > 0) {
        axis.IndReal += setup.MotorRunOn * turn / setup.PulsesPerDegree;
    }
    axis.AddMotorPulses = false;
}

std::optional<bool> PulseLine(BoxLink& link, const Drive& drive, Channel channel) {
    if (drive.InternalPulses) return drive.simulated_pulse;
    const auto reading = link.GetData(channel);
    return reading ? std::optional(*reading < kPulseThreshold) : std::nullopt;
}

/// The last hundredth of the circle counts as north only on the way up. On the way down, pulses
/// finer than that would be put back to north one by one while the antenna turned on.
Real WrappedAzimuth(const Axis& az) {
    constexpr Real kJustShortOfNorth = kFullTurn - 0.1;  // a tenth of a hundredth short
    if (az.IndReal < 0) return az.IndReal + kJustShortOfNorth;
    const int highest = az.motor == Direction::CW ? kFullTurn - 1 : kFullTurn;
    return az.IndReal > highest ? 0 : az.IndReal;
}

bool Pulse(const filedata& setup, BoxLink& link, Drive& drive) {
    if (drive.InternalPulses) {
        drive.simulated_pulse = !drive.simulated_pulse;
        Delay(kSimulatedPulseTime);
    }
    const auto azimuth = PulseLine(link, drive, Channel::Azimuth);
    if (!azimuth) return false;
    // Before as well as after, for a position that has only just been given may wrap at once.
    FollowWinding(setup, drive);
    CountPulse(setup.az, drive.az, *azimuth, drive.TurnPulseCountOn);
    drive.az.IndReal = WrappedAzimuth(drive.az);
    FollowWinding(setup, drive);

    const auto elevation = PulseLine(link, drive, Channel::Elevation);
    if (!elevation) return false;
    CountPulse(setup.el, drive.el, *elevation, drive.TurnPulseCountOn);
    return true;
}

/// A very coarse counter has no use for hundredths of a degree.
Real AsCounted(const AxisSetup& setup, Real position) {
    constexpr int kCoarsePulsesPerTurn = 10;
    constexpr int kTenth = kOneDegree / 10;
    return setup.PulsesPerDegree > kCoarsePulsesPerTurn ? position
                                                        : Int(position / kTenth) * kTenth;
}

}  // namespace

int AnalogAzimuthSpan(const filedata& setup) {
    return setup.az.At5v - setup.az.At0v - (TurnsThroughNorth(setup) ? kFullTurnInDegrees : 0);
}

bool SensePosition(const filedata& setup, BoxLink& link, Drive& drive) {
    switch (setup.DigAnalog) {
        case Sensing::Analog: return Analog(setup, link, drive);
        case Sensing::Digital: return Encoders(setup, link, drive);
        case Sensing::Pulse: return Pulse(setup, link, drive);
    }
    return false;
}

void SetIndicator(const filedata& setup, Drive& drive, const AzEl& position) {
    const int turns = position.az < 0 ? -1 : position.az >= kFullTurn ? 1 : 0;
    drive.az.IndReal = position.az - turns * kFullTurn;
    drive.el.IndReal = position.el;
    drive.winding.last.reset();
    if (setup.DigAnalog != Sensing::Pulse) return;
    drive.winding.turns = turns;
    drive.IndicatorSet = true;
}

void IndicatorEqualSource(const filedata& setup, Drive& drive) {
    if (setup.DigAnalog != Sensing::Pulse) return;
    SetIndicator(
        setup, drive,
        {AsCounted(setup.az, drive.set_point.az), AsCounted(setup.el, drive.set_point.el)});
}

}  // namespace zuv::tracker
