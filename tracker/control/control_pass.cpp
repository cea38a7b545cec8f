#include "tracker/control/control_pass.h"

#include <utility>

#include "tracker/control/sensing.h"
#include "tracker/control/travel.h"

namespace zuv::tracker {

ControlPass::ControlPass(const filedata& setup, BoxLink& link, Drive& drive, Motors& motors,
                         TrackingView& view, std::function<void()> lock)
    : setup_(setup),
      link_(link),
      drive_(drive),
      motors_(motors),
      view_(view),
      lock_(std::move(lock)) {}

bool ControlPass::AutoControl() {
    if (!Watch()) return false;
    if (drive_.Auto) {
        // Left to go on together, the two would reverse the motors in every pass.
        drive_.Parking = false;
        lock_();
    } else if (drive_.Parking) {
        Park();
    }
    return true;
}

void ControlPass::SwitchToManual() {
    drive_.Auto = false;
    view_.ShowMode(false);
    motors_.StopRunning();
}

void ControlPass::SwitchToAutomatic() {
    drive_.Auto = true;
    view_.ShowMode(true);
    motors_.StopRunning();
}

/// What every pass does, whoever drives.
bool ControlPass::Watch() {
    if (IsLinkLost(link_, drive_) || !SensePosition(setup_, link_, drive_)) {
        motors_.StopRunning();
        drive_.winding.last.reset();
        return false;
    }
    ChooseSpeed();
    EndStops();
    if (drive_.EndStopActive) SwitchToManual();
    return true;
}

void ControlPass::ChooseSpeed() {
    if (setup_.MotorSpeed == SpeedAxis::None) return;
    view_.ShowSpeed(drive_.SpeedDisplay);
    const Real distance =
        setup_.MotorSpeed == SpeedAxis::Azimuth
            ? AntennaAlongTravel(setup_, drive_) - AlongTravel(setup_, drive_.set_point.az)
            : drive_.el.IndReal - drive_.set_point.el;
    motors_.SelectSpeed(Abs(distance) > setup_.MotorWindowDegrees * kOneDegree);
}

void ControlPass::EndStops() {
    for (const Axis* axis : {&drive_.az, &drive_.el}) {
        const auto direction = axis->motor;
        if (direction && IsAtEndStop(setup_, drive_, *direction)) ReachEndStop(*direction);
    }
}

void ControlPass::ReachEndStop(Direction stop) {
    view_.ShowEndStop(stop);
    motors_.Off(stop);
    // A target on the ground lies at the down stop, and the azimuth has yet to get there.
    if (stop == Direction::Down && drive_.user_target) return;

    drive_.EndStopActive = stop;
    motors_.StopRunning();
    Sound3();
    view_.ShowEndStopSounded(stop);
}

void ControlPass::Park() {
    const Aim aim{ParkPoint(setup_), SelectAccuracy(setup_)};

    // An axis that its end stop keeps from the park point stays there: started again and again, it
    // would creep through the stop.
    const bool el_barred = setup_.el.IsFitted() && IsBarred(ElevationStart(drive_, aim));
    if (setup_.el.IsFitted() && !el_barred) SteerElevation(drive_, motors_, aim);
    if (!setup_.az.IsFitted()) return;
    const bool az_barred = IsBarred(AzimuthStart(setup_, drive_, aim));
    if (!az_barred) SteerAzimuth(setup_, drive_, motors_, aim);

    if (IsSettled(setup_, drive_, aim)) {
        BeginRest(drive_);
        view_.ShowParked();
        drive_.Parking = false;
        SoundP();
        Watch();
    } else if ((el_barred || az_barred) && !drive_.AnyMotorRuns()) {
        drive_.Parking = false;
        SwitchToManual();
        Sound3();
    }
}

bool ControlPass::IsBarred(std::optional<Direction> direction) const {
    return direction &&
           (drive_.EndStopActive == direction || IsAtEndStop(setup_, drive_, *direction));
}

}  // namespace zuv::tracker
