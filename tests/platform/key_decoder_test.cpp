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

/// What `bytes` give when they come a byte at a time, all at once.
KeyInput Piecemeal(KeyDecoder& decoder, std::string_view bytes) {
    KeyInput keys;
    for (const char byte : bytes) {
        AddKeys(keys, decoder.Feed({&byte, 1}, 0s));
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
        EXPECT_EQ(whole.Feed("a" + sent + "b", 0s), Typed("a" + BytesOf(key) + "b"))
            << sent.substr(1);
        KeyDecoder piecemeal;
        EXPECT_EQ(Piecemeal(piecemeal, sent), Typed(BytesOf(key))) << sent.substr(1);
    }
    EXPECT_EQ(KeyDecoder().Feed("é€←", 0s), Typed("\x82"));
}

TEST(KeyDecoder, DropsAnUnknownSequenceWhole) {
    for (const std::string sent : {"\x1B[24~", "\x1B[201~", "\x1B[?1;2c", "\x1B[<0;10;5M", "\x1BOw",
                                   "\x1B]11;rgb:0/0/0\a", "\x1BP>|name\x1B\\", "\0335"}) {
        EXPECT_EQ(KeyDecoder().Feed(sent + "y", 0s), Typed("y")) << sent.substr(1);
    }
    KeyDecoder cut_short;
    EXPECT_EQ(cut_short.Feed("\x1B[1;", 0s), Typed(""));
    EXPECT_EQ(cut_short.GiveUp(), Typed(""));
}

TEST(KeyDecoder, TellsEscFromTheStartOfASequence) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.Feed("\x1B\x1B", 0s), Typed("\x1B"));
    EXPECT_LE(decoder.Deadline(), 10ms);
    EXPECT_EQ(decoder.GiveUp(), Typed("\x1B"));
    EXPECT_EQ(decoder.Feed("\x1B", 0s), Typed(""));
    EXPECT_EQ(decoder.Feed("y", 0s), Typed("\x1By"));
    EXPECT_EQ(decoder.Feed("\x1Bx", 0s), Typed(ExtendedKey(ScanCode{0x2D}))) << "Alt-X";
}

TEST(KeyDecoder, GivesWhatTheTerminalMarksAsPastedWithoutTheMarksHoweverTheReadsCutIt) {
    const std::string alt_x = ExtendedKey(ScanCode{0x2D});
    const std::string sent = "a\x1B[200~b\x1B[D\x1B\rc\x1Bx\x1B[201~\x1B\r";
    const KeyInput keys = {
        {"a"}, {"b" + ExtendedKey(ScanCode::Left) + "\x1B\rc" + alt_x, true}, {"\x1B\r"}};
    EXPECT_EQ(KeyDecoder().Feed(sent, 0s), keys);
    KeyDecoder piecemeal;
    EXPECT_EQ(Piecemeal(piecemeal, sent), keys);
    EXPECT_EQ(piecemeal.Deadline(), std::nullopt);
}

TEST(KeyDecoder, EndsAPasteWhoseEndDoesNotCome) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.Feed("\x1B[200~ab\x1B", 0s), (KeyInput{{"ab", true}}));
    EXPECT_GE(decoder.Deadline(), 500ms) << "the Esc in a paste waits for the rest of the paste";
    EXPECT_EQ(decoder.GiveUp(), (KeyInput{{"\x1B", true}}));
    EXPECT_EQ(decoder.Deadline(), std::nullopt);
    EXPECT_EQ(decoder.Feed("c", 0s), Typed("c"));
}

TEST(KeyDecoder, EndsAPasteAtItsEndMarkWhateverThePastesLastBytesBeganAndWhereverTheReadsCutIt) {
    // What the paste's last bytes begin, as the Linux console's F1 to F5 and Alt with a character
    // of two or three bytes do, and what of it the paste gives: only a lone Esc is a key.
    const std::pair<std::string, std::string> cases[] = {
        {"ab\x1B[[", "ab"},   {"ab\x1B\xC3", "ab"}, {"ab\x1B\xE2\x82", "ab"}, {"ab\x1B", "ab\x1B"},
        {"ab\x1B[1;5", "ab"}, {"ab\x1BO", "ab"},    {"ab\x1B]0;title", "ab"}, {"ab\xE2\x82", "ab"},
    };
    for (const auto& [pasted, keys] : cases) {
        const std::string sent = "\x1B[200~" + pasted + "\x1B[201~x";
        const KeyInput expected = {{keys, true}, {"x"}};
        for (std::size_t cut = 0; cut <= sent.size(); ++cut) {
            KeyDecoder decoder;
            KeyInput got = decoder.Feed(sent.substr(0, cut), 0s);
            AddKeys(got, decoder.Feed(sent.substr(cut), 0s));
            EXPECT_EQ(got, expected) << testing::PrintToString(pasted) << " cut at " << cut;
        }
        KeyDecoder piecemeal;
        EXPECT_EQ(Piecemeal(piecemeal, sent), expected) << testing::PrintToString(pasted);
    }
}

TEST(KeyDecoder, EndsAPasteWhoseEndNeverComesThoughAKeyIsHeldAfterIt) {
    // Ctrl-F10 has one of the longest sequences, and a key repeats some thirty times a second.
    const std::string ctrl_f10 = "\x1B[21;5~";
    KeyDecoder decoder;
    KeyInput keys = decoder.Feed("\x1B[200~", 0s);
    for (Duration now = 33ms; now < 5s; now += 33ms) {
        AddKeys(keys, decoder.Feed(ctrl_f10, now));
    }
    ASSERT_EQ(keys.size(), 2U);
    EXPECT_TRUE(keys[0].pasted);
    EXPECT_LE(keys[0].keys.size() / 2, 2 * 30) << "a paste lapses within two seconds";
    EXPECT_FALSE(keys[1].pasted);
    EXPECT_EQ(decoder.Feed("\x1B[201~y", 5s), Typed("y")) << "its end comes too late to count";
}

TEST(KeyDecoder, TakesAPasteWholeHoweverLongItTakesOverASlowLine) {
    // 200 KB at 9600 baud, a tenth of a second at a time, with one read three seconds late.
    std::string text;
    for (int i = 0; i < 200'000; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    KeyDecoder decoder;
    KeyInput keys = decoder.Feed("\x1B[200~", 0s);
    Duration now{};
    for (std::size_t at = 0; at < text.size();) {
        const Duration lateness = at == 96'000 ? 3s : 100ms;
        now += lateness;
        const std::size_t length = 960 * lateness / 1s;
        AddKeys(keys, decoder.Feed(std::string_view(text).substr(at, length), now));
        at += length;
    }
    AddKeys(keys, decoder.Feed("\x1B[201~x", now + 100ms));
    EXPECT_EQ(keys, (KeyInput{{text, true}, {"x"}}));
}

}  // namespace
}  // namespace test
}  // namespace zuv
