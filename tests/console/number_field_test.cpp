/*
 * Types into a numeric field and checks the value returned, the text left on the screen and the
 * sounds of refusal. Enter in an untouched field gives the default, 30, while Esc gives back the
 * old value, 7.
 */
#include "console/number_field.h"

#include "console/write.h"
#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

struct NumberEntry : MachineTest {
    /// The value is 7 and the default 30.
    void Open(const NumberField& field) {
        ClrScr();
        result.reset();
        // The field is captured by copy because the entry goes on after Open has returned, as
        // later key presses feed it.
        Start([this, field] { result = NumberCheck(field, 7, 30); });
    }

    static constexpr NumberField kMinutes{18, 1, 4, 4, 0, "xxxx", 1440};
    static constexpr NumberField kDegrees{18, 1, 4, 1, 1, "xx.x", 99.9, kAboveZero, Refusal::Beep};
    std::optional<Real> result;
};

// A full field ends without Enter, as "0005" and "1440" do, and the limit itself is accepted. Esc
// leaves the half-typed "12xx" showing.
TEST_F(NumberEntry, ShowsWhatItAccepts) {
    const std::tuple<NumberField, const char*, Real, const char*> cases[] = {
        {kMinutes, "\r", 30, "  30"},   {kMinutes, "5\r", 5, "5   "},
        {kMinutes, "0005", 5, "   5"},  {kMinutes, "1440", 1440, "1440"},
        {kMinutes, "-5\r", -5, "5   "}, {kMinutes, "12\x1B", 7, "12xx"},
        {kDegrees, "5\r", 5, " 5.0"},   {kDegrees, "99.9", Stored(99.9), "99.9"},
    };
    for (const auto& [field, keys, value, shown] : cases) {
        Open(field);
        Press(keys);
        EXPECT_EQ(result, value) << keys;
        EXPECT_TRUE(Shows(18, 1, shown)) << keys;
    }
    EXPECT_EQ(front.bells, 0);
}

TEST_F(NumberEntry, AsksAgainAfterARefusal) {
    Open(kMinutes);
    // None of these is accepted: 1441 is over the limit, and a field whose only digit was rubbed
    // out no longer takes the default on Enter.
    Press("1441", "1\b\r", "1", F1, "\r");
    EXPECT_EQ(front.bells, 3);
    EXPECT_TRUE(Shows(18, 1, "  30"));
    Press(EscapeKey);
    EXPECT_EQ(result, 7);

    Open(kDegrees);
    Press("0\r");
    EXPECT_EQ(front.tones, (std::vector<HeardTone>{{800, 50ms}}));
    EXPECT_EQ(result, std::nullopt);
}

TEST_F(NumberEntry, KeepsItsEchoInsideTheField) {
    ClrScr();
    Write(17, 1, "|");
    Start([this] { result = NumberCheck(kMinutes, 7, 30); });
    // The backspace comes before any digit and must not step left onto the bar at column 17.
    Press("\b1", EscapeKey);
    EXPECT_TRUE(Shows(17, 1, "|1xxx"));
    EXPECT_EQ(result, 7);
}

}  // namespace
}  // namespace zuv::test
