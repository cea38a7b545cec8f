/*
 * Runs the antenna into its end stops, by arrow keys, automatic drive and parking, and checks
 * where it halts, which commands went out and how often it beeped. The first tests repeat this for
 * each way of sensing, in northern and southern installations. A usual round places the antenna,
 * calls Begin and then lets a key act until the motors are still. EndStopActive outlives a round,
 * so loops reset it before the next Begin.
 */
#include "tests/tracker/antenna_test.h"

namespace zuv::tracker {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EndStopTest = test::ControlTest;

class EverySensing : public test::ControlTest, public testing::WithParamInterface<Sensing> {
protected:
    EverySensing() { Use(GetParam()); }

    /// Turns the azimuth by hand until it is stopped, which must be about at `stop`.
    void ExpectStopAt(KeyType arrow, double stop) {
        // Drops earlier tones, so that exactly one set of three beeps must come from this move.
        front.tones.clear();
        MoveBy(arrow);
        EXPECT_NEAR(box.az.position, stop, 0.8);
        EXPECT_EQ(front.tones, test::kThreeBeeps);
    }
};

INSTANTIATE_TEST_SUITE_P(EndStop, EverySensing,
                         testing::Values(Sensing::Analog, Sensing::Digital, Sensing::Pulse));

TEST_P(EverySensing, NorthernStopsHoldWhereTheIndicatorWraps) {
    // Too fast for the encoders to be seen at 0, and with a pulse that does not fall there.
    box.az.speed = GetParam() == Sensing::Digital ? 40 : 10;
    // One pulse is then 50 hundredths. Counting down from 530 the indicator reaches 30 and next
    // jumps across north, so it never reads 0 itself.
    setup.az.PulsesPerDegree = box.az.pulses_per_turn = 720;
    box.az.position = 5.1;
    SetIndicator(setup, drive, {530, 1000});
    Begin();
    ExpectStopAt(LeftArrow, 0);
    ExpectStopAt(RightArrow, 359);
}

TEST_P(EverySensing, SouthernStopsHoldAndNorthIsNone) {
    GoSouth();
    box.az.speed = 4;
    Place(20, 10);
    Begin();
    // The travel runs from -170 through north to 170, so the second move must cross 0 without
    // stopping.
    ExpectStopAt(LeftArrow, -170);
    ExpectStopAt(RightArrow, 170);
}

TEST_P(EverySensing, SouthernStopsHoldAtDueSouth) {
    GoSouth();
    // Both stops and both ends of the voltage range lie at due south. The bearing alone cannot
    // tell one end from the other, though a whole turn lies between them.
    setup.az.At0v = setup.az.At5v = setup.az.EndStop1 = setup.az.EndStop2 = 180;
    box.az = {.speed = 4, .at_0v = 180, .at_5v = -180};
    Place(-170, 10);
    Begin();
    ExpectStopAt(LeftArrow, -180);
    ExpectStopAt(RightArrow, 180);
}

TEST_F(EndStopTest, StopsEveryMotorBeforeTheBeepsAndRefusesToGoOn) {
    setup.el.EndStop2 = 12;
    ChooseTyped(200, 30);
    Begin();
    MoveBy(F3);
    // Both motors start, and the elevation stop at 12 halts both. Climbing from 10 to 12 took as
    // long as turning from 180 to 182, which is why azimuth ends there.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(18, 1, 16, 0));
    EXPECT_NEAR(box.az.position, 182, 0.1);
    EXPECT_FALSE(drive.Auto);

    front.tones.clear();
    MoveBy(F3);
    MoveBy(UpArrow);
    EXPECT_THAT(box.TakeCommands(), IsEmpty());
    // Two refused keys, but one set of beeps.
    EXPECT_EQ(front.tones, test::kThreeBeeps);

    // Leads away from the active stop, so it is allowed.
    tracking.Act(DownArrow);
    RunFor(1s);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(17));
}

TEST_F(EndStopTest, AStopBeyondTheSensorsRangeCountsFromItsEnd) {
    // No sensor reading goes below 0 here, so a stop at -5 would never be seen as passed; the
    // motor must halt at 0 instead.
    setup.el.EndStop1 = -5;
    for (const Sensing sensing : {Sensing::Analog, Sensing::Digital}) {
        Use(sensing);
        Place(180, 2);
        drive.EndStopActive.reset();
        Begin();
        MoveBy(DownArrow);
        EXPECT_NEAR(box.el.position, 0, 0.2);
    }
}

TEST_F(EndStopTest, AUserTargetBelowTheDownStopIsFollowedInAzimuthWithoutCreeping) {
    setup.el.EndStop1 = 8;
    ChooseTyped(190, 0);
    Begin();
    MoveBy(F3);
    // Further passes would show up as extra commands if elevation kept creeping towards the target
    // of 0 below its stop at 8.
    RunFor(10s);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(17, 1, 16, 0));
    EXPECT_NEAR(box.az.position, 190, 0.1);
    EXPECT_TRUE(drive.Auto);
    EXPECT_THAT(front.tones, IsEmpty());
}

TEST_F(EndStopTest, ParkingGoesAsFarAsTheStopsAllow) {
    setup.az.EndStop1 = 185;
    Place(187, 20);
    Begin();
    tracking.Act(F4);
    RunFor(20s);
    // Down and counter-clockwise start together; azimuth meets its stop at 185, which halts both
    // (0, 16); then elevation alone finishes the way to 10 (17, 16).
    EXPECT_THAT(box.TakeCommands(), ElementsAre(17, 2, 0, 16, 17, 16));
    EXPECT_NEAR(box.el.position, 10, 0.1);
    EXPECT_FALSE(drive.Parking);
    // Three beeps as the stop is reached, and three more as the parking ends there, once.
    EXPECT_EQ(front.tones, std::vector(6, test::HeardTone{800, 50ms}));
}

TEST_F(EndStopTest, ASavedPositionJustPastNorthStaysAtItsEndOfTheTravel) {
    Use(Sensing::Pulse);
    box.az.position = 1;
    SetIndicator(setup, drive, {105, 1000});
    ChooseTyped(5, 10);
    Begin();
    MoveBy(LeftArrow);
    tracking.Act(F7);

    // Wipes the drive's whole state, so that what ShiftF7 brings back can only come from the saved
    // position.
    drive = {};
    Begin();
    tracking.Act(ShiftF7);
    EXPECT_GT(drive.az.IndReal, 35900);
    MoveBy(F3);
    // One short clockwise move across north to 5, not nearly a whole turn the other way.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(1, 0));
    EXPECT_NEAR(box.az.position, 5, 0.2);
}

}  // namespace
}  // namespace zuv::tracker
