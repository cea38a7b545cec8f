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

/// Reads from a terminal as the terminal front end makes them: what waits for more is given up
/// when a poll finds nothing by its deadline.
class Line {
public:
    /// `bytes` read at `now`, after a wait that found nothing until then.
    void Send(std::string_view bytes, Duration now) {
        Wait(now);
        AddKeys(keys_, decoder_.Feed(bytes, now));
    }

    /// Nothing read until `now`.
    void Wait(Duration now) {
        const std::optional<Duration> deadline = decoder_.Deadline();
        if (deadline && *deadline <= now) AddKeys(keys_, decoder_.GiveUp());
    }

    const KeyInput& Keys() const { return keys_; }

private:
    KeyDecoder decoder_;
    KeyInput keys_;
};

/// What `bytes` give when they come a byte at a time, all at once.
KeyInput Piecemeal(KeyDecoder& decoder, std::string_view bytes) {
    KeyInput keys;
    for (const char byte : bytes) {
        AddKeys(keys, decoder.Feed({&byte, 1}, 0s));
    }
    return keys;
}

TEST(KeyDecoder, GivesThePcsBytes) {
    // The last six end in rxvt's marks of Shift, Ctrl, and both.
    const std::pair<std::string, KeyType> cases[] = {
        {"\x1B[A", UpArrow},    {"\x1BOD", LeftArrow},   {"\x1B[H", HomeKey},
        {"\x1B[1~", HomeKey},   {"\x1B[6~", PgDn},       {"\x1BOP", F1},
        {"\x1B[[E", F5},        {"\x1B[21~", F10},       {"\x1B[1;2R", ShiftF3},
        {"\x1BO2Q", ShiftF2},   {"\x1B[18;2~", ShiftF7}, {"\x1B[1;5P", CtrlF1},
        {"\x1B[19;5~", CtrlF8}, {"\x1B[1;3Q", AltF2},    {"\x1B[21;3~", AltF10},
        {"\x7F", BackSpaceKey}, {"\n", CarriageReturn},  {"\x1B[7$", HomeKey},
        {"\x1B[3$", DelKey},    {"\x1B[6^", PgDn},       {"\x1B[13$", ShiftF3},
        {"\x1B[11^", CtrlF1},   {"\x1B[21@", CtrlF10},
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
    // Shift-F11 and F11 under rxvt, F11 under xterm
    for (const std::string sent :
         {"\x1B[24~", "\x1B[201~", "\x1B[?1;2c", "\x1B[<0;10;5M", "\x1BOw", "\x1B]11;rgb:0/0/0\a",
          "\x1BP>|name\x1B\\", "\0335", "\x1B[23$", "\x1B[24$", "\x1B[23~"}) {
        EXPECT_EQ(KeyDecoder().Feed(sent + "y", 0s), Typed("y")) << sent.substr(1);
    }
    KeyDecoder cut_short;
    EXPECT_EQ(cut_short.Feed("\x1B[1;", 0s), Typed(""));
    EXPECT_EQ(cut_short.GiveUp(), Typed(""));
}

TEST(KeyDecoder, TakesF11OnAsShiftWithF1OnWhereTheTerminalSendsThemSo) {
    const std::pair<std::string, std::string> cases[] = {
        {"\x1B[23~", BytesOf(ShiftF1)},
        {"\x1B[26~", BytesOf(ShiftF4)},
        {"\x1B[28~", BytesOf(ShiftF5)},
        {"\x1B[34~", BytesOf(ShiftF10)},
        {"\x1B[23$", ""},
        {"\x1B[23;2~", ""},  // Shift-F11 under rxvt and xterm
        {"\x1B[27~", ""},
        {"\x1B[21~", BytesOf(F10)},
    };
    for (const auto& [sent, key] : cases) {
        KeyDecoder shifted(KeysPastF10::ShiftedF1On);
        EXPECT_EQ(shifted.Feed(sent + "y", 0s), Typed(key + "y")) << sent.substr(1);
    }
    EXPECT_EQ(KeyDecoder().Feed("\x1B[23~\x1B[34~y", 0s), Typed("y")) << "F11 and F20 under xterm";
}

TEST(KeyDecoder, TakesNoBytesThatAreNotUtf8ForAKey) {
    // Written longer than they need be, Esc and the zero byte that begins an extended key; half
    // of a UTF-16 pair; a byte that only continues a character; a lead that no character has.
    for (const std::string sent :
         {"\xC0\x9B", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x9B", "\xF0\x80\x80\x9B", "\xED\xA0\x80",
          "\xA3", "\xF8\x88\x80\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(KeyDecoder().Feed(sent + "y", 0s), Typed("y")) << testing::PrintToString(sent);
        EXPECT_EQ(KeyDecoder().Feed("\x1B[200~" + sent + "y\x1B[201~", 0s), (KeyInput{{"y", true}}))
            << testing::PrintToString(sent);
    }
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
    // Pasted text may hold Esc, which with what follows it is no key's sequence.
    const std::string alt_x = ExtendedKey(ScanCode{0x2D});
    const std::string sent = "a\x1B[200~b\x1B\rc\x1Bx\x1B[1m\x1B[201~\x1B\r";
    const KeyInput keys = {{"a"}, {"b\x1B\rc" + alt_x, true}, {"\x1B\r"}};
    EXPECT_EQ(KeyDecoder().Feed(sent, 0s), keys);
    KeyDecoder piecemeal;
    EXPECT_EQ(Piecemeal(piecemeal, sent), keys);
    EXPECT_EQ(piecemeal.Deadline(), std::nullopt);
}

TEST(KeyDecoder, TakesAPasteWholeAtAnyPace) {
    // Lines of text with a pasted Esc in them, and the end mark split between reads. The start
    // mark comes in one read, as a key's sequence has to.
    const std::string lines = "435\x1B\r8\r\x1Bx404\r12\r";
    const std::string sent = lines + "\x1B[201~y";
    struct Pace {
        const char* name;
        std::size_t bytes_a_read;
        Duration between_reads;
        Duration after_a_line;
    };
    const Pace paces[] = {
        {"300 baud", 1, 37ms, 1s},
        {"4800 baud", 8, 17ms, 1s},
        {"stalling", 3, 1ms, 3s},
    };
    for (const Pace& pace : paces) {
        Line line;
        line.Send("\x1B[200~", 0s);
        Duration now{};
        for (std::size_t at = 0; at < sent.size(); at += pace.bytes_a_read) {
            const std::string_view read = std::string_view(sent).substr(at, pace.bytes_a_read);
            line.Send(read, now += pace.between_reads);
            if (read.ends_with('\r')) now += pace.after_a_line;
        }
        line.Wait(now + 1h);
        EXPECT_EQ(
            line.Keys(),
            (KeyInput{{"435\x1B\r8\r" + ExtendedKey(ScanCode{0x2D}) + "404\r12\r", true}, {"y"}}))
            << pace.name;
    }
}

TEST(KeyDecoder, TakesAPasteWholeHoweverLongItTakesOverASlowLine) {
    // 200 KB at 9600 baud, a tenth of a second at a time, with one read three seconds late.
    std::string text;
    for (int i = 0; i < 200'000; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    Line line;
    line.Send("\x1B[200~", 0s);
    Duration now{};
    for (std::size_t at = 0; at < text.size();) {
        const Duration lateness = at == 96'000 ? 3s : 100ms;
        now += lateness;
        const std::size_t length = 960 * lateness / 1s;
        line.Send(std::string_view(text).substr(at, length), now);
        at += length;
    }
    line.Send("\x1B[201~x", now + 100ms);
    EXPECT_EQ(line.Keys(), (KeyInput{{text, true}, {"x"}}));
}

TEST(KeyDecoder, EndsAPasteWhoseEndWasLostAtTheFirstKeyTypedAfterItAndTypesTheRest) {
    // A key that has a sequence, held down after the paste's end was lost, as Ctrl-F10, which has
    // one of the longest, and Home, cut between reads, or the Linux console's F1.
    const std::pair<std::string, std::string> cases[] = {
        {"\x1B[21;5~", BytesOf(CtrlF10)},
        {"\x1B[1~", BytesOf(HomeKey)},
        {"\x1B[[A", BytesOf(F1)},
        {"\x1BOA", BytesOf(UpArrow)},
    };
    for (const auto& [held, key] : cases) {
        std::string typed;
        Line line;
        line.Send("\x1B[200~ab", 0s);
        for (int i = 1; i <= 10; ++i) {
            line.Send(held.substr(0, 2), i * 33ms);
            line.Send(held.substr(2), i * 33ms + 1ms);
            typed += key;
        }
        line.Send("c", 1s);
        EXPECT_EQ(line.Keys(), (KeyInput{{"ab", true}, {typed + "c"}}))
            << testing::PrintToString(held);
    }
}

TEST(KeyDecoder, TakesAnEscThatNothingFollowsInAnOpenPasteAsTypedAndEndsThePaste) {
    // Esc, then K a fifth of a second later, after a paste whose end was lost.
    Line line;
    line.Send("\x1B[200~ab", 0s);
    line.Send("\x1B", 500ms);
    EXPECT_LE(line.Keys().size(), 1U) << "an Esc may begin what a paste holds";
    line.Wait(600ms);
    EXPECT_EQ(line.Keys(), (KeyInput{{"ab", true}, {"\x1B"}}));
    line.Send("k", 700ms);
    EXPECT_EQ(line.Keys(), (KeyInput{{"ab", true}, {"\x1Bk"}}));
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

TEST(KeyDecoder, DropsAnEndMarkThatComesLateAndSplitBetweenReads) {
    // After a paste still open, or one ended by a key as though its end was lost.
    for (const std::string paste : {"\x1B[200~ab", "\x1B[200~ab\x1B[D"}) {
        for (const std::string first : {"\x1B[20", "\x1B[2"}) {
            Line line;
            line.Send(paste, 0s);
            line.Send(first, 100ms);
            line.Wait(3s);
            line.Send(std::string("\x1B[201~").substr(first.size()) + "y", 3s);
            line.Wait(1h);
            KeyInput expected = {{"ab", true}};
            AddKeys(expected, paste.ends_with('D') ? BytesOf(LeftArrow) + "y" : "y");
            EXPECT_EQ(line.Keys(), expected) << testing::PrintToString(paste + first);
        }
    }
}

}  // namespace
}  // namespace test
}  // namespace zuv
