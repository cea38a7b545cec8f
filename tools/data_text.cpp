/*
 * Turns a text file into trimmed lines in code page 437 and hands out their parts from the front.
 * Each successful take shortens what is left of a line, so calls must follow the order of the
 * fields, and an end check catches what stays behind. Settings builds on this: it files each
 * line's value under its name and removes it once it is asked for. Complaints about a line go
 * through Line::Fail, which puts the line's origin in front.
 */
#include "tools/data_text.h"

#include <fstream>
#include <stdexcept>

#include "platform/code_page.h"
#include "real/text.h"

namespace zuv::tools {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Without this exit, substr would throw std::out_of_range for a text of blanks alone.
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

Line::Line(std::string origin, std::string_view text)
    : origin_(std::move(origin)), rest_(Trimmed(text)) {}

void Line::Fail(const std::string& complaint) const {
    throw std::runtime_error(origin_ + ": " + ToUtf8(complaint));
}

bool Line::Take(char mark) {
    if (!rest_.starts_with(mark)) return false;
    rest_ = Trimmed(rest_.substr(1));
    return true;
}

std::string Line::TakeUpTo(char mark) {
    const std::size_t end = rest_.find(mark);
    if (end == std::string::npos) Fail(std::string("there is no ") + mark);
    // The new rest is cut before the old text moves out, so end still fits whole: "beam width =
    // 0.5" gives "beam width" and leaves "0.5".
    const std::string whole = std::exchange(rest_, Trimmed(rest_.substr(end + 1)));
    return Trimmed(whole.substr(0, end));
}

std::string Line::TakeWord() {
    const std::string whole = TakeRest();
    // TakeRest has refused an empty line and rest_ is kept trimmed, so the word has at least one
    // character.
    std::string word = whole.substr(0, whole.find_first_of(kBlanks));
    rest_ = Trimmed(whole.substr(word.size()));
    return word;
}

std::string Line::TakeRest() {
    if (rest_.empty()) Fail("the line ends too soon");
    return std::exchange(rest_, "");
}

Real Line::TakeNumber(Real least, Real most) {
    const std::string word = TakeWord();
    const std::optional<Real> number = ParseReal(word);
    if (!number || *number < least || *number > most) {
        Fail('"' + word + "\" is not a number from " + Fixed(least, 0, 1) + " to " +
             Fixed(most, 0, 1));
    }
    return *number;
}

void Line::ExpectEnd() const {
    if (!rest_.empty()) Fail('"' + rest_ + "\" is left over");
}

std::vector<Line> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::vector<Line> lines;
    std::string text;
    // Skipped lines are counted too, so the number is the line's true place in the file.
    for (int number = 1; std::getline(file, text); ++number) {
        text = Trimmed(text.substr(0, text.find('#')));
        if (!text.empty()) lines.emplace_back(path.string() + ':' + Whole(number), FromUtf8(text));
    }
    return lines;
}

Settings::Settings(const std::filesystem::path& path) : path_(path.string()) {
    for (Line& line : ReadLines(path)) {
        const std::string name = line.TakeUpTo('=');
        // The line holds just the value by now. A repeated name leaves the first entry as it was.
        if (!lines_.emplace(name, line).second) line.Fail(name + " is set twice");
    }
}

Real Settings::TakeNumber(const std::string& name, Real least, Real most) {
    Line line = Take(name);
    const Real number = line.TakeNumber(least, most);
    line.ExpectEnd();
    return number;
}

int Settings::TakeWhole(const std::string& name, int least, int most) {
    Line line = Take(name);
    const Real number = line.TakeNumber(least, most);
    line.ExpectEnd();
    if (Frac(number) != 0) line.Fail(name + " must be a whole number");
    return Trunc(number);
}

Line Settings::Take(const std::string& name) {
    // Removing the entry makes a second request for the name fail, and leaves ExpectEnd just what
    // nobody took.
    const auto entry = lines_.extract(name);
    if (!entry) throw std::runtime_error(path_ + ": " + name + " is not set");
    return entry.mapped();
}

void Settings::ExpectEnd() const {
    if (lines_.empty()) return;
    const auto& [name, line] = *lines_.begin();
    line.Fail(name + " is no setting");
}

}  // namespace zuv::tools
