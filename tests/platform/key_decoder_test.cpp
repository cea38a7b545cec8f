#include "platform/host/key_decoder.h"

#include "tests/support/machine_test.h"

namespace zuv {

void PrintTo(const KeyRun& run, std::ostream* out) {
    *out << (run.pasted ? "pasted " : "typed ") << ::testing::PrintToString(run.keys);
}

namespace test {
namespace {

/// Keys as they come when they are typed.
KeyInput Typed(const std::string& keys) { return keys.empty() ? KeyInput{} : KeyInput{{keys}}; }

/// What `bytes` give when they come a byte at a time.
KeyInput Piecemeal(KeyDecoder& decoder, std::string_view bytes) {
    KeyInput keys;
    for (const char byte : bytes) {
        AddKeys(keys, decoder.Feed({&byte, 1}));
    }
    return keys;
}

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
        EXPECT_EQ(whole.Feed("a" + sent + "b"), Typed("a" + BytesOf(key) + "b")) << sent.substr(1);
        KeyDecoder piecemeal;
        EXPECT_EQ(Piecemeal(piecemeal, sent), Typed(BytesOf(key))) << sent.substr(1);
    }
    EXPECT_EQ(KeyDecoder().Feed("é€←"), Typed("\x82"));
}

TEST(KeyDecoder, DropsAnUnknownSequenceWhole) {
    for (const std::string sent : {"\x1B[24~", "\x1B[201~", "\x1B[?1;2c", "\x1B[<0;10;5M", "\x1BOw",
                                   "\x1B]11;rgb:0/0/0\a", "\x1BP>|name\x1B\\", "\0335"}) {
        EXPECT_EQ(KeyDecoder().Feed(sent + "y"), Typed("y")) << sent.substr(1);
    }
    KeyDecoder cut_short;
    EXPECT_EQ(cut_short.Feed("\x1B[1;"), Typed(""));
    EXPECT_EQ(cut_short.GiveUp(), Typed(""));
}

TEST(KeyDecoder, TellsEscFromTheStartOfASequence) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.Feed("\x1B\x1B"), Typed("\x1B"));
    EXPECT_LE(decoder.Patience(), 10ms);
    EXPECT_EQ(decoder.GiveUp(), Typed("\x1B"));
    EXPECT_EQ(decoder.Feed("\x1B"), Typed(""));
    EXPECT_EQ(decoder.Feed("y"), Typed("\x1By"));
    EXPECT_EQ(decoder.Feed("\x1Bx"), Typed(ExtendedKey(ScanCode{0x2D}))) << "Alt-X";
}

TEST(KeyDecoder, GivesWhatTheTerminalMarksAsPastedWithoutTheMarksHoweverTheReadsCutIt) {
    const std::string alt_x = ExtendedKey(ScanCode{0x2D});
    const std::string sent = "a\x1B[200~b\x1B[D\x1B\rc\x1Bx\x1B[201~\x1B\r";
    const KeyInput keys = {
        {"a"}, {"b" + ExtendedKey(ScanCode::Left) + "\x1B\rc" + alt_x, true}, {"\x1B\r"}};
    EXPECT_EQ(KeyDecoder().Feed(sent), keys);
    KeyDecoder piecemeal;
    EXPECT_EQ(Piecemeal(piecemeal, sent), keys);
    EXPECT_EQ(piecemeal.Patience(), std::nullopt);
}

TEST(KeyDecoder, EndsAPasteWhoseEndDoesNotCome) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.Feed("\x1B[200~ab\x1B"), (KeyInput{{"ab", true}}));
    EXPECT_GE(decoder.Patience(), 500ms) << "the Esc in a paste waits for the rest of the paste";
    EXPECT_EQ(decoder.GiveUp(), (KeyInput{{"\x1B", true}}));
    EXPECT_EQ(decoder.Patience(), std::nullopt);
    EXPECT_EQ(decoder.Feed("c"), Typed("c"));
}

}  // namespace
}  // namespace test
}  // namespace zuv
