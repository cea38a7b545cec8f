#include "tracker/control/tracking.h"

#include <utility>

#include "console/readout_digits.h"
#include "tracker/control/sensing.h"

namespace zuv::tracker {
namespace {

/// Stands in for the time that the line would take.
constexpr Duration kNap = 100ms;

/// These save or replace the set-up, or change where the antenna is taken to point. Graph Track
/// would show nothing of that, and its help column gives the keys other meanings.
constexpr bool IsRiskyUnseen(KeyType key) {
    return key == F6 || key == F7 || key == ShiftF1 || key == ShiftF7;
}

}  // namespace

Tracking::Tracking(filedata& setup, BoxLink& link, Drive& drive, TargetSelection& target,
                   TrackingView& view)
    : Tracking(setup, link, drive, target, view,
               [this] { TrackingLock(setup_, drive_, motors_); }) {
    GraphFlag_ = false;
}

Tracking::Tracking(filedata& setup, BoxLink& link, Drive& drive, TargetSelection& target,
                   TrackingView& view, std::function<void()> GraphLock)
    : setup_(setup),
      link_(link),
      drive_(drive),
      target_(target),
      view_(view),
      motors_(setup, link, drive, view),
      control_(setup, link, drive, motors_, view, std::move(GraphLock)) {}

void Tracking::Start() {
    target_.TrackFlag = true;
    drive_.Auto = false;
    drive_.Parking = false;
    for (const Direction direction : kDirections) {
        motors_.Off(direction);
    }
    drive_.DriveStart = false;
    drive_.DriveCount = 0;
    drive_.winding.last.reset();
    second_counted_ = false;
    view_.ShowStart();

    if (setup_.DigAnalog == Sensing::Pulse && !drive_.IndicatorSet) {
        SetIndicator(setup_, drive_, ParkPoint(setup_));
    }
    // A key typed ahead may start a motor in the first pass, and that freezes the set-point.
    Recalculate();
}

bool Tracking::Pass() {
    const bool lost = IsLinkLost(link_, drive_);
    view_.ShowLink(lost);
    if (lost) motors_.StopAll();
    const bool sensed = control_.AutoControl();
    view_.ShowAntenna();
    view_.ShowMoving(drive_.AnyMotorRuns());

    bool recalculated = false;
    if (!drive_.AnyMotorRuns()) {
        const DateTime clock = Now();
        const DateTime utc = Local_to_UTC(clock, setup_.Zone());
        view_.ShowClock(clock);
        recalculated = IsRecalculationDue(utc.second);
        if (recalculated) Recalculate(utc);
    }
    if (!sensed || (link_.Com_Port_Error() && !SimulatesPulses(setup_, drive_))) WaitForKey(kNap);
    return recalculated;
}

void Tracking::GraphTurn(const std::function<void()>& choose_target) {
    while (true) {
        const bool recalculated = Pass();
        if (!drive_.AnyMotorRuns()) {
            if (!recalculated || KeyPressed()) return;
        } else if (KeyPressed()) {
            const KeyType key = InKey().Key;
            if (IsRiskyUnseen(key)) continue;
            const AfterKey next = Act(key);
            if (next == AfterKey::Leave) return;
            if (next == AfterKey::ChooseTarget) {
                choose_target();
                Recalculate();
            }
        }
    }
}

/// Also counts each recalculation second once, however many passes see it.
bool Tracking::IsRecalculationDue(int second) {
    constexpr int kSecondsToRearm = 2;
    if (std::exchange(drive_.InstantCalc, false)) return true;
    if (IsRecalculationSecond(second - kSecondsToRearm)) second_counted_ = false;
    if (!IsRecalculationSecond(second)) return false;
    if (!std::exchange(second_counted_, true)) ++drive_.DriveCount;
    return true;
}

void Tracking::Recalculate() { Recalculate(Local_to_UTC(Now(), setup_.Zone())); }

void Tracking::Recalculate(const DateTime& utc) {
    const Moment moment = MomentAt(utc);
    const TargetPosition position = PositionOf(target_, setup_, moment);
    const Readout readout = AzElSearchConvert(position.AZ0, position.EL0);
    const bool polar = setup_.AntennaeMount == Mount::Polar;
    const bool south_of_equator = polar && position.EL0 < 0;

    drive_.set_point = {readout.AzReal, south_of_equator ? -readout.ElReal : readout.ElReal};
    drive_.user_target = IsUserTarget(target_.Source);
    // A polar mount follows its target below the horizon, but for a northern one in Graph Track.
    const bool minds_horizon = !polar || (GraphFlag_ && !south_of_equator);
    drive_.Target = minds_horizon && position.elevation < 0;
    view_.ShowTarget(position, moment);
}

}  // namespace zuv::tracker
