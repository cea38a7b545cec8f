/*
 * Checks which keystrokes stay in the machine's queue, and how often the bell sounds, when input
 * reaches a program that is busy, polling or waiting. Both tests walk a table alike: a case fills
 * `machine.keys`, hands input to `front.typed`, lets the program attend in its own way, then
 * compares the queue and the bells. Queues compare as bytes, where an extended key takes two but
 * counts as one keystroke.
 */
#include "platform/keyboard.h"

#include <functional>

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using Keyboard = MachineTest;

TEST_F(Keyboard, KeepsFifteenKeystrokesTypedAtABusyProgramAndAllThatComesWhileItWaitsOrIsPasted) {
    const std::string home = ExtendedKey(ScanCode::Home);
    const std::string f1 = ExtendedKey(ScanCode::F1);
    // Eighteen keystrokes: fourteen letters and Home make fifteen, so b, F1 and c are the three
    // that a busy program loses, with a bell for each. Home stands at the limit so that a count of
    // bytes would show.
    const std::string paste = std::string(14, 'a') + home + "b" + f1 + "c";
    const std::string long_paste = paste + std::string(5000, 'd') + "\x1B" + home;
    const auto busy = [] { Delay(1s); };
    const auto polling = [] { KeyPressed(); };
    const auto waiting = [] { WaitForKey(1s); };
    struct Case {
        std::function<void()> attend;
        std::string queued;  ///< put straight into the machine's queue, as a test's script is
        KeyInput typed;
        std::string kept;
        int bells;
    };
    // A queue that already holds more than fifteen is not cut back: the twenty x stay, and y and
    // Home cost a bell each.
    const Case cases[] = {
        {busy, "", {{paste}}, std::string(14, 'a') + home, 3},
        {busy, std::string(13, 'a') + home, {{f1 + "b"}}, std::string(13, 'a') + home + f1, 1},
        {busy, std::string(20, 'x'), {{"y" + home}}, std::string(20, 'x'), 2},
        {polling, "", {{paste}}, std::string(14, 'a') + home, 3},
        {waiting, "", {{paste + std::string(100, 'd')}}, paste + std::string(100, 'd'), 0},
        // What the terminal marks as pasted is kept whole, and its Esc keeps its place.
        {polling, "", {{long_paste, true}}, long_paste, 0},
        {busy, std::string(15, 'x'), {{"ab", true}, {"c"}}, std::string(15, 'x') + "ab", 1},
    };
    for (const Case& c : cases) {
        machine.keys.assign(c.queued.begin(), c.queued.end());
        front.typed = c.typed;
        front.bells = 0;
        c.attend();
        EXPECT_EQ(std::string(machine.keys.begin(), machine.keys.end()), c.kept) << c.kept.size();
        EXPECT_EQ(front.bells, c.bells) << c.kept.size();
    }
}

TEST_F(Keyboard, ATypedEscGoesAheadOfTheKeysThatWaitWhichAreDroppedWithOneBell) {
    const std::string home = ExtendedKey(ScanCode::Home);
    const std::string alt_bracket = ExtendedKey(ScanCode{0x1B});  // its scan code is an Esc's byte
    const auto busy = [] { Delay(1s); };
    const auto waiting = [] { WaitForKey(1s); };
    struct Case {
        const char* what;
        std::function<void()> attend;
        std::string queued;
        KeyInput typed;
        std::string kept;
        int bells;
    };
    std::string homes;
    for (int i = 0; i < 100; ++i) {
        homes += home;
    }
    // One bell sounds however many keys the Esc drops, and none if it drops nothing. An Esc
    // already queued survives, but the second byte of Alt and ] is not taken for one: both its
    // bytes go and a single Esc is left.
    const Case cases[] = {
        {"after fifteen held Homes", busy, std::string(15, 'x'), {{"\x1B"}}, "\x1B", 1},
        {"in one read after a hundred", waiting, "", {{homes + "\x1B"}}, "\x1B", 1},
        {"after a marked paste", busy, "", {{homes, true}, {"\x1B" + home}}, "\x1B" + home, 1},
        {"keeping the Escs before it", busy, "a\x1B" + home, {{"\x1B"}}, "\x1B\x1B", 1},
        {"with nothing before it",
         busy,
         "",
         {{"\x1B"
           "ab"}},
         "\x1B"
         "ab",
         0},
        {"not Alt and ]", busy, "a", {{alt_bracket}}, "a" + alt_bracket, 0},
        {"past Alt and ]", busy, alt_bracket, {{"\x1B"}}, "\x1B", 1},
        {"but not in a paste", busy, "a", {{"b\x1B", true}}, "ab\x1B", 0},
    };
    for (const Case& c : cases) {
        machine.keys.assign(c.queued.begin(), c.queued.end());
        front.typed = c.typed;
        front.bells = 0;
        c.attend();
        EXPECT_EQ(std::string(machine.keys.begin(), machine.keys.end()), c.kept) << c.what;
        EXPECT_EQ(front.bells, c.bells) << c.what;
    }
}

}  // namespace
}  // namespace zuv::test
