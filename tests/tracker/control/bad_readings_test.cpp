// Replies that arrive in time, but do not say where the antenna is.

#include "tests/tracker/antenna_test.h"

namespace zuv::tracker {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BadReadingTest = test::ControlTest;

TEST_F(BadReadingTest, StrayBytesStartNoMotor) {
    ChooseTyped(180, 10);
    for (const Sensing sensing : {Sensing::Analog, Sensing::Digital}) {
        Use(sensing);
        Begin();
        tracking.Act(F3);
        for (const Duration reply_time : {kExchangeTime, Duration(16ms)}) {
            box.reply_time = reply_time;
            // One to five bytes cover less than, exactly and more than a whole reading, which
            // takes two replies for Analog and four for Digital.
            for (std::size_t count = 1; count <= 5; ++count) {
                RunFor(2s);
                box.stray_bytes.assign(count, 0x33);
                RunFor(2s);
                ASSERT_THAT(box.TakeCommands(), IsEmpty()) << count << " bytes";
            }
        }
    }
}

/// Here the two axes read alike at first, so that taking one for the other shows as no jump.
TEST_F(BadReadingTest, AStrayByteDoesNotBlindAnEndStop) {
    setup.az.EndStop2 = 190;
    for (const Sensing sensing : {Sensing::Pulse, Sensing::Analog}) {
        Use(sensing);
        // With ranges of 359 and 90 degrees both axes read about 128: 180 / 359 * 255 = 127.9 and
        // 45.1 / 90 * 255 = 127.8. The stray 128 fits in with them.
        Place(180, 45.1);
        drive.EndStopActive.reset();
        Begin();
        box.stray_bytes = {128};
        tracking.Act(RightArrow);
        RunFor(20s);
        EXPECT_FALSE(box.AnyMotorRuns());
        EXPECT_LT(box.az.position, 191);
    }
}

TEST_F(BadReadingTest, AnImpossibleReadingIsShownButNotSteeredBy) {
    Place(5, 10);
    ChooseTyped(8, 10);
    Begin();
    // No exchange has failed before the port goes, so the link has a missing port, which reads as
    // 255, and not a silent box.
    front.serial_lines = nullptr;
    tracking.Act(HomeKey);
    tracking.Act(F3);
    RunFor(1s);
    EXPECT_GT(drive.az.IndReal, kFullTurn);
    EXPECT_FALSE(drive.AnyMotorRuns());

    front.serial_lines = [this](int) { return box.Connect(); };
    // F3 is not pressed again: automatic drive is still on and goes from 5 to 8 in one clockwise
    // move once readings make sense.
    MoveBy(HomeKey);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(1, 0));
}

TEST_F(BadReadingTest, AnAntennaTurnedByHandIsNoLongerPastItsStop) {
    box.az.run_on = 0.5;
    Place(2, 10);
    ChooseTyped(310, 10);
    Begin();
    MoveBy(LeftArrow);
    // The run-on of 0.5 had carried the antenna past north. Put at 300 with no motor running, it
    // is inside its travel again, so 310 must be within reach.
    box.az.position = 300;
    drive.EndStopActive.reset();
    Begin();
    tracking.Act(F3);
    RunFor(1min);
    EXPECT_NEAR(box.az.position, 310, 1);
}

TEST_F(BadReadingTest, AnElevationEncoderThatRunsOnBelowZeroIsStillAtTheStop) {
    box.el.run_on = 0.3;
    Place(180, 2);
    ChooseTyped(180, 0);
    Begin();
    tracking.Act(F3);
    RunFor(10s);
    EXPECT_NEAR(box.el.position, -0.3, 0.2);

    // Widens the elevation band to 8 * 5 = 40 hundredths, more than the 0.3 degrees the antenna
    // now lies below zero.
    setup.el.XFac = 8;
    ChooseTyped(180, 55);
    Begin();
    MoveBy(F3);
    EXPECT_NEAR(box.el.position, 55, 0.5);
}

}  // namespace
}  // namespace zuv::tracker
