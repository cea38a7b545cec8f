#include "platform/keyboard.h"

#include <functional>

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using Keyboard = MachineTest;

TEST_F(Keyboard, KeepsFifteenKeystrokesTypedAtABusyProgramAndAllThatComesWhileItWaits) {
    const std::string home = ExtendedKey(ScanCode::Home);
    const std::string f1 = ExtendedKey(ScanCode::F1);
    const std::string paste = std::string(14, 'a') + home + "b" + f1 + "c";
    const auto busy = [] { Delay(1s); };
    const auto polling = [] { KeyPressed(); };
    const auto waiting = [] { WaitForKey(1s); };
    struct Case {
        std::function<void()> attend;
        std::string queued;  ///< put straight into the machine's queue, as a test's script is
        std::string typed;
        std::string kept;
        int bells;
    };
    const Case cases[] = {
        {busy, "", paste, std::string(14, 'a') + home, 3},
        {busy, std::string(13, 'a') + home, f1 + "b", std::string(13, 'a') + home + f1, 1},
        {busy, std::string(20, 'x'), "y" + home, std::string(20, 'x'), 2},
        {polling, "", paste, std::string(14, 'a') + home, 3},
        {waiting, "", paste + std::string(100, 'd'), paste + std::string(100, 'd'), 0},
    };
    for (const Case& c : cases) {
        machine.keys.assign(c.queued.begin(), c.queued.end());
        front.typed = c.typed;
        front.bells = 0;
        c.attend();
        EXPECT_EQ(std::string(machine.keys.begin(), machine.keys.end()), c.kept) << c.typed;
        EXPECT_EQ(front.bells, c.bells) << c.typed;
    }
}

}  // namespace
}  // namespace zuv::test
