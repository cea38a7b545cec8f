/*
 * Checks when the drive starts, slows, reverses and stops the motors, mostly through the exact
 * list of commands the box heard. For azimuth 1 is clockwise, 2 counter-clockwise and 0 stop; for
 * elevation 18 is up, 17 down and 16 stop. SelectAccuracy yields the band for each axis, and
 * TrackingLock compares it with the distance between indicator and set-point. Taking the commands
 * empties the list, so each check covers just the steps since the one before.
 */
#include "tracker/control/steering.h"

#include "tests/tracker/antenna_test.h"

namespace zuv::tracker {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SteeringTest = test::ControlTest;

// Encoders give 5 hundredths for each unit of XFac: 2 * 5 = 10. Pulses give half a pulse for each
// unit: at 720 per turn a pulse is 50 hundredths, so 3 * 25 = 75. Analog gives one of the 255
// steps: 2 * 35900 / 255 = 281.6, and 266.7 over the 340 degrees of the southern range.
TEST_F(SteeringTest, TheBandsFollowTheGrainOfTheSensing) {
    setup.az.XFac = 2;
    setup.el.XFac = 3;
    EXPECT_EQ(SelectAccuracy(setup), (AzEl{10, 15}));
    setup.el.PulsesPerDegree = 720;
    Use(Sensing::Pulse);
    EXPECT_EQ(SelectAccuracy(setup), (AzEl{10, 75}));
    Use(Sensing::Analog);
    EXPECT_NEAR(AsDouble(SelectAccuracy(setup).az), 281.6, 0.05);
    EXPECT_NEAR(AsDouble(SelectAccuracy(setup).el), 105.9, 0.05);
    GoSouth();
    EXPECT_NEAR(AsDouble(SelectAccuracy(setup).az), 266.7, 0.05);
}

TEST_F(SteeringTest, StartsAMotorOnlyBeyondItsThreshold) {
    struct Case {
        char LAS;
        AzEl antenna, set_point;
        std::vector<int> commands;
    };
    // The bands are 100 and 20 hundredths, and the thresholds half as wide again, but for up.
    setup.DigAnalog = Sensing::Analog;
    // From 9149 to 9000 is 149, within 150; 9151 is one beyond it and starts the motor. Downwards
    // elevation waits for more than 30, upwards only for more than 20, so 979 starts it and 981
    // does not. From 27000 to 9000 a northern antenna turns back through south, a southern one
    // goes on through north.
    const Case cases[] = {
        {'N', {9149, 1029}, {9000, 1000}, {}},   {'N', {9151, 1031}, {9000, 1000}, {17, 2}},
        {'N', {8851, 981}, {9000, 1000}, {}},    {'N', {8849, 979}, {9000, 1000}, {18, 1}},
        {'N', {27000, 1000}, {9000, 1000}, {2}}, {'S', {27000, 1000}, {9000, 1000}, {1}},
        {'S', {9000, 1000}, {27000, 1000}, {2}}, {'S', {27000, 1000}, {30000, 1000}, {1}},
        {'S', {9000, 1000}, {18000, 1000}, {}},  {'S', {35990, 1000}, {10, 1000}, {}},
    };
    setup.el.At5v = 51;
    for (const Case& c : cases) {
        setup.home.position.LAS = c.LAS;
        // The southern scale runs down from 0 through 180 to 105, which is 255 degrees as well, so
        // the azimuth band stays at 100.
        setup.az.At5v = c.LAS == 'N' ? 255 : 105;
        // Replaces the whole drive, so no motor of the previous case counts as running.
        drive = {.set_point = c.set_point};
        SetIndicator(setup, drive, c.antenna);
        TrackingLock(setup, drive, tracking.motors());
        EXPECT_EQ(box.TakeCommands(), c.commands) << &c - cases;
    }
}

TEST_F(SteeringTest, ArrowsToggleAndReverseTheMotorsOfFittedAxes) {
    Begin();
    for (const KeyType key : {RightArrow, LeftArrow, LeftArrow, UpArrow, DownArrow, DownArrow}) {
        tracking.Act(key);
    }
    // Right starts 1; left stops and reverses it (0, 2); left again stops it (0). Up and down do
    // the same with 18, 16, 17 and 16.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(1, 0, 2, 0, 18, 16, 17, 16));

    setup.el.PulsesPerDegree = kNotFitted;
    tracking.Act(UpArrow);
    tracking.Act(F3);
    tracking.Act(RightArrow);
    EXPECT_THAT(box.TakeCommands(), IsEmpty());
}

TEST_F(SteeringTest, SlowsDownWithinTheWindow) {
    setup.MotorSpeed = SpeedAxis::Azimuth;
    setup.MotorWindowDegrees = 5;
    ChooseTyped(210, 10);
    Begin();
    tracking.Act(F3);
    RunFor(4s);
    // 9 is clockwise, 1, with the speed bit, 8. It falls to 1 about 5 degrees before 210.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(9));
    RunFor(300ms);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(1));
    EXPECT_NEAR(box.az.position, 205.2, 0.2);
    RunUntilStill();
    EXPECT_THAT(box.TakeCommands(), ElementsAre(0));

    setup.MotorSpeed = SpeedAxis::Elevation;
    ChooseTyped(210, 20);
    tracking.Recalculate();
    RunUntilStill();
    EXPECT_THAT(box.TakeCommands(), ElementsAre(8, 18, 0, 16)) << "only azimuth has a speed bit";
}

TEST_F(SteeringTest, StopsEarlyByTheRunOn) {
    Use(Sensing::Pulse);
    // Counted in pulses: 8 * 0.1 = 0.8 degrees, the same as the simulated run-on below.
    setup.az.MotorRunOn = 8;
    box.az.run_on = 0.8;
    ChooseTyped(190, 10);
    Begin();
    tracking.Act(F3);
    // Ends on the pass that stops the motor, so the position is seen before the run-on has carried
    // it to 190.
    do {
        tracking.Pass();
    } while (box.AnyMotorRuns());
    EXPECT_NEAR(box.az.position, 189.2, 0.1);
    RunFor(5s);
    EXPECT_NEAR(box.az.position, 190, 0.1);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(1, 0));
}

TEST_F(SteeringTest, RestsForTheDriveUpdatePeriod) {
    setup.DriveUpdate = 2;
    SetClock({1994, 6, 1, 4, 0, 5});
    ChooseTyped(180, 10);
    Begin();
    MoveBy(F3);
    // A whole degree off is well beyond the band, yet it is left alone until the two-minute period
    // is over.
    box.az.position = 181;
    RunFor(115s);
    EXPECT_THAT(box.TakeCommands(), IsEmpty());
    RunFor(3s);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(2, 0));
}

TEST_F(SteeringTest, AMissedReplyStartsNoMotor) {
    Use(Sensing::Analog);
    ChooseTyped(90, 45);
    for (const bool simulated : {false, true}) {
        box.replies_left.reset();
        // The error from the previous round would otherwise keep the link silent.
        link.Initialise_Port(setup.ComPort, setup.DigAnalog);
        Begin();
        drive.InternalPulses = simulated;
        // An analog reading needs two replies, so azimuth is answered and elevation is missed.
        box.replies_left = 1;
        tracking.Act(F3);
        RunFor(1s);
        EXPECT_THAT(box.TakeCommands(), ElementsAre(0, 16));
        EXPECT_FALSE(drive.AnyMotorRuns());
    }
}

TEST_F(SteeringTest, ParksWithOneMoveOfEachMotor) {
    Place(178, 20);
    Use(Sensing::Analog);
    Begin();
    MoveBy(F4);
    // From 178, 20 to the park position at 180, 10: each motor starts once, and azimuth, with the
    // shorter way, stops first.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(17, 1, 0, 16));
    EXPECT_FALSE(drive.Parking);
    EXPECT_EQ(front.tones,
              (std::vector<test::HeardTone>{{800, 50ms}, {800, 150ms}, {800, 150ms}, {800, 50ms}}));
}

TEST_F(SteeringTest, AutomaticDriveTakesOverFromParking) {
    Place(190, 10);
    ChooseTyped(195, 10);
    Begin();
    tracking.Act(F4);
    RunFor(1s);
    MoveBy(F3);
    // Parking had begun counter-clockwise from 190; F3 stops that before turning clockwise to 195.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(2, 0, 1, 0));
}

TEST_F(SteeringTest, EscapeHaltsGraphTrackForGood) {
    ChooseTyped(100, 10);
    Tracking graph(setup, link, drive, target, view,
                   [&] { TrackingLock(setup, drive, tracking.motors()); });
    graph.Start();
    graph.Act(F3);
    TypeAhead(EscapeKey);
    graph.GraphTurn({});
    graph.Pass();
    // The single 2 is the turn from 180 towards 100. After Escape only stops follow, even from the
    // further Pass.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(0, 0, 2, 16, 16, 0, 0, 0));
}

}  // namespace
}  // namespace zuv::tracker
