#include "platform/keyboard.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using Keyboard = MachineTest;

TEST_F(Keyboard, KeepsFifteenKeystrokesWaitingAndRingsForEachOneMore) {
    const std::string home = ExtendedKey(ScanCode::Home);
    const std::string f1 = ExtendedKey(ScanCode::F1);
    struct Case {
        std::string queued;  ///< put straight into the machine's queue, as a test's script is
        std::string typed;
        std::string waiting;
        int bells;
    };
    const Case cases[] = {
        {"", std::string(14, 'a') + home + "b" + f1 + "c", std::string(14, 'a') + home, 3},
        {std::string(13, 'a') + home, f1 + "b", std::string(13, 'a') + home + f1, 1},
        {std::string(20, 'x'), "y" + home, std::string(20, 'x'), 2},
    };
    for (const Case& c : cases) {
        machine.keys.assign(c.queued.begin(), c.queued.end());
        front.typed = c.typed;
        front.bells = 0;
        Delay(1s);
        EXPECT_EQ(std::string(machine.keys.begin(), machine.keys.end()), c.waiting) << c.typed;
        EXPECT_EQ(front.bells, c.bells) << c.typed;
    }
}

}  // namespace
}  // namespace zuv::test
