/*
 * Sends the planner 8000 keys and offers it its data files for damage. Each visit pairs the keys
 * that lead to one place in the menus with phrases suited to that place, so that the typing gets
 * past the first question. Two of the three files carry a function that tells whether their bytes
 * still form a proper file.
 */
#include "tests/support/bad_input_test.h"

#include "astro/setup/planner_setup.h"
#include "astro/setup/sky_temperature_file.h"
#include "planner/database/editing.h"
#include "planner/database/member.h"
#include "planner/planner.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

using namespace test;

std::vector<Visit> Visits() {
    // Keys joins text with named keys such as F10 or HomeKey; where a phrase is text alone, a
    // plain string does.
    const Phrases table = AnyOf("\r", "\r", " ", " ", " ", "+", "-", "S", F10,
                                Keys(HomeKey, "0#1#\r\r##0#$\r"), Keys(HomeKey, "2#0#0#\r"));
    const Phrases calculator = AnyOf(LeftArrow, RightArrow, RightArrow, UpArrow, DownArrow, "\r$\r",
                                     "\r$\r", "\r\r", "+", "-", F2, Keys(F3, "$\r$\r"));
    const Phrases list = AnyOf(PgUp, PgDn, PgDn, "###\r", "4##\r", "&\r", BackSpaceKey, F4,
                               Keys(F3, "&&##&&"), "\r");
    const Phrases form = AnyOf("$\r", "$\r", "##", "\r", "&&#&\r", "N", "S", "E", "W", "Y");
    const Phrases change = AnyOf("Y$\r", "Y$\r", "Y\r", "YS", "YW", " ", " ", "E#\r", "E42#\r");
    // The code is spelled out from the planner's own constant, so the visit that changes entries
    // still gets in if the constant is altered.
    const std::string unlock = "E" + Whole(kAccessCode) + "\r";
    return {
        {kToTheBar + "CR",
         AnyOf(Keys(F2, F1), Keys(F2, F2), Keys(F2, F5), Keys(F2, F9), Keys(F3, "&&##&&"),
               Keys(F3, "&&##\r"), Keys(F4, "###\r"), Keys(F4, PgDn), Keys(F4, F3), " ")},
        {kToTheBar + "CM", table},
        {kToTheBar + "DS###\r" + kToTheBar + "CC", table},
        {Keys(kToTheBar, "CS", F10), table},
        {kToTheBar + "CN", AnyOf(F1, F2, F3, F5, F8, "\r", "\r", " ", " ", "+", F10)},
        {kToTheBar + "CZ", calculator},
        {kToTheBar + "CY", calculator},
        {kToTheBar + "DS", list},
        {kToTheBar + "DC", list},
        {kToTheBar + "DA", form},
        {kToTheBar + "D", AnyOf("A&#&\r&&&\r$\r$\r$\r$\rN$\r$\r$\rE\r\r\r", Keys("A", F3, "&&##&&"),
                                "D42#\r", "D###\r", "C###\r", "S###\r")},
        {kToTheBar + "D" + unlock + "E###\r", change},
        {kToTheBar + "DG", AnyOf(LeftArrow, "\r", "\r&&##&&", "\r&&##\r", "$\r", "##", "N", "W")},
        {kToTheBar + "G", AnyOf(UpArrow, DownArrow, "\r", "C$\r", "B$\r", "P", "$\r", "L", "O", "A",
                                "U", "T", "W", "S", Keys("D", F3))},
        {kToTheBar + "GH", form},
        {Keys(kToTheBar, "GL", UpArrow, UpArrow, UpArrow, UpArrow, "\r"),
         AnyOf(LeftArrow, RightArrow, "+", "-", "++++++++", "--------")},
    };
}

std::vector<DataFile> Files() {
    // The files must be in the working directory before their bytes are read below.
    CopyStarterFiles();
    // A file counts as proper if encoding what was decoded gives the same bytes back, which also
    // catches bytes that decoding ignores. The sky table has no such function.
    return {
        {std::string(kSetupFile), SlurpBytes(kSetupFile),
         [](const Bytes& file) { return EncodeSetup(DecodeSetup(file)) == file; }},
        {std::string(kSkyFile), SlurpBytes(kSkyFile)},
        {std::string(kDatabaseFile), SlurpBytes(kDatabaseFile),
         [](const Bytes& file) {
             const auto members = DecodeMembers(file);
             // The decoded list is tested first because it may hold nothing. More members than the
             // main base are allowed, fewer are not.
             return members && members->size() >= kMainBaseSize && EncodeMembers(*members) == file;
         }},
    };
}

TEST_F(BadInputTest, ThePlannerTakesAnyKeysAndFiles) {
    Try({.program = RunPlanner,
         .visits = Visits(),
         .ways_out = kOutOfTheMenus,
         .files = Files(),
         .keys = 8000});
}

}  // namespace
}  // namespace zuv::planner
