#pragma once

#include "tests/support/machine_test.h"
#include "tests/support/simulated_box.h"
#include "tracker/control/sensing.h"
#include "tracker/control/tracking.h"

namespace zuv::test {

inline constexpr Coordinates kNorthernSite{48, 8, 45, 'N', 11, 37, 30, 'E'};
inline constexpr Coordinates kSouthernSite{37, 48, 0, 'S', 145, 0, 0, 'E'};

inline const std::vector<HeardTone> kThreeBeeps(3, {800, 50ms});

/// A tracker's state joined to the simulated box, whose antenna stands at 180 and 10 degrees. At
/// first the station is northern, with encoders and end stops at 0 and 359, 0 and 90 degrees.
class AntennaTest : public MachineTest {
protected:
    AntennaTest() {
        front.serial_lines = [this](int) { return box.Connect(); };
        setup.home.position = kNorthernSite;
        setup.az = {.At5v = 359, .Park = 180, .EndStop2 = 359, .PulsesPerDegree = 3600};
        setup.el = {.At5v = 90, .Park = 10, .EndStop2 = 90, .PulsesPerDegree = 3600};
        box.az.position = 180;
        box.el.position = 10;
        link.Initialise_Port(setup.ComPort, setup.DigAnalog);
        Use(tracker::Sensing::Digital);
    }

    void Use(tracker::Sensing sensing) {
        using enum SimulatedBox::Sensors;
        setup.DigAnalog = sensing;
        box.sensors = std::array{Potentiometers, Encoders, Pulses}[static_cast<int>(sensing)];
    }

    /// A rotator that turns through north, as far as 170 and 190 degrees.
    void GoSouth() {
        setup.home.position = kSouthernSite;
        setup.az.At0v = setup.az.EndStop1 = 170;
        setup.az.At5v = setup.az.EndStop2 = 190;
        setup.az.Park = 20;
        box.az.at_0v = 170;
        box.az.at_5v = -170;
        box.az.position = 20;
    }

    /// Puts the antenna somewhere along its travel, and lets the tracker know.
    void Place(double az, double el) {
        box.az.position = az;
        box.el.position = el;
        drive.winding = {};
        SetIndicator(setup, drive, {(az < 0 ? az + 360 : az) * 100, el * 100});
    }

    void ChooseTyped(Real az, Real el) {
        target.UserAz = az;
        target.UserEl = el;
        target.Select(Source::Typed);
    }

    SimulatedBox box;
    tracker::filedata setup;
    tracker::BoxLink link;
    tracker::Drive drive;
    tracker::TargetSelection target;
};

/// With no screen at all.
class ControlTest : public AntennaTest {
protected:
    /// Starts tracking and takes a first reading, and forgets the commands so far.
    void Begin() {
        tracking.Start();
        tracking.Pass();
        box.TakeCommands();
    }

    void RunFor(Duration length) {
        for (const Duration end = Uptime() + length; Uptime() < end;) {
            tracking.Pass();
        }
    }

    /// Runs until the antenna stands still; false if it is still moving after ten minutes.
    bool RunUntilStill() {
        const Duration end = Uptime() + 10min;
        do {
            tracking.Pass();
        } while ((box.az.Moves() || box.el.Moves()) && Uptime() < end);
        return Uptime() < end;
    }

    /// Presses a key and runs until the antenna stands still.
    void MoveBy(KeyType key) {
        tracking.Act(key);
        EXPECT_TRUE(RunUntilStill());
    }

    tracker::TrackingView view;
    tracker::Tracking tracking{setup, link, drive, target, view};
};

}  // namespace zuv::test
