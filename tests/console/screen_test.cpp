/*
 * Checks drawing on the 80 by 25 text page: strings, frames, windows and the large readout digits.
 * The tests compare either chosen cells and rows or a copy of the page taken before the drawing.
 */
#include "console/screen.h"

#include "console/block_digits.h"
#include "console/window.h"
#include "console/write.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using TextScreen = MachineTest;

TEST_F(TextScreen, WritesNothingOffThePageNorAFrameWithoutAnInside) {
    const Cells blank = TextMemory();
    for (const auto& [x, y] : {std::pair(0, 1), {81, 1}, {1, 0}, {1, 26}}) {
        XYstring(x, y, "text", White);
    }
    // The first box is two columns wide and the second two rows high, so neither has an inside;
    // the third reaches column 81.
    DoubleBox({10, 5, 11, 9}, White);
    SingleBox({10, 5, 20, 6}, White);
    SingleBox({70, 5, 81, 9}, White);
    EXPECT_TRUE(TextMemory() == blank);

    // Text that starts on the page may run past column 80, but nothing is written beyond the last
    // cell: the z is dropped, and so is the third bar, which would fall on row 26.
    XYstring(80, 1, "abc", White, Blue);
    XYstring(80, 25, "yz", White);
    VerStr(40, 24, 3, Green, Black, '|');
    EXPECT_TRUE(Shows(80, 1, "abc", White, Blue));
    EXPECT_EQ(Row(25), Blanks(39) + "|" + Blanks(39) + "y");
}

TEST_F(TextScreen, FramesLeaveTheirInsideAlone) {
    Center(6, "x", White);
    DoubleBox({39, 5, 41, 7}, Green);
    // Drawn last, around the others, so a frame that filled its inside would wipe out the double
    // box and the x.
    Box(Frame::Single, {38, 4, 42, 8});
    EXPECT_TRUE(Shows(38, 4, "┌───┐", Yellow));
    EXPECT_TRUE(Shows(39, 5, "╔═╗", Green));
    EXPECT_TRUE(Shows(38, 6, "│║x║│"));
    EXPECT_TRUE(Shows(38, 7, "│╚═╝│"));
    EXPECT_TRUE(Shows(38, 8, "└───┘"));
}

TEST_F(TextScreen, AWindowConfinesOutputAndPutsEverythingBack) {
    Write(12, 13, "underneath");
    const TextPage before = machine.display.text;
    // The bounds are those of the inside, and the frame lies one cell further out. Seven cells lie
    // between its top corners; the first keeps its line, which leaves six for the title, "A long".
    WindType window = DefineWindow({14, 13, 20, 13}, White, Blue, LightCyan, Black, "A long title");
    EXPECT_TRUE(OpenWindow(window));
    Write("in");
    EXPECT_TRUE(Shows(13, 12, "╔═A long╗", LightCyan));
    EXPECT_TRUE(Shows(14, 13, "in     ", White, Blue));
    CloseWindow(window);
    EXPECT_TRUE(machine.display.text == before);
    // A window that has been closed is refused, and the refusal must not touch the page.
    EXPECT_FALSE(OpenWindow(window));
    EXPECT_TRUE(machine.display.text == before);
}

TEST_F(TextScreen, ShowsAReadoutInBlockDigits) {
    // The eights cover the digits' cells first, so that whatever the second readout failed to
    // redraw would show in the rows compared below.
    ShowReadout(1, AzElSearchConvert(888.88, 88.88), false, Yellow, Yellow);
    ShowReadout(1, AzElSearchConvert(123.456, -7.09), true, Yellow, LightRed);
    Search(7, 1, 10);
    EXPECT_EQ(Row(1), "        ▄     ▄▄▄    ▄▄▄         ▄                 ▄▄▄   ▄▄▄▄▄      ▄▄▄");
    EXPECT_EQ(Row(4),
              "        █      █        █  ▀  █▄▄█▄ ┌┐       ▀▀▀  █   █    █    ▀  █   █ ┌┐");
    EXPECT_TRUE(Shows(37, 5, "├┐", LightRed));
    EXPECT_TRUE(Shows(74, 5, "└┤", LightRed));
}

}  // namespace
}  // namespace zuv::test
