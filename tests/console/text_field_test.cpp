/*
 * Types into text and letter fields and checks what they return, echo and refuse. An entry ends
 * either with a text or, when abandoned, with no text and the key that abandoned it.
 */
#include "console/text_field.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

class TextFieldTest : public MachineTest {
protected:
    void Ask(const TextField& field) {
        Start([this, field] { entry = TextCheck(field, "OLD"); });
    }

    TextEntry entry;
    std::optional<char> letter;
};

TEST_F(TextFieldTest, BackspaceRubsOutAndOtherControlKeysLeaveNoTrace) {
    Ask({10, 5, 8});
    Press(BackSpaceKey, F1, "\t\n\a");
    EXPECT_EQ(Row(5), "");
    Press("ab", LeftArrow, "x", BackSpaceKey, DelKey, "1");
    // The field has eight cells, three typed and five dots; the cursor stands at 10 + 3 = 13.
    EXPECT_TRUE(Shows(10, 5, "ab1..... "));
    EXPECT_EQ(WhereX(), 13);
    Press("\r");
    EXPECT_EQ(entry.text, "ab1");
    EXPECT_EQ(front.bells, 0);
}

TEST_F(TextFieldTest, EndsByEnterByItselfOrByAWayOut) {
    // The fourth key ends the entry by itself, as NumFig is 4, but the text keeps only `length`
    // characters: "abcd" gives "ABC".
    const TextField field{.length = 3, .NumFig = 4, .capitals = true, .way_out = F3};
    const struct {
        std::string keys;
        std::optional<std::string> text;
        KeyType abandoned_by = NullKey;
    } cases[] = {
        {"\r", "OLD"},   {"a\b\r", "OLD"},         {"abc\r", "ABC"},
        {"abcd", "ABC"}, {"a\x1B", {}, EscapeKey}, {"a" + BytesOf(F3), {}, F3},
    };
    for (const auto& [keys, text, abandoned_by] : cases) {
        Ask(field);
        Press(keys);
        EXPECT_TRUE(front.Ended()) << keys;
        EXPECT_EQ(entry.text, text) << keys;
        EXPECT_EQ(entry.abandoned_by, abandoned_by) << keys;
        // No byte of the ending key may stay behind for the next read.
        EXPECT_TRUE(machine.keys.empty()) << keys;
    }
}

TEST_F(TextFieldTest, OnlyItsLettersEndALetterField) {
    // Enter takes the letter offered only if it is one of the field's: '-' is refused here, while
    // 'w' below gives 'W'.
    Start([this] { letter = LetterCheck({10, 5, "NS"}, '-'); });
    Press("x", DelKey, "\r", EscapeKey);  // the scan code of Delete is the code of 'S'
    EXPECT_EQ(front.bells, 4);
    Press("s");
    EXPECT_EQ(letter, 'S');
    EXPECT_TRUE(Shows(10, 5, "S"));

    Start([this] { letter = LetterCheck({10, 5, "EW"}, 'w'); });
    Press("\r");
    EXPECT_EQ(letter, 'W');
}

}  // namespace
}  // namespace zuv::test
