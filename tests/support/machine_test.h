#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "console/keys.h"
#include "platform/machine.h"
#include "real/real.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/scripted_front_end.h"

namespace zuv {

void PrintTo(Real value, std::ostream* out);

inline double AsDouble(Real value) { return static_cast<double>(value.Value()); }

namespace test {

void PrintTo(const HeardTone& tone, std::ostream* out);

/// A machine on the scripted front end, in an empty directory, at 04:00 on 1 June 1994, with the
/// console in yellow on black. Expected texts are plain UTF-8: EXPECT_TRUE(Shows(5, 1, "╔══")).
///
/// A program that is still running when the test ends is interrupted in `TearDown`, so whatever it
/// touches while it unwinds belongs in the fixture, not in the test's body.
class MachineTest : public ::testing::Test {
protected:
    MachineTest();
    void TearDown() override { front.Interrupt(); }

    /// Runs `program` up to its first look at the keyboard.
    void Start(std::function<void()> program);

    /// Types key codes and texts, and runs the program until it wants more: Press(F2, "12\r").
    template <class... Keys>
    void Press(const Keys&... keys) {
        TypeAhead(keys...);
        Settle();
    }

    /// Types without running the program; with `Pass`, this catches a message that goes by itself.
    template <class... Keys>
    void TypeAhead(const Keys&... keys) {
        (Queue(keys), ...);
    }

    void Pass(Duration length) { front.Pass(length); }
    void Settle();

    /// Puts the clock at `time`.
    void SetClock(const DateTime& time) { front.switched_on = ToWallTime(time) - front.Uptime(); }

    /// `count` cells from (x, y); a whole row without its trailing blanks; all rows, a line each.
    static std::string Text(int x, int y, int count);
    static std::string Row(int y);
    static std::string Screen();

    static Attribute ColoursAt(int x, int y) { return TextMemory()[CellIndex(x, y)].at; }

    static ::testing::AssertionResult Shows(std::string_view text);
    static ::testing::AssertionResult Shows(int x, int y, std::string_view text);
    static ::testing::AssertionResult Shows(int x, int y, std::string_view text, Colour fg,
                                            Colour bg = Black);

    ScratchDirectory directory;
    ScriptedFrontEnd front;
    Machine machine{front};

private:
    void Queue(KeyType key) { Queue(BytesOf(key)); }
    void Queue(std::string_view bytes) {
        machine.keys.insert(machine.keys.end(), bytes.begin(), bytes.end());
    }
};

}  // namespace test
}  // namespace zuv
