/*
 * Feeds the filter designer 20,000 keys, drawn from loose answers and from whole designs of five
 * answers each, and gives it ways out that begin with Escape.
 */
#include "tests/support/bad_input_test.h"

#include "filter/designer.h"

namespace zuv::filter {
namespace {

using namespace test;

TEST_F(BadInputTest, TheFilterDesignerTakesAnyKeys) {
    const Visit any_answers{"", AnyOf("$\r", "$\r", "###\r", "#e##\r", "#e-##\r", "#.###\r", "\r",
                                      "$", BackSpaceKey, "P", std::string(100, '#'))};
    const Visit whole_designs{"", AnyOf("1###\r#\r9##\r#.#\r1#\r", "4##\r##\r2##\r1#\r##\r",
                                        "#e#\r$\r$\r$\r$\r", "P", " ", " ")};
    // Escape stands in a literal of its own because \x takes every hexadecimal digit that follows:
    // joined up, the 1296 would become part of the character code.
    Try({.program = RunDesigner,
         .visits = {any_answers, whole_designs},
         .ways_out = AnyOf("\x1B"
                           "1296\r",
                           "\x1B"
                           "1e-#\r",
                           "\x1B"
                           "#\r",
                           "\x1B"
                           "3#\r"),
         .keys = 20'000});
}

}  // namespace
}  // namespace zuv::filter
