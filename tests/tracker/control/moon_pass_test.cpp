// The Moon from its rising to its setting, judged by where the simulated antenna really points.

#include "tests/tracker/antenna_test.h"

namespace zuv::tracker {
namespace {

struct Installation {
    const char* name;
    Sensing sensing;
    bool southern = false;
    Mount mount = Mount::AzEl;
};

void PrintTo(const Installation& installation, std::ostream* out) { *out << installation.name; }

class MoonPass : public test::ControlTest, public testing::WithParamInterface<Installation> {
protected:
    MoonPass() {
        Use(GetParam().sensing);
        if (GetParam().southern) GoSouth();
        if (GetParam().mount == Mount::Polar) MountOnPolarAxis();
        if (GetParam().sensing == Sensing::Pulse) {
            setup.az.MotorRunOn = setup.el.MotorRunOn = 1;
            setup.az.XFac = setup.el.XFac = 3;
            box.az.run_on = box.el.run_on = 0.1;
        }
    }

    /// Far enough west for the Greenwich hour angle to stay clear of 0, with the Moon in the south.
    void MountOnPolarAxis() {
        setup.AntennaeMount = Mount::Polar;
        setup.home.position = {35, 0, 0, 'N', 120, 0, 0, 'W'};
        setup.el.At0v = setup.el.EndStop1 = -30;
        box.el.at_0v = -30;
        SetClock({1994, 5, 25, 0, 0, 0});
    }

    TargetPosition Moon() const { return PositionOf(target, setup, MomentAt(Now())); }

    /// Passes in which nothing moves and nothing is worked out are all alike, and are left out.
    void RunForAQuarterMinute() {
        for (int second = 0; second < 15; ++second) {
            Delay(UntilNextSecond());
            ASSERT_TRUE(RunUntilStill());
            ASSERT_TRUE(RunUntilStill());
        }
    }

    /// Whether the antenna points at `point`, in degrees, to within what starts a motor, the grain
    /// of the sensing and the Moon's way since the set-point was worked out.
    testing::AssertionResult PointsAt(const AzEl& point) const {
        const bool analog = setup.DigAnalog == Sensing::Analog;
        const AzEl band = SelectAccuracy(setup);
        const auto allowed = [&](Real hundredths) {
            return AsDouble(hundredths) / 100 * (analog ? 2 : 1) + 0.25;
        };
        const double az_error = std::remainder(box.az.position - AsDouble(point.az), 360);
        const double el_error = box.el.position - AsDouble(point.el);
        if (std::abs(az_error) <= allowed(band.az) && std::abs(el_error) <= allowed(band.el)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "off by " << az_error << " and " << el_error << " at "
                                           << AsDouble(point.az) << ", " << AsDouble(point.el);
    }

    void AwaitMoonrise() {
        while (Moon().elevation >= 0) {
            Delay(1min);
        }
        while (Moon().elevation < 0.5) {
            Delay(1min);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(
    , MoonPass,
    testing::Values(Installation{"NorthernAnalog", Sensing::Analog},
                    Installation{"NorthernDigital", Sensing::Digital},
                    Installation{"NorthernPulse", Sensing::Pulse},
                    Installation{"SouthernAnalog", Sensing::Analog, true},
                    Installation{"SouthernDigital", Sensing::Digital, true},
                    Installation{"SouthernPulse", Sensing::Pulse, true},
                    Installation{"PolarAnalog", Sensing::Analog, false, Mount::Polar},
                    Installation{"PolarPulse", Sensing::Pulse, false, Mount::Polar}),
    testing::PrintToStringParamName());

TEST_P(MoonPass, IsTrackedFromRiseToSetThenParked) {
    AwaitMoonrise();
    const Duration rise = Uptime();
    Begin();
    MoveBy(F3);
    RunForAQuarterMinute();
    RunForAQuarterMinute();
    while (Moon().elevation > 0.3) {
        ASSERT_TRUE(PointsAt({Moon().AZ0, Moon().EL0}));
        ASSERT_TRUE(drive.Auto);
        RunForAQuarterMinute();
    }
    EXPECT_GT(Uptime() - rise, 9h);

    if (setup.AntennaeMount == Mount::AzEl) {
        while (!drive.Target) {
            RunForAQuarterMinute();
        }
        box.TakeCommands();
        Delay(1h);
        RunForAQuarterMinute();
        EXPECT_THAT(box.TakeCommands(), testing::IsEmpty()) << "after the Moon has set";
    }

    MoveBy(F4);
    EXPECT_FALSE(drive.Parking);
    EXPECT_TRUE(PointsAt({setup.az.Park, setup.el.Park}));
}

}  // namespace
}  // namespace zuv::tracker
