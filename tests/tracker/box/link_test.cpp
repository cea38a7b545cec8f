/*
 * Drives a BoxLink against a simulated box and checks three things: the bytes the box hears, what
 * GetData returns, and which of the two error flags stands afterwards. Faults are set on the box
 * itself (unplugged, out of replies, no room on the line, babbling) or on front.serial_lines,
 * which decides whether a port exists. A link that has lost its box still owes it the two stop
 * commands, and much of the code follows when those go out. TakeCommands hands over the motor
 * commands heard since the last call, while bytes_heard counts requests and probes too.
 */
#include "tracker/box/link.h"

#include "tests/support/machine_test.h"
#include "tests/support/simulated_box.h"

namespace zuv::tracker {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LinkTest : public test::MachineTest {
protected:
    LinkTest() {
        // Only port number 2, reached as Port::Com3, has a device. A null line for the others is
        // what the link reports as Com_Port_Error.
        front.serial_lines = [this](int port) { return port == 2 ? box.Connect() : nullptr; };
    }

    // Leaves the elevation motor running on a box the link has lost. Up has to go out before the
    // plug is pulled, and the unanswered GetData is what makes the link notice; the stops it then
    // owes cannot reach the box.
    void CutOffInMidMove(BoxLink& through) {
        through.Initialise_Port(Port::Com3, Sensing::Analog);
        through.SendData(Command::Up);
        box.unplugged = true;
        through.GetData(Channel::Azimuth);
    }

    /// Starts the antenna up through `through` and from now on gives its line no room for `full`;
    /// returns the moment the line filled.
    Duration FillInMidMove(BoxLink& through, Duration full) {
        through.Initialise_Port(Port::Com3, Sensing::Analog);
        through.SendData(Command::Up);
        // Empties the list, so that later checks see neither Up nor anything an earlier link sent
        // as it was destroyed.
        box.TakeCommands();
        const Duration filled = Uptime();
        // Duration::max() is passed on as it is, because adding the present time to it would
        // overflow.
        box.no_room_until = full == Duration::max() ? full : filled + full;
        return filled;
    }

    // Declared before the link, so it is destroyed after it: bytes the link sends from its
    // destructor still find a box.
    test::SimulatedBox box;
    BoxLink link;
};

TEST_F(LinkTest, TellsAMissingPortFromAMissingBox) {
    link.Initialise_Port(Port::Com1, Sensing::Analog);
    EXPECT_TRUE(link.Com_Port_Error());
    EXPECT_FALSE(link.Interface_Error());
    const Duration before = Uptime();
    // Without a port a reading is 255, not nullopt, and still takes at least one exchange time.
    EXPECT_EQ(link.GetData(Channel::Azimuth), 255);
    EXPECT_GE(Uptime() - before, kExchangeTime);

    box.unplugged = true;
    link.Initialise_Port(Port::Com3, Sensing::Analog);
    EXPECT_FALSE(link.Com_Port_Error());
    EXPECT_TRUE(link.Interface_Error());

    box.unplugged = false;
    // Counted from here, the single byte expected below is the probe of this initialisation.
    box.bytes_heard = 0;
    link.Initialise_Port(Port::Com3, Sensing::Analog);
    EXPECT_FALSE(link.Interface_Error() || link.Com_Port_Error());
    EXPECT_EQ(box.bytes_heard, 1) << "the looped-back byte stays off the line";
    EXPECT_EQ(link.GetData(Channel::Receiver), 20);
}

// At 100.4 degrees the units and tens are both 0, so the probe is answered with 0: proof of a box
// for Digital, but not for Analog or Pulse. At 165.3 the reply is not 0 and Analog accepts it too.
// Silence is an error for each sensing.
TEST_F(LinkTest, OnlyEncodersMayAnswerTheProbeWith0) {
    using enum Sensing;
    struct Case {
        Sensing sensing;
        double azimuth;  ///< whose units and tens the encoders give in reply to the probe
        bool silent;
        bool answering;
    };
    const Case cases[] = {
        {Digital, 100.4, false, true}, {Digital, 165.3, false, true}, {Digital, 0, false, true},
        {Digital, 165.3, true, false}, {Analog, 100.4, false, false}, {Analog, 165.3, false, true},
        {Analog, 165.3, true, false},  {Pulse, 100.4, false, false},  {Pulse, 165.3, true, false},
    };
    box.sensors = test::SimulatedBox::Sensors::Encoders;
    for (const auto& [sensing, azimuth, silent, answering] : cases) {
        box.az.position = azimuth;
        box.unplugged = silent;
        // One link serves all cases, so each initialisation must also replace the verdict of the
        // one before.
        link.Initialise_Port(Port::Com3, sensing);
        EXPECT_EQ(link.Interface_Error(), !answering)
            << static_cast<int>(sensing) << " at " << azimuth << (silent ? ", silent" : "");
        EXPECT_FALSE(link.Com_Port_Error());
    }
}

TEST_F(LinkTest, AMissedReplyStopsTheMotorsOnceAndSilencesTheLink) {
    link.Initialise_Port(Port::Com3, Sensing::Analog);
    link.SendData(Command::Up);
    // Unlike an unplugged box, this one still hears and obeys commands; it just gives no more
    // replies.
    box.replies_left = 0;

    const Duration before = Uptime();
    EXPECT_EQ(link.GetData(Channel::Azimuth), std::nullopt);
    EXPECT_NEAR((Uptime() - before) / 1.0ms, 250, 10);
    EXPECT_TRUE(link.Interface_Error());
    // 18 is the Up from before the fault; 0 stops azimuth and 16 stops elevation.
    EXPECT_THAT(box.TakeCommands(), ElementsAre(18, 0, 16));

    // The box could answer again from here on, so the zero bytes heard below show that the link
    // itself keeps silent while its error stands.
    box.replies_left.reset();
    box.bytes_heard = 0;
    link.SendData(Command::Up);
    EXPECT_EQ(link.GetData(Channel::Azimuth), std::nullopt);
    EXPECT_EQ(box.bytes_heard, 0);
}

/// A byte counts as a reply only once its command has left, so the exchange has its time-out to
/// get the command out, and what came in before is no reply, whether it was read meanwhile or
/// still waited on the host.
TEST_F(LinkTest, ALineWithNoRoomForAWhileDelaysTheExchangeWithinItsTimeOut) {
    struct Case {
        Duration full;
        bool babbling;
        std::optional<std::uint8_t> reply;
    };
    // The time-out is 250 ms. After 200 ms the command still gets out and the 20 that follows
    // counts; after 300 ms the exchange has already failed, whatever bytes came in.
    const Case cases[] = {
        {200ms, false, 20},
        {200ms, true, 20},
        {300ms, true, std::nullopt},
        {Duration::max(), true, std::nullopt},
    };
    for (const auto& [full, babbling, reply] : cases) {
        // A fresh link for each case, since an interface error would carry over into the next one.
        BoxLink own;
        const Duration filled = FillInMidMove(own, full);
        box.babble_from = filled;
        // Ending the babble at the moment it begins makes the span empty, which is how the quiet
        // case is set up.
        box.babble_until = babbling ? box.no_room_until : filled;

        const std::string name =
            (full == Duration::max() ? "for ever" : std::to_string(full / 1ms) + " ms") +
            (babbling ? ", babbling" : "");
        EXPECT_EQ(own.GetData(Channel::Receiver), reply) << name;
        EXPECT_EQ(own.Interface_Error(), !reply) << name;
        if (!reply) {
            EXPECT_NEAR((Uptime() - filled) / 1.0ms, 250, 10) << name;
        }

        // Gives the line room again; the second that follows lets stops still waiting go out
        // before they are checked.
        box.no_room_until = box.babble_until = {};
        Delay(1s);
        EXPECT_EQ(box.TakeCommands(), (reply ? std::vector<int>{} : std::vector{0, 16})) << name;
    }
}

TEST_F(LinkTest, OnlyAReplyAfterTheProbeLeftShowsABox) {
    const std::pair<Duration, bool> cases[] = {{200ms, true}, {Duration::max(), false}};
    for (const auto& [full, answering] : cases) {
        BoxLink own;
        // The line is full and babbling over the same span, so bytes keep coming in before the
        // probe has left. With 200 ms the probe leaves late and is answered; with no end to the
        // span the babble alone must not pass for a box.
        box.no_room_until = box.babble_until = full == Duration::max() ? full : Uptime() + full;
        box.babble_from = Uptime();
        own.Initialise_Port(Port::Com3, Sensing::Analog);
        EXPECT_EQ(own.Interface_Error(), !answering) << (answering ? "taken late" : "never taken");
        box.no_room_until = box.babble_until = {};
    }
}

TEST_F(LinkTest, StopsThatALineHasNoRoomForGoOutFirstWhenItTakesBytesAgain) {
    // All three are longer than the 250 ms time-out, so the reading fails each time and only the
    // fate of the stops differs.
    const Duration cases[] = {300ms, 5s, Duration::max()};
    for (const Duration full : cases) {
        BoxLink own;
        const Duration filled = FillInMidMove(own, full);
        box.bytes_heard = 0;

        EXPECT_EQ(own.GetData(Channel::Azimuth), std::nullopt);
        EXPECT_NEAR((Uptime() - filled) / 1.0ms, 250, 10) << "the command was not sent in time";
        EXPECT_TRUE(own.Interface_Error());

        // Nothing calls the link meanwhile: the machine hands the line the stops at its turns.
        Delay(10s);
        if (full == Duration::max()) {
            EXPECT_EQ(box.bytes_heard, 0);
            EXPECT_TRUE(box.AnyMotorRuns());
            // Room is given back before `continue` destroys the link of this round.
            box.no_room_until = {};
            continue;
        }
        EXPECT_THAT(box.TakeCommands(), ElementsAre(0, 16)) << "the stale reading is not sent";
        // Two bytes are the two stops alone: the request that timed out was dropped, not kept in
        // front of them.
        EXPECT_EQ(box.bytes_heard, 2);
        EXPECT_FALSE(box.AnyMotorRuns());
    }
}

TEST_F(LinkTest, ABoxThatWasCutOffIsStoppedWhenItComesBack) {
    CutOffInMidMove(link);
    // Initialising while the box is still unplugged must not use up the stops owed to it; the
    // motor runs on.
    link.Initialise_Port(Port::Com3, Sensing::Analog);
    ASSERT_TRUE(box.AnyMotorRuns());

    box.unplugged = false;
    link.Initialise_Port(Port::Com3, Sensing::Analog);
    EXPECT_THAT(box.TakeCommands(), ElementsAre(18, 0, 16));
    // The stops were delivered by the previous call, so a further initialisation sends no motor
    // command.
    link.Initialise_Port(Port::Com3, Sensing::Analog);
    EXPECT_THAT(box.TakeCommands(), IsEmpty());
}

TEST_F(LinkTest, ADeviceThatVanishedStaysASilentBoxUntilItIsBack) {
    CutOffInMidMove(link);
    // Now the port itself is gone. Since this link had a box on it, that still counts as
    // Interface_Error, and clearing the error does not help while the device is away.
    front.serial_lines = nullptr;
    link.Initialise_Port(Port::Com3, Sensing::Analog);
    EXPECT_TRUE(link.Interface_Error());
    link.ClearInterfaceError();
    EXPECT_TRUE(link.Interface_Error()) << "as Graph Track finds it";
    EXPECT_EQ(link.GetData(Channel::Azimuth), std::nullopt);
}

TEST_F(LinkTest, ABoxThatIsBackIsStoppedWhateverHappensNext) {
    using Sequel = std::function<void(std::optional<BoxLink>&)>;
    const std::pair<const char*, Sequel> cases[] = {
        {"the program ends", [](auto& own) { own.reset(); }},
        {"another port is chosen",
         [](auto& own) { own->Initialise_Port(Port::Com1, Sensing::Analog); }},
        {"it answers the probe with 0",
         [this](auto& own) {
             // Stays set for the rest of the test, so a case added after this one would start with
             // encoders.
             box.sensors = test::SimulatedBox::Sensors::Encoders;
             own->Initialise_Port(Port::Com3, Sensing::Analog);
         }},
    };
    const auto plugged_in = front.serial_lines;
    for (const auto& [name, sequel] : cases) {
        // Held in an optional so that a sequel can destroy the link by resetting it.
        std::optional<BoxLink> own(std::in_place);
        CutOffInMidMove(*own);
        front.serial_lines = nullptr;
        own->Initialise_Port(Port::Com3, Sensing::Analog);

        front.serial_lines = plugged_in;
        box.unplugged = false;
        sequel(own);
        EXPECT_FALSE(box.AnyMotorRuns()) << name;
    }
}

TEST_F(LinkTest, ItsLastBytesStopTheMotors) {
    Start([] {
        BoxLink own;
        own.Initialise_Port(Port::Com3, Sensing::Analog);
        own.SendData(Command::Clockwise);
        own.SendData(Command::Down);
        // Waits for a key that never comes, so both motors are still running when the interrupt
        // ends the program.
        ReadKey();
    });
    front.Interrupt();
    EXPECT_THAT(box.TakeCommands(), ElementsAre(1, 17, 0, 16));
}

}  // namespace
}  // namespace zuv::tracker
