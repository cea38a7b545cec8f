// The keys of `Tracking`. Nothing watches the motors while a key is carried out, so each one that
// takes time, if only for a beep, stops them first.

#include "console/alerts.h"
#include "tracker/control/sensing.h"
#include "tracker/control/tracking.h"

namespace zuv::tracker {

AfterKey Tracking::Act(KeyType key) {
    switch (key) {
        case EscapeKey:
            motors_.StopAll();
            // Graph Track goes on, and its next pass would start the motors again.
            Halt();
            return AfterKey::Leave;
        case F1: return TogglePulseCount();
        case ShiftF1: return ToggleSimulatedPulses();
        case CtrlF1: ClearPulseCounts(); return AfterKey::NextKey;
        // The caller picks the target and then has to call Recalculate, as GraphTurn does; until
        // then the set-point is still the old one.
        case F2: motors_.StopRunning(); return AfterKey::ChooseTarget;
        case F3: CheckAuto(); break;
        case F4: BeginParking(); break;
        case F6: return TakeTargetAsPosition();
        case F7: SavePosition(); break;
        case ShiftF7: ReloadPosition(); break;
        case HomeKey: return ResetPort();
        case SpaceKey:
        case TextKey: Halt(); break;
        default:
            // Arrows and unassigned keys both arrive here. Automatic drive ignores them; in manual
            // mode Jog acts on the four arrows alone.
            if (!drive_.Auto) Jog(key);
            break;
    }
    return AfterKey::Pass;
}

void Tracking::Halt() {
    drive_.Parking = false;
    control_.SwitchToManual();
}

void Tracking::Jog(KeyType arrow) {
    if (setup_.el.IsFitted()) {
        if (arrow == UpArrow) motors_.On(Direction::Up);
        if (arrow == DownArrow) motors_.On(Direction::Down);
    }
    if (setup_.az.IsFitted()) {
        if (arrow == RightArrow) motors_.On(Direction::CW);
        if (arrow == LeftArrow) motors_.On(Direction::CCW);
    }
}

// Only the text screen, where GraphFlag_ is false, refuses a target below the horizon. Graph Track
// may switch to automatic, since its own drive decisions stop the motors while Target is set.
void Tracking::CheckAuto() {
    if (drive_.Auto) {
        control_.SwitchToManual();
    } else if (drive_.Target && !GraphFlag_) {
        motors_.StopRunning();
        view_.ShowBelowHorizon();
        Beep();
    } else {
        control_.SwitchToAutomatic();
    }
}

void Tracking::BeginParking() {
    if (drive_.Auto) control_.SwitchToManual();
    view_.ShowParking();
    // Parking is only flagged here; Halt, reached by Space or Esc, clears the flag again.
    drive_.Parking = true;
}

AfterKey Tracking::ToggleSimulatedPulses() {
    if (drive_.Demo) {
        SoundDemoRefusal();
        return AfterKey::NextKey;
    }
    drive_.InternalPulses = !drive_.InternalPulses;
    return AfterKey::Pass;
}

// Switching on leaves the counts as they are; switching off zeroes both and has the screen
// restart.
AfterKey Tracking::TogglePulseCount() {
    drive_.TurnPulseCountOn = !drive_.TurnPulseCountOn;
    if (drive_.TurnPulseCountOn) return AfterKey::NextKey;
    ClearPulseCounts();
    return AfterKey::Restart;
}

void Tracking::ClearPulseCounts() {
    drive_.az.PulseCount = 0;
    drive_.el.PulseCount = 0;
}

AfterKey Tracking::TakeTargetAsPosition() {
    if (drive_.Target) {
        motors_.StopRunning();
        Beep();
        return AfterKey::NextKey;
    }
    IndicatorEqualSource(setup_, drive_);
    return AfterKey::Pass;
}

void Tracking::SavePosition() {
    motors_.StopRunning();
    // Whole turns are kept: an indicator of 5 degrees with one turn wound on is saved as 365, and
    // ReloadPosition hands that to SetIndicator, which accepts an unwrapped azimuth.
    setup_.az.ParkTemp = UnwrappedAzimuth(drive_);
    setup_.el.ParkTemp = drive_.el.IndReal;
    HomeSave(setup_);
}

void Tracking::ReloadPosition() {
    motors_.StopRunning();
    HOMEDATA(setup_);
    // The file knows nothing of the demonstration, which has only simulated pulses to go by.
    if (drive_.Demo) StartDemonstration(setup_, drive_);
    SetIndicator(setup_, drive_, {setup_.az.ParkTemp, setup_.el.ParkTemp});
    view_.ShowSetup();
    // The file may bring another time zone or mount, and the set-point depends on both, so it is
    // worked out after the set-up is complete.
    Recalculate();
}

AfterKey Tracking::ResetPort() {
    // Stop commands travel over the link, so they have to go out before the port is opened anew.
    motors_.StopRunning();
    link_.Initialise_Port(setup_.ComPort, setup_.DigAnalog);
    return link_.Interface_Error() || link_.Com_Port_Error() ? AfterKey::WarnOfLink
                                                             : AfterKey::Pass;
}

}  // namespace zuv::tracker
