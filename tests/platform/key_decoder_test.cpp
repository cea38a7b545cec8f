#include "platform/host/key_decoder.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

TEST(KeyDecoder, GivesThePcsBytes) {
    const std::pair<std::string, KeyType> cases[] = {
        {"\x1B[A", UpArrow},    {"\x1BOD", LeftArrow},   {"\x1B[H", HomeKey},
        {"\x1B[1~", HomeKey},   {"\x1B[6~", PgDn},       {"\x1BOP", F1},
        {"\x1B[[E", F5},        {"\x1B[21~", F10},       {"\x1B[1;2R", ShiftF3},
        {"\x1BO2Q", ShiftF2},   {"\x1B[18;2~", ShiftF7}, {"\x1B[1;5P", CtrlF1},
        {"\x1B[19;5~", CtrlF8}, {"\x1B[1;3Q", AltF2},    {"\x1B[21;3~", AltF10},
        {"\x7F", BackSpaceKey}, {"\n", CarriageReturn},
    };
    for (const auto& [sent, key] : cases) {
        KeyDecoder whole;
        EXPECT_EQ(whole.Feed("a" + sent + "b"), "a" + BytesOf(key) + "b") << sent.substr(1);
        KeyDecoder piecemeal;
        std::string keys;
        for (const char byte : sent) {
            keys += piecemeal.Feed({&byte, 1});
        }
        EXPECT_EQ(keys, BytesOf(key)) << sent.substr(1);
    }
    EXPECT_EQ(KeyDecoder().Feed("é€←"), "\x82");
}

TEST(KeyDecoder, DropsAnUnknownSequenceWhole) {
    for (const std::string sent : {"\x1B[24~", "\x1B[200~", "\x1B[?1;2c", "\x1B[<0;10;5M", "\x1BOw",
                                   "\x1B]11;rgb:0/0/0\a", "\x1BP>|name\x1B\\", "\0335"}) {
        EXPECT_EQ(KeyDecoder().Feed(sent + "y"), "y") << sent.substr(1);
    }
    KeyDecoder cut_short;
    EXPECT_EQ(cut_short.Feed("\x1B[1;"), "");
    EXPECT_EQ(cut_short.GiveUp(), "");
}

TEST(KeyDecoder, TellsEscFromTheStartOfASequence) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.Feed("\x1B\x1B"), "\x1B");
    EXPECT_LE(decoder.Patience(), 10ms);
    EXPECT_EQ(decoder.GiveUp(), "\x1B");
    EXPECT_EQ(decoder.Feed("\x1B"), "");
    EXPECT_EQ(decoder.Feed("y"), "\x1By");
    EXPECT_EQ(decoder.Feed("\x1Bx"), ExtendedKey(ScanCode{0x2D})) << "Alt-X";
}

}  // namespace
}  // namespace zuv::test
