#pragma once

// The texts in data/: lines of words, where # starts a comment. Whatever is wrong with one is
// thrown as a std::runtime_error that names the file and the line.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "real/real.h"

namespace zuv::tools {

/// What has not been taken yet of one line.
class Line {
public:
    Line(std::string origin, std::string_view text);

    [[noreturn]] void Fail(const std::string& complaint) const;

    /// Takes `mark` from the front, if it stands there.
    bool Take(char mark);

    /// Takes the text before `mark`, and the mark.
    std::string TakeUpTo(char mark);
    std::string TakeWord();
    std::string TakeRest();
    Real TakeNumber(Real least, Real most);

    void ExpectEnd() const;

private:
    std::string origin_;
    std::string rest_;
};

/// The lines that hold more than a comment, in code page 437.
std::vector<Line> ReadLines(const std::filesystem::path& path);

/// A text of "name = value" lines, each of which is to be taken once.
class Settings {
public:
    explicit Settings(const std::filesystem::path& path);

    Real TakeNumber(const std::string& name, Real least, Real most);
    int TakeWhole(const std::string& name, int least, int most);

    template <class Value>
    Value TakeChoice(const std::string& name,
                     std::initializer_list<std::pair<std::string_view, Value>> choices) {
        Line line = Take(name);
        const std::string word = line.TakeRest();
        for (const auto& [spelling, value] : choices) {
            if (word == spelling) return value;
        }
        line.Fail('"' + word + "\" is no choice for " + name);
    }

    Line Take(const std::string& name);

    /// Fails on a setting that nobody has asked for.
    void ExpectEnd() const;

private:
    std::string path_;
    std::map<std::string, Line> lines_;
};

}  // namespace zuv::tools
