/*
 * Runs a program on the scripted front end and reads the text memory back to compare it with
 * expected UTF-8. Start loads the program and settles it; the checks then look at whatever the
 * cells hold at that moment. Row, Screen and the checks for text get their characters through
 * Text, which converts the cell codes to UTF-8. A failed check carries the whole screen in its
 * message.
 */
#include "tests/support/machine_test.h"

#include <iomanip>

#include "console/window.h"
#include "console/write.h"

namespace zuv {

// Thirteen significant digits, not decimals: a third prints as 0.3333333333333.
void PrintTo(Real value, std::ostream* out) { *out << std::setprecision(13) << value.Value(); }

namespace test {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

void PrintTo(const HeardTone& tone, std::ostream* out) {
    *out << tone.hertz << " Hz for " << tone.length.count() << " us";
}

MachineTest::MachineTest() { DefineMainScreen(); }

void MachineTest::Start(std::function<void()> program) {
    front.Load(std::move(program));
    Settle();
}

void MachineTest::Settle() {
    // An expectation, not an assertion, so the test goes on after the failure is recorded.
    EXPECT_TRUE(front.Settle()) << "the program never came back to the keyboard:\n" << Screen();
}

std::string MachineTest::Text(int x, int y, int count) {
    std::string codes;
    for (int i = 0; i < count; ++i) {
        codes += TextMemory().at(CellIndex(x, y) + i).ch;
    }
    return ToUtf8(codes);
}

std::string MachineTest::Row(int y) {
    const std::string row = Text(1, y, kColumns);
    // In a blank row the search gives npos, and adding 1 wraps it to 0, so the result is an empty
    // string.
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

std::string MachineTest::Screen() {
    std::string screen;
    for (int y = 1; y <= kRows; ++y) {
        screen += Row(y) + '\n';
    }
    return screen;
}

// Each row is searched by itself, so a text that runs over two rows is not found. Trailing blanks
// are kept here and can match.
AssertionResult MachineTest::Shows(std::string_view text) {
    for (int y = 1; y <= kRows; ++y) {
        if (Text(1, y, kColumns).find(text) != std::string::npos) return AssertionSuccess();
    }
    return AssertionFailure() << "not on the screen:\n" << Screen();
}

AssertionResult MachineTest::Shows(int x, int y, std::string_view text) {
    // The length is counted in cells, not in UTF-8 bytes: "╔══" has nine bytes but takes three
    // cells.
    const std::string found = Text(x, y, Length(FromUtf8(text)));
    if (found == text) return AssertionSuccess();
    return AssertionFailure() << "found \"" << found << "\" on the screen:\n" << Screen();
}

AssertionResult MachineTest::Shows(int x, int y, std::string_view text, Colour fg, Colour bg) {
    for (int i = 0; i < Length(FromUtf8(text)); ++i) {
        const Attribute found = ColoursAt(x + i, y);
        if (found != Attribute(fg, bg)) {
            // The unary plus makes an int of the bits, so that they print as a number even if
            // their type is a character type.
            return AssertionFailure() << "column " << x + i << " has attribute " << +found.bits
                                      << ", not " << +Attribute(fg, bg).bits << ":\n"
                                      << Screen();
        }
    }
    return Shows(x, y, text);
}

}  // namespace test
}  // namespace zuv
