/*
 * Drives a menu bar and its pull-down by key presses and checks text and colours on the screen.
 * All three bar items open the same pull_down, and one of that menu's own items replaces it while
 * it is in use. The tests read the outcome from the screen, from the recorded stack addresses and
 * from whether the program has ended.
 */
#include "console/menu.h"

#include "console/write.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

struct Menus : MachineTest {
    void SetUp() override {
        Define(1);
        const auto open = [this] { GeneralMenuProc(pull_down, KeySet::Basic); };
        bar.menu.Item = {{"Calculations", open}, {"DX Locations", open}, {"General Setup", open}};
        bar.Decorate = [] { Center(1, "Title", Yellow); };
        bar.DrawQuitBox = [] { Write(20, 11, kQuitQuestion); };
        Start([this] { StartMenu(bar); });
    }

    // Rebuilds pull_down with `selection` counted from 1, so 1 selects row 8 and 2 selects row 9.
    // The label takes the current count, which is why count must raise `changes` before it calls
    // this.
    void Define(int selection) {
        const auto count = [this] {
            ++changes;
            // Records where this call's stack frame lies; if each change ran inside the one
            // before, the addresses would differ.
            depths.push_back(__builtin_frame_address(0));
            Define(2);
        };
        // Columns 5 to 20 give 16 cells, the first of them blank, so the third label is cut to
        // "Second S, too l". The last item has no procedure, and neither arrows nor its letter
        // select it.
        pull_down = {{{"Show a screen", ClrScr},
                      {"Changes " + std::to_string(changes), count},
                      {"Second S, too long to fit", [] {}},
                      {"Information"}},
                     {5, 8, 20, 11},
                     selection};
    }

    bool Selected(int x, int y) const { return ColoursAt(x, y) == Attribute(Yellow, Magenta); }

    MenuBar bar;
    MenuType pull_down;
    int changes = 0;
    std::vector<void*> depths;
};

TEST_F(Menus, TheBarWrapsAndQuitsOnlyOnY) {
    EXPECT_TRUE(Shows(11, 4, "Calculations", Yellow, Magenta));
    // An unselected item shows its initial in light cyan and the rest in yellow, so the G stands
    // at column 55 and this text starts at 56.
    EXPECT_TRUE(Shows(33, 4, "D", LightCyan, Blue));
    EXPECT_TRUE(Shows(56, 4, "eneral Setup  ", Yellow, Blue));
    Press(LeftArrow, EscapeKey);
    EXPECT_TRUE(Shows(kQuitQuestion));
    Press(ShiftF6);  // its scan code is that of the letter Y
    EXPECT_FALSE(Shows(kQuitQuestion));
    EXPECT_TRUE(Selected(55, 4));
    Press(RightArrow);
    EXPECT_TRUE(Selected(11, 4));
    Press(EscapeKey, "y");
    EXPECT_TRUE(front.Ended());
    EXPECT_EQ(Screen(), std::string(kRows, '\n'));
}

TEST_F(Menus, APullDownSelectsByArrowsAndLetters) {
    Press("d");
    EXPECT_TRUE(Selected(33, 4));
    EXPECT_TRUE(Shows(4, 7, "╔════════════════╗", LightGrey));
    EXPECT_TRUE(Shows(5, 8, " Show a screen  ", Yellow, Magenta));
    EXPECT_TRUE(Shows(4, 10, "║ Second S, too l║"));
    Press(UpArrow);
    EXPECT_TRUE(Selected(5, 10)) << "never the information line";
    Press("\x01");
    EXPECT_TRUE(Selected(5, 9)) << "a key without a code repeats the last one";
    Press("i");
    EXPECT_TRUE(Selected(5, 9));
    // Two items begin with S; the choice goes to the first in the list, not to the next one below
    // row 9.
    Press("s");
    EXPECT_TRUE(Selected(5, 8));
    EXPECT_TRUE(Shows("Title")) << "the pull-down comes back over the item's screen";
}

TEST_F(Menus, AnyNumberOfChangesTakeOneEscAndNoStack) {
    // The c and the two Enters each run the item, which makes three changes; Define(2) keeps it
    // selected for the next Enter.
    Press(DownArrow, "c\r\r");
    EXPECT_TRUE(Shows(6, 9, "Changes 3", Yellow, Magenta));
    EXPECT_EQ(depths.front(), depths.back());
    Press(EscapeKey);
    EXPECT_FALSE(Shows("Changes"));
    EXPECT_FALSE(Shows(kQuitQuestion));
}

TEST_F(Menus, TheClockRunsWhileAPullDownWaits) {
    SetClock({1994, 3, 3, 9, 5, 7});
    EXPECT_EQ(Row(24), "");
    Press(CarriageReturn);
    EXPECT_TRUE(Shows(29, 24, "0905:07 03 March 1994", Yellow));
    Pass(1001ms);
    EXPECT_TRUE(Shows(29, 24, "0905:08"));
}

}  // namespace
}  // namespace zuv::test
