/*
 * Feeds SensePosition scripted reply bytes and checks the resulting indicator, in hundredths of a
 * degree. Sense opens the link with replies of its own, then swaps in the given ones and forgets
 * what was asked so far. RecitingLine takes one reply from the list for each byte sent and hands
 * it over once. The drive is kept between calls, and the jump and pulse tests build on that.
 */
#include "tracker/control/sensing.h"

#include <deque>

#include "tests/tracker/antenna_test.h"

namespace zuv::tracker {
namespace {

using Replies = std::deque<std::uint8_t>;

/// Gives the replies of a list, then none.
class RecitingLine : public SerialLine {
public:
    RecitingLine(Replies& replies, Bytes& asked) : replies_(replies), asked_(asked) {}

    bool Send(std::uint8_t byte, Duration /*limit*/) override {
        asked_.push_back(byte);
        // The byte still counts as sent when the list is empty; the exchange fails only in
        // Receive, as a missed reply.
        if (replies_.empty()) return true;
        reply_ = replies_.front();
        replies_.pop_front();
        return true;
    }
    std::optional<std::uint8_t> Receive(Duration /*limit*/) override {
        // Empties reply_ while returning it, so no reply is received twice.
        return std::exchange(reply_, std::nullopt);
    }

private:
    Replies& replies_;
    Bytes& asked_;
    std::optional<std::uint8_t> reply_;
};

class SensingTest : public test::MachineTest {
protected:
    SensingTest() {
        front.serial_lines = [this](int) { return std::make_unique<RecitingLine>(replies, asked); };
        setup.az.PulsesPerDegree = setup.el.PulsesPerDegree = 3600;
    }

    bool Sense(Replies given) {
        // Non-zero replies, which satisfy the probe for every sensing. Those left over are
        // replaced before the reading starts.
        replies = {1, 1, 1};
        link.Initialise_Port(Port::Com1, setup.DigAnalog);
        replies = std::move(given);
        asked.clear();
        return SensePosition(setup, link, drive);
    }

    // Both lines go through 150, 149 and 0, which makes one pulse on each axis: 10 hundredths at
    // 3600 pulses per turn.
    void PulseOnBothLines() {
        ASSERT_TRUE(Sense({150, 150}));
        ASSERT_TRUE(Sense({149, 149}));
        ASSERT_TRUE(Sense({0, 0}));
    }

    Replies replies;
    Bytes asked;
    filedata setup;
    BoxLink link;
    Drive drive;
};

// For reading 128, azimuth over 0 to 359 is 128 / 255 * 35900 = 18020.4, and elevation over -10 to
// 90 is -1000 + 128 / 255 * 10000 = 4019.6. In the south azimuth counts down from 180 through
// north: 18000 - 128 / 255 * 36000 = -70.6, which is shown as 35929.4.
TEST_F(SensingTest, AnalogReadingsSpanTheVoltageRange) {
    struct Case {
        char LAS;
        int az_0v, az_5v, el_0v;
        std::uint8_t reading;
        double az, el;
    };
    const Case cases[] = {
        {'N', 0, 359, 5, 0, 0, 500},
        {'N', 0, 359, 5, 255, 35900, 9000},
        {'N', 0, 359, -10, 128, 18020.4, 4019.6},
        {'S', 180, 180, -10, 0, 18000, -1000},
        {'S', 180, 180, 0, 128, 35929.4, 4517.6},
        {'s', 180, 180, 0, 255, 18000, 9000},
    };
    for (const Case& c : cases) {
        setup.home.position.LAS = c.LAS;
        setup.az = {c.az_0v, c.az_5v};
        setup.el = {c.el_0v, 90};
        ASSERT_TRUE(Sense({c.reading, c.reading}));
        EXPECT_NEAR(AsDouble(drive.az.IndReal), c.az, 0.1);
        EXPECT_NEAR(AsDouble(drive.el.IndReal), c.el, 0.1);
    }
    EXPECT_EQ(asked, (Bytes{0x96, 0x97}));
}

TEST_F(SensingTest, EncodersAreReadAgainAfterAJump) {
    setup.DigAnalog = Sensing::Digital;
    // Eight replies are two whole readings: the first one is a jump from the initial indicator and
    // is read again.
    ASSERT_TRUE(Sense({0x56, 0x13, 0x42, 0xF7, 0x56, 0x13, 0x42, 0xF7}));
    EXPECT_EQ(drive.Indicator(), (AzEl{16530, 2470}));

    ASSERT_TRUE(Sense({0x66, 0x18, 0x62, 0x02}));
    EXPECT_EQ(drive.Indicator(), (AzEl{16680, 2620})) << "1.5 degrees stand";
    EXPECT_EQ(asked, (Bytes{0x80, 0xA0, 0xC0, 0xE0}));

    // Three readings of four replies. The first jumps away from the indicator and does not stand;
    // the result is that of the last.
    ASSERT_TRUE(Sense({0x66, 0x28, 0x62, 0x02, 0x66, 0x19, 0x69, 0x02, 0x76, 0x10, 0x62, 0x03}));
    EXPECT_EQ(drive.Indicator(), (AzEl{16700, 2630}));
}

TEST_F(SensingTest, AReadingThatIsCutShortMovesNothing) {
    drive.DigitalDisplay = true;
    drive.az.motor = Direction::CW;
    // Each list is at least one reply short of a whole reading, so even the axis that was answered
    // must stay as it was.
    const std::pair<Sensing, Replies> cases[] = {
        {Sensing::Analog, {77}}, {Sensing::Digital, {1, 2, 3}}, {Sensing::Pulse, {}}};
    for (const auto& [sensing, given] : cases) {
        setup.DigAnalog = sensing;
        SetIndicator(setup, drive, {1234, 567});
        EXPECT_FALSE(Sense(given));
        EXPECT_EQ(drive.Indicator(), (AzEl{1234, 567}));
    }
}

TEST_F(SensingTest, PulsesCountWhileAMotorRunsWithTheRunOnAddedOnce) {
    setup.DigAnalog = Sensing::Pulse;
    setup.az.MotorRunOn = 3;
    drive.TurnPulseCountOn = true;
    SetIndicator(setup, drive, {1000, 5});
    PulseOnBothLines();
    EXPECT_EQ(drive.Indicator(), (AzEl{1000, 5}));

    drive.az.motor = Direction::CW;
    drive.el.motor = Direction::Down;
    drive.az.AddMotorPulses = true;
    PulseOnBothLines();
    // Azimuth gains one pulse plus the run-on of three, 1000 + 10 + 30 = 1040. Elevation drops by
    // 10 and may go below zero.
    EXPECT_EQ(drive.Indicator(), (AzEl{1040, -5}));
    PulseOnBothLines();
    EXPECT_EQ(drive.Indicator(), (AzEl{1050, -15}));
    // The three run-on pulses moved the indicator but are not in the count.
    EXPECT_EQ(drive.az.PulseCount, 2);
}

TEST_F(SensingTest, TheCountedAzimuthWrapsAtNorth) {
    struct Case {
        Direction motor;
        int pulses_per_turn, from, pulses;
        double to;
    };
    // A wrap downwards adds 35999.9, so 5 - 10 becomes 35994.9; a wrap upwards lands on 0,
    // although 35995 + 10 is 5 past it. At 72000 pulses per turn a pulse is half a hundredth, so
    // the remainder must survive from pulse to pulse.
    setup.DigAnalog = Sensing::Pulse;
    for (const Case& c :
         {Case{Direction::CCW, 3600, 5, 1, 35994.9}, Case{Direction::CW, 3600, 35995, 1, 0},
          Case{Direction::CCW, 72000, 0, 10, 35994.9}}) {
        setup.az.PulsesPerDegree = c.pulses_per_turn;
        drive.az.motor = c.motor;
        SetIndicator(setup, drive, {c.from, 0});
        for (int i = 0; i < c.pulses; ++i) {
            PulseOnBothLines();
        }
        EXPECT_NEAR(AsDouble(drive.az.IndReal), c.to, 0.001);
    }
}

}  // namespace
}  // namespace zuv::tracker
