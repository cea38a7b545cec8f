/*
 * Types keys into the compulsory and the DX locator entries and checks the screen, the result and
 * how often the entry had to ask. Start runs an entry as the program on the simulated machine, and
 * its result reaches the test through a fixture member captured by way of this. That member is
 * meaningful only once the keys have brought the entry to its end.
 */
#include "astro/forms/locator_entry.h"

#include "console/write.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

class LocatorEntryTest : public MachineTest {
protected:
    void AskForDx(LocatorPrompt prompt) {
        Start([this, prompt] { dx = GridSquareCalc(prompt); });
    }

    std::optional<Station> dx;
    std::string locator;
    int attempts = 0;
};

// The third case holds six entries. JS00AA ends itself at its sixth character and is refused, as
// are JN5, JN58T, an empty entry and one with Esc; JN58 is then completed to JN58LL.
TEST_F(LocatorEntryTest, TheCompulsoryEntryAsksUntilItHasALocator) {
    const struct {
        std::string keys;
        std::string locator;
        int attempts;
    } cases[] = {
        {"jn58td", "JN58TD", 1},
        {"JN\r", "JN55LL", 1},
        {"JS00AA"
         "JN5\r"
         "JN58T\r"
         "\r"
         "\x1B\r"
         "JN58\r",
         "JN58LL", 6},
        {"JN\b58T", "JN58LL", 1},
        // After a Backspace as the sixth key the seventh is lost, and only Enter ends the entry.
        {"JN58T\bADXX\r", "JN58TD", 1},
    };
    for (const auto& expected : cases) {
        attempts = 0;
        Start([this] { locator = ReadLocator([this] { ++attempts; }); });
        Press(expected.keys);
        // An entry that ended too early would leave keys unread, so both conditions are needed.
        EXPECT_TRUE(front.Ended() && machine.keys.empty()) << expected.keys;
        EXPECT_EQ(locator, expected.locator) << expected.keys;
        EXPECT_EQ(attempts, expected.attempts) << expected.keys;
    }
    EXPECT_EQ(front.bells, 0);
}

TEST_F(LocatorEntryTest, ASquareBecomesAStationAtItsCentre) {
    AskForDx(LocatorPrompt::StationList);
    EXPECT_TRUE(Shows(26, 24, "Enter Grid Square  ......  for DX", Yellow));
    TypeAhead("QF22\r");
    // The completed square stays on the screen for a while before the entry returns, so at 499 ms
    // it must still be running.
    Pass(499ms);
    EXPECT_TRUE(Shows(45, 24, "QF22ll", LightCyan));
    EXPECT_FALSE(front.Ended());
    Settle();
    EXPECT_EQ(dx, (Station{"QF22LL", "Grid Square", 0, {37, 31, 15, 'S', 144, 57, 30, 'E'}}));

    AskForDx(LocatorPrompt::AddForm);
    EXPECT_EQ(Row(24), Blanks(25) + "Enter Grid Square  ......");
    Press("jn58td");
    EXPECT_TRUE(Shows(45, 24, "JN58td", LightCyan));
    EXPECT_EQ(dx, (Station{"JN58TD", "Grid Square", 0, {48, 8, 45, 'N', 11, 37, 30, 'E'}}));
}

TEST_F(LocatorEntryTest, InTheDxEntryBackspaceSpoilsTheTextAndEscGivesUp) {
    AskForDx(LocatorPrompt::RealTimeDisplay);
    Press("jn");
    EXPECT_TRUE(Shows(1, 8, "│ Grid Square│"));
    EXPECT_TRUE(Shows(1, 9, "│   JN....   │"));
    EXPECT_TRUE(Shows(5, 9, "JN", LightCyan));
    // Backspace counts as a key here: j, n, Backspace, 5, 8 and T make six, and the text is
    // refused and blanked. The compulsory entry turns the same keys into JN58LL.
    Press("\b58T");
    EXPECT_TRUE(Shows(1, 9, "│   ......   │"));
    Press("JN", EscapeKey);
    EXPECT_TRUE(front.Ended());
    EXPECT_EQ(dx, std::nullopt);
    EXPECT_EQ(Row(24), "");
}

}  // namespace
}  // namespace zuv::test
