#pragma once

#include <functional>
#include <set>

#include "tests/support/machine_test.h"
#include "tests/support/random_input.h"

namespace zuv::test {

/// A screen, the way to it from wherever the program is, and the keys that do something there.
struct Visit {
    std::string way;
    Phrases phrases;
    Duration wait{};  ///< before the first of the phrases
};

struct DataFile {
    std::string name;
    Bytes sound;  ///< what it holds before any damage
    std::function<bool(const Bytes&)> MayBecome = [](const Bytes&) { return false; };
};

struct Subject {
    void (*program)();
    std::vector<Visit> visits;
    Phrases ways_out;  ///< typed in any order, these lead out of every screen and the program
    std::vector<DataFile> files;
    int keys;  ///< as many as it reads in a few seconds under the sanitizers
};

/// Starts a whole program again and again, on sound and damaged files, and types at random. It must
/// keep reading its keys, show and print only numbers, leave its files sound, and end only when it
/// is told to or with a message about a damaged file.
///
/// ZUV_RANDOM_KEYS in the environment sets the number of keys. Each start prints its own seed, and
/// ZUV_RANDOM_SEED makes that start the first.
class BadInputTest : public MachineTest {
protected:
    void Try(const Subject& subject);

    /// For what else a program has around it: before each start, after each batch of keys, and
    /// when it has ended.
    virtual void Prepare() {}
    virtual void CheckRunning() {}
    virtual void CheckEnded() {}

    /// Whether these keys may be typed.
    virtual bool Allows(std::string_view /*keys*/) { return true; }

    RandomInput random{0};

private:
    void RunOnce(const Subject& subject);
    void SwitchOn();
    void LayOutFiles(const Subject& subject);
    void Damage(const DataFile& file);
    void ConnectPrinter();
    void MakeVisit(const Visit& visit);
    void Quit(const Subject& subject);
    void Type(const std::string& keys);
    void Proceed(Duration wait = {});
    void CheckFiles(const Subject& subject);
    bool GoesOn() const { return !front.Ended() && !HasFailure(); }

    FileDescriptor printer_;         ///< its reading end
    std::set<std::string> damaged_;  ///< since the last start
    long keys_read_ = 0;
    long files_damaged_ = 0;
};

/// To the menu bar from almost anywhere; the point takes back an Esc too many.
inline const std::string kToTheBar = "\x1B\x1B\x1B\x1B.";

/// Some fields insist on a date, a letter or a locator, and take no Esc.
inline const Phrases kOutOfTheMenus =
    AnyOf(EscapeKey, EscapeKey, "\x1BY", "\r", "1\r", "31", "12", "N", "E", "\rJO22\r");

}  // namespace zuv::test
