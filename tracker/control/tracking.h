#pragma once

// Tracking as the text screen and Graph Track share it: the pass, which keeps the target up to
// date round the control pass, and the keys.

#include <functional>

#include "console/keys.h"
#include "tracker/control/control_pass.h"
#include "tracker/targets.h"

namespace zuv::tracker {

/// What a key leaves for its screen to do.
enum class AfterKey {
    NextKey,  ///< before the next pass, if one is waiting
    Pass,
    ChooseTarget,  ///< the motors have been stopped for it
    Restart,
    WarnOfLink,  ///< opening the port again has failed
    Leave,       ///< every stop command has been sent
};

class Tracking {
public:
    /// For the text screen, whose drive decisions are `TrackingLock`.
    Tracking(filedata& setup, BoxLink& link, Drive& drive, TargetSelection& target,
             TrackingView& view);

    /// For Graph Track, which makes its own and minds the horizon itself.
    Tracking(filedata& setup, BoxLink& link, Drive& drive, TargetSelection& target,
             TrackingView& view, std::function<void()> GraphLock);

    Tracking(const Tracking&) = delete;
    Tracking& operator=(const Tracking&) = delete;

    /// Begins afresh in manual mode, with the motors stopped and the set-point worked out.
    void Start();

    /// One control pass and its reports; then, unless a motor runs, the clock and, when that is
    /// due, the target. True if it worked the target out. With nothing to read it takes a nap.
    bool Pass();

    /// Works the set-point out at once. A new target needs this before any drive decision.
    void Recalculate();

    /// Carries out a key of the tracking screen, other than those that open a text entry.
    AfterKey Act(KeyType key);

    /// One turn of Graph Track: passes until no motor runs and the target is not being worked out.
    /// While a motor runs the keys are the harmless ones of `Act`, and F2 calls `choose_target`.
    void GraphTurn(const std::function<void()>& choose_target);

    /// The space bar: ends parking and automatic drive, and stops the motors.
    void Halt();

    /// An arrow key: starts or stops a motor, if its axis is fitted.
    void Jog(KeyType arrow);

    Motors& motors() { return motors_; }

private:
    bool IsRecalculationDue(int second);
    void Recalculate(const DateTime& utc);
    void CheckAuto();
    void BeginParking();
    AfterKey ToggleSimulatedPulses();
    AfterKey TogglePulseCount();
    void ClearPulseCounts();
    AfterKey TakeTargetAsPosition();
    void SavePosition();
    void ReloadPosition();
    AfterKey ResetPort();

    filedata& setup_;
    BoxLink& link_;
    Drive& drive_;
    TargetSelection& target_;
    TrackingView& view_;
    Motors motors_;
    ControlPass control_;
    bool GraphFlag_ = true;
    bool second_counted_ = false;  ///< towards the rest period
};

}  // namespace zuv::tracker
