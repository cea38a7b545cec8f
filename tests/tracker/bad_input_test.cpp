/*
 * Feeds the whole tracker random keys, data files and a faulty line to a simulated box, and checks
 * that it never leaves a motor running unwatched, or the transmitter keyed, for too long. Prepare
 * sets up a fresh box and watch; the lines that the program opens wrap the box's own line and tell
 * the watch about the bytes sent and the time spent waiting. CheckRunning reads the watch, while
 * CheckEnded reads the box itself. The lines hold references to the fixture's box, watch and
 * random source, so those must outlive them.
 */
#include "tests/support/bad_input_test.h"

#include "platform/graphics/image.h"
#include "tests/support/simulated_box.h"
#include "tracker/box/link.h"
#include "tracker/graph/state.h"
#include "tracker/tracker.h"

namespace zuv::tracker {
namespace {

using namespace test;

/// How long the program may keep a motor running, or the transmitter keyed, between two looks at
/// the antenna. The time that the line takes to answer does not count: a slow line slows the
/// watching but does not stop it, and a reply that never comes makes the link stop the motors.
constexpr Duration kLongestUnwatched = 600ms;

/// Times how long a box has a motor or the transmitter on while nobody asks where the antenna is.
class Watch {
public:
    explicit Watch(const SimulatedBox& box) : box_(box) {}

    /// Before the box hears the byte.
    void Note(std::uint8_t byte) {
        // A request for the receiver's level says nothing about where the antenna is, so it does
        // not count as a look.
        const bool asks_position = byte >= static_cast<int>(Channel::AzimuthUnitsAndTens) &&
                                   byte != static_cast<int>(Channel::Receiver);
        // Saves the longest gaps before the starting points below move, or the gap that ends with
        // this byte would be lost.
        motor_ = Motor();
        transmitter_ = Transmitter();
        // While no motor runs the starting point follows each byte, so the time counts from the
        // very command that switches a motor on.
        if (asks_position || !box_.AnyMotorRuns()) {
            watched_ = Uptime();
            motor_wait_ = {};
        }
        // A look at the antenna does not restart this one: it counts from the last byte sent while
        // the transmitter was off.
        if (!box_.Transmits()) {
            released_ = Uptime();
            transmitter_wait_ = {};
        }
    }

    /// For the time spent waiting for the line to answer.
    void Waited(Duration length) {
        // Added even when nothing runs, which does no harm, because Note clears the sum whenever
        // it moves the starting point.
        motor_wait_ += length;
        transmitter_wait_ += length;
    }

    /// The longest so far.
    Duration Motor() const {
        // Includes the gap still open, so a program that has stopped sending altogether is noticed
        // too.
        return box_.AnyMotorRuns() ? std::max(motor_, Uptime() - watched_ - motor_wait_) : motor_;
    }
    Duration Transmitter() const {
        return box_.Transmits() ? std::max(transmitter_, Uptime() - released_ - transmitter_wait_)
                                : transmitter_;
    }

private:
    const SimulatedBox& box_;
    Duration watched_{};
    Duration released_{};
    Duration motor_wait_{};        ///< since `watched_`
    Duration transmitter_wait_{};  ///< since `released_`
    Duration motor_{};
    Duration transmitter_{};
};

/// The box hears everything, but its replies may be wrong, late, lost or unasked for.
class BadLine : public SerialLine {
public:
    BadLine(SimulatedBox& box, Watch& watch, RandomInput& random)
        : line_(box.Connect()), watch_(watch), random_(random) {}

    bool Send(std::uint8_t byte, Duration limit) override {
        watch_.Note(byte);
        return line_->Send(byte, limit);
    }

    std::optional<std::uint8_t> Receive(Duration limit) override {
        // The whole of Hear is timed, so delays made up here are excused just like those of the
        // line itself.
        const Duration asked = Uptime();
        const std::optional<std::uint8_t> reply = Hear(limit);
        watch_.Waited(Uptime() - asked);
        return reply;
    }

private:
    static constexpr int kHardlyEver = 1'000'000;

    std::optional<std::uint8_t> Hear(Duration limit) {
        // During a hold the line is not read at all; replies that fall due stay in its queue and
        // come out late, perhaps as the answer to a later request.
        if (Uptime() < held_until_) {
            Delay(std::min(limit, held_until_ - Uptime()));
            return std::nullopt;
        }
        const std::optional<std::uint8_t> reply = line_->Receive(limit);
        // Turns a silence into a byte that nobody asked for.
        if (!reply && random_.OneIn(fault_one_in_)) return random_.Below(256);
        // The reply has already left the queue, so it is lost and not merely late.
        if (!reply || random_.OneIn(fault_one_in_)) return std::nullopt;
        // The hold starts after this reply, which is still delivered, and lasts up to 299 ms.
        if (random_.OneIn(fault_one_in_)) held_until_ = Uptime() + random_.Below(300) * 1ms;
        return random_.OneIn(wrong_one_in_) ? random_.Below(256) : *reply;
    }

    std::unique_ptr<SerialLine> line_;
    Watch& watch_;
    RandomInput& random_;
    // Drawn once for each line, so a line keeps its character until it is closed. Half of the
    // choices make errors very rare, which lets the program get far; at 1, each reply is replaced
    // by a random byte. The initialisers use `random_`, which must stay declared above them.
    int wrong_one_in_ = random_.Pick({1, 20, kHardlyEver, kHardlyEver});
    int fault_one_in_ = random_.Pick({100, 2000, kHardlyEver, kHardlyEver});
    Duration held_until_{};
};

class TrackerBadInputTest : public BadInputTest {
protected:
    void Prepare() override {
        using enum SimulatedBox::Sensors;
        box = {};
        // The new box's clock stands at zero; bring it up to the present while nothing moves.
        box.Advance(Uptime());
        box.sensors = random.Pick({Potentiometers, Potentiometers, Encoders, Pulses});
        box.az.position = random.Below(360);
        box.el.position = random.Below(90);
        // A fast antenna gets to its target between two keys.
        box.az.speed = box.el.speed = random.Pick({2, 60, 60});
        // With full gain the level is 20 of noise, 200 of signal and 30 of echo, 250 together,
        // which still fits below the ceiling of 255.
        box.receiver = {.signal = 200, .beam_width = 90, .echo = 30};
        // The box may be silent from the start or fall silent in the middle of a run, though it
        // goes on obeying.
        if (random.OneIn(10)) box.replies_left = random.Pick({0, random.Below(5000)});
        // Drops the gaps of an earlier run. The lines made below refer to this watch, so it has to
        // exist before the program opens one.
        watch.emplace(box);
        may_bypass_sensors = random.OneIn(4);
        // A missing port is drawn once and lasts for the run, while the other refusal is drawn at
        // each opening, so a second attempt may succeed.
        front.serial_lines = [this, no_port = random.OneIn(10)](int) {
            return no_port || random.OneIn(30) ? nullptr
                                               : std::make_unique<BadLine>(box, *watch, random);
        };
    }

    /// Shift-F1 is how an operator drives the motors without the sensors.
    bool Allows(std::string_view keys) override {
        // Looks for the key anywhere in the phrase. Only runs that may bypass the sensors let it
        // through, and for these CheckRunning drops the motor limit.
        return may_bypass_sensors || keys.find(BytesOf(ShiftF1)) == keys.npos;
    }

    void CheckRunning() override {
        EXPECT_TRUE(may_bypass_sensors || watch->Motor() < kLongestUnwatched)
            << "a motor ran unwatched for " << watch->Motor() / 1ms << " ms";
        // The transmitter's limit holds in all runs, with or without the sensors.
        EXPECT_LT(watch->Transmitter() / 1ms, kLongestUnwatched / 1ms);
    }

    void CheckEnded() override {
        // The box keeps the state last commanded, so a program that ended without sending its
        // stops is caught here.
        EXPECT_FALSE(box.AnyMotorRuns());
        EXPECT_FALSE(box.Transmits());
    }

    SimulatedBox box;
    std::optional<Watch> watch;
    bool may_bypass_sensors = false;
};

// Pairs the keys that lead to a screen with the phrases to type there. `tracking` is reached by
// four routes, so the same phrases meet the program in different states.
std::vector<Visit> Visits() {
    const Phrases tracking = AnyOf(
        F1, CtrlF1, ShiftF1, F3, F3, F3, F4, F6, F7, ShiftF7, HomeKey, UpArrow, DownArrow,
        LeftArrow, RightArrow, " ", Keys(F2, F1), Keys(F2, F2), Keys(F2, F6), Keys(F5, "$\r$\r"),
        Keys(ShiftF3, "&&##&&"), Keys(F2, F10, "$\r$\r"), Keys(F2, ShiftF10, "&&##&&"));
    const Phrases patterns = AnyOf(F3, F5, F6, F5, F6, ShiftF5, ShiftF6, AltF5, AltF6, ShiftF7, F7,
                                   F8, ShiftF8, ShiftF4, F1, F4, UpArrow, RightArrow, " ",
                                   Keys(F2, F2), Keys(F2, TabKey, F6), Keys(F10, "P&&\r"));
    const Phrases sweeps = AnyOf(ShiftF5, ShiftF6, AltF5, AltF6, ShiftF7, F8);
    const Phrases receiver =
        AnyOf(F9, ShiftF9, ShiftF3, AltF2, Keys(CtrlF2, "#\r"), CtrlF8, F3, F1, LeftArrow,
              Keys(ShiftF2, UpArrow, DownArrow, F1, F2, F7, EscapeKey), Keys(F10, "R&&\r"), AltF10);
    // OLD is the name under which Files supplies the plots, so these phrases can reach them.
    const Phrases files =
        AnyOf(Keys(ShiftF10, "YOLD\rY"), Keys(ShiftF10, "NYOLD\rN"), Keys(ShiftF10, "NNYOLD\rY"),
              Keys(ShiftF10, "NNNYOLD\rN"), Keys(ShiftF10, "NNNNYOLD\rN"), Keys(CtrlF10, "YOLD\rY"),
              "\r", "\r", Keys(F10, "OLD\r"), ShiftF7, Keys(ShiftF2, F1, EscapeKey));
    const Phrases settings = AnyOf(DownArrow, DownArrow, UpArrow, "\r$\r", "\r$\r", "\r\r$\r\x1B",
                                   "M", "S", "P\r$\r\x1B", "P\r####\r\x1B", "A\r$\r\x1B");
    const std::string to_graph = kToTheBar + "TG";
    return {
        {kToTheBar + "TR",
         AnyOf(Keys(F2, F1), Keys(F2, F2), Keys(F2, F8), Keys(F3, "&&##&&"), " ")},
        {Keys(kToTheBar, "TR", HomeKey, "A"), tracking},
        {kToTheBar + "TA", tracking},
        {kToTheBar + "AM" + kToTheBar + "TA", tracking},
        {kToTheBar + "AMM" + kToTheBar + "TA", tracking},
        {to_graph, patterns},
        {Keys(to_graph, F2, F6, F5), sweeps, 5s},
        {Keys(kToTheBar, "AM", to_graph, F2, F6, F6), sweeps, 5s},
        {to_graph, receiver},
        {to_graph, files},
        {kToTheBar + "A", settings},
        {kToTheBar + "A", settings},
        {kToTheBar + "G", AnyOf("L", "O", "U", "T", "P", "W", "S", Keys("D", F3), "C+-+\x1B")},
        {kToTheBar + "GH", AnyOf("$\r", "$\r", "##", "\r", "&&#&\r", "N", "S", "E", "W", "Y")},
    };
}

std::vector<DataFile> Files() {
    // Has to come first: the setup is read from the current directory just below, and a missing
    // file would read as empty.
    CopyStarterFiles();
    std::vector<DataFile> files = {
        {std::string(kSetupFile), SlurpBytes(kSetupFile),
         [](const Bytes& file) { return EncodeSetup(DecodeSetup(file)) == file; }}};
    // Draws a curve with a single peak and captures it, which gives a well-formed plot for all
    // five names.
    DrawPolyline(std::vector<Point>{{70, 240}, {300, 200}, {320, 20}, {340, 200}, {570, 240}},
                 LightGreen);
    const Bytes plot = EncodeImage(GetImage(kPlotArea));
    for (const char* name : {"OLD.REC", "OLD.SCN", "OLD.AZM", "OLD.ELV", "OLD.ECO"}) {
        files.push_back({name, plot, [name](const Bytes& file) {
                             // The program may erase a plot, so an absent file passes; one that is
                             // there must decode to the plot area's size.
                             const bool erased = !std::filesystem::exists(name);
                             return erased || DecodeImage(file, kPlotArea);
                         }});
    }
    return files;
}

TEST_F(TrackerBadInputTest, TheTrackerTakesAnyKeysFilesAndReplies) {
    // Files is evaluated before Try begins, so its copying and drawing are over when the program
    // starts.
    Try({.program = RunTracker,
         .visits = Visits(),
         .ways_out = kOutOfTheMenus,
         .files = Files(),
         .keys = 4000});
}

}  // namespace
}  // namespace zuv::tracker
