/*
 * Checks the text console, the drawing of a text page and the clock. Console tests write to the
 * machine's page and read rows and the cursor back, and the input test starts a routine that waits
 * for the keys pressed after it.
 */
#include "console/write.h"
#include "platform/host/picture.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using ConsoleOutput = MachineTest;

template <class T>
constexpr bool kJoins = requires(const T& piece) {
    // Inside a requires expression a call that does not compile yields false instead of an error,
    // so the refusal of numbers can itself be asserted.
    Join("x=", piece);
};
static_assert(kJoins<char> && kJoins<std::string> && !kJoins<int> && !kJoins<std::uint8_t>,
              "a number joined would come out as the character of its code");

TEST_F(ConsoleOutput, WrapsAndScrollsInsideItsWindow) {
    Write(9, 5, "[    ]");
    // The window is four columns by two rows: "abcd" and "efgh" fill it, and "ij" scrolls it up by
    // one. The brackets in columns 9 and 14 must not move.
    SetTextWindow({10, 5, 13, 6});
    Write("abcdefghij");
    EXPECT_TRUE(Shows(9, 5, "[efgh]"));
    EXPECT_TRUE(Shows(10, 6, "ij  "));
    GotoXY(5, 1);
    EXPECT_EQ(std::pair(WhereX(), WhereY()), std::pair(3, 2)) << "a place outside is ignored";
}

TEST_F(ConsoleOutput, ObeysFourControlCharactersAndShowsTheRest) {
    // The line feed keeps the column: after "ac" in columns 3 and 4, "d" lands in column 5 of row
    // 2. The carriage return then lets four characters fill columns 1 to 4 before it.
    Write(3, 1, "ab\bc\a\nd\re\x1B\x12\x1A");
    EXPECT_EQ(Row(1), "  ac");
    EXPECT_EQ(Row(2), "e←↕→d");
    EXPECT_EQ(front.bells, 1);
}

TEST_F(ConsoleOutput, ReadsAnEditedLineThatKeepsToItsRow) {
    // From column 76 the row holds four characters, and the cursor stays beside them.
    std::string line;
    Start([&] {
        GotoXY(76, 1);
        line = ReadLine();
    });
    // Escape drops "junk", only "4399" of the six digits fits, and the arrow adds nothing. Two
    // backspaces and a 5 then make "435".
    Press("junk", EscapeKey, "439912", UpArrow);
    EXPECT_TRUE(Shows(76, 1, "4399 "));
    EXPECT_EQ(std::pair(WhereX(), WhereY()), std::pair(80, 1));
    Press("\b\b5\r");
    EXPECT_EQ(line, "435");
    EXPECT_TRUE(Shows(76, 1, "435  "));
    EXPECT_EQ(Row(2), "");
}

TEST(TextPicture, BlinksGlyphsAndTheCursorInItsThreeShapes) {
    TextPage page;
    page.cells[1] = {U'█'_cp, {Blinking(LightRed), Blue}};
    const auto pixels = std::make_unique<Pixels>();
    const auto draw = [&](CursorShape cursor, bool blink_on) {
        page.cursor = cursor;
        TextPicture(page, blink_on).Draw(*pixels, nullptr);
        return std::tuple((*pixels)[0], (*pixels)[13 * kPageWidth], (*pixels)[kCellWidth]);
    };
    EXPECT_EQ(draw(CursorShape::Hidden, true), std::tuple(Black, Black, LightRed));
    EXPECT_EQ(draw(CursorShape::Small, true), std::tuple(Black, LightGrey, LightRed));
    EXPECT_EQ(draw(CursorShape::Big, true), std::tuple(LightGrey, LightGrey, LightRed));
    EXPECT_EQ(draw(CursorShape::Big, false), std::tuple(Black, Black, Blue));
}

using Clock = MachineTest;

TEST_F(Clock, RunsOnFromWhereItIsSetAndRefusesTheImpossible) {
    SetDate(2028, 2, 29);
    SetTime(23, 59, 59, 50);
    // These four are refused: 2027 has no 29 February, and month 257 would pass as 1 if cut to a
    // byte. The clock still stands at 23:59:59.50, so 600 ms lead to 1 March.
    SetDate(2027, 2, 29);
    SetDate(1979, 1, 1);
    SetDate(2028, 257, 1);
    SetTime(24, 0, 0, 0);
    EXPECT_EQ(UntilNextSecond(), 500ms);
    Delay(600ms);
    EXPECT_EQ(Now(), (DateTime{2028, 3, 1, 0, 0, 0, 10}));
}

}  // namespace
}  // namespace zuv::test
