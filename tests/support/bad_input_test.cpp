/*
 * Drives a program with random keys over sound and damaged files and checks that it neither hangs,
 * shows a number that is none, nor spoils a file. `Try` makes one run for each seed until enough
 * keys are read. A run resets the machine, lays out the files, loads the program, makes random
 * visits and then quits or is interrupted, and the files are checked last. `damaged_` links the
 * steps: only a damaged file excuses an end with a message, and its contents are not checked.
 */
#include "tests/support/bad_input_test.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrinter = "LPT1";
constexpr int kMostVisits = 12;
constexpr int kMostPhrases = 60;
constexpr int kMostTriesToQuit = 2000;

/// A loop that never waits stops the virtual clock. The longest honest work, a whole year's table
/// by the minute, has to fit.
constexpr std::chrono::seconds kRealTimeLimit = 5min;

/// SIGALRM ends the process unless this is destroyed in time.
struct Watchdog {
    // A process has only one alarm, so a second watchdog within the life of the first would
    // replace its alarm and then cancel it.
    Watchdog() { alarm(kRealTimeLimit.count()); }
    ~Watchdog() { alarm(0); }
};

long Setting(const char* name, long otherwise) {
    const char* const text = std::getenv(name);
    return text != nullptr ? std::stol(text) : otherwise;
}

/// An extended key is two bytes, of which only the first is zero.
long Keystrokes(const auto& bytes) {
    return std::ssize(bytes) - std::ranges::count(bytes, kExtendedKey);
}

bool HasNonNumber(std::string_view text) {
    const auto is_letter = [&](std::size_t at) {
        return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) != 0;
    };
    for (const std::string_view word : {"nan", "inf"}) {
        for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
            // At the start of the text `at - 1` wraps round to a huge index, which `is_letter`
            // takes for no letter. The inf in info does not count, since a letter follows it.
            if (!is_letter(at - 1) && !is_letter(at + word.size())) return true;
        }
    }
    return false;
}

std::string Characters(const Cells& cells) {
    std::string characters(cells.size(), ' ');
    std::ranges::transform(cells, characters.begin(), &ScreenChars::ch);
    return characters;
}

std::string Drain(const FileDescriptor& fifo) {
    std::string text;
    char buffer[4096];
    // Ends at once if there is no printer, if the pipe is empty or if no writer has it open.
    for (ssize_t count = 0; fifo && (count = read(fifo.Get(), buffer, sizeof buffer)) > 0;) {
        text.append(buffer, count);
    }
    return text;
}

}  // namespace

void BadInputTest::Try(const Subject& subject) {
    const long keys = Setting("ZUV_RANDOM_KEYS", subject.keys);
    long starts = 0;
    long refusals = 0;
    for (long seed = Setting("ZUV_RANDOM_SEED", 1); keys_read_ < keys && !HasFailure(); ++seed) {
        // Beforehand, since a crash or a hang leaves no time for it.
        std::cout << "ZUV_RANDOM_SEED=" << seed << '\n' << std::flush;
        // Each run draws from a generator of its own, so a printed seed can be given again to
        // start from that run.
        random = RandomInput(seed);
        RunOnce(subject);
        ++starts;
        refusals += front.failure ? 1 : 0;
    }
    std::cout << keys_read_ << " keys, " << starts << " starts, " << files_damaged_
              << " damaged files, " << refusals << " ends with a message, " << Uptime() / 1s
              << " s on the virtual clock\n";
}

void BadInputTest::RunOnce(const Subject& subject) {
    SwitchOn();
    LayOutFiles(subject);
    // Has to follow `LayOutFiles`, which would remove the pipe with all else in the directory.
    ConnectPrinter();
    Prepare();
    front.Load(subject.program);
    Type(" ");
    for (int visits = 1 + random.Below(kMostVisits); visits > 0 && GoesOn(); --visits) {
        MakeVisit(subject.visits[random.Below(static_cast<int>(subject.visits.size()))]);
        // Files are damaged in mid-run only if some were at the start, so a run that began with a
        // sound disk keeps it and has no excuse for a message.
        if (!damaged_.empty() && random.OneIn(10)) {
            Damage(subject.files[random.Below(static_cast<int>(subject.files.size()))]);
        }
    }
    if (random.OneIn(3)) Quit(subject);
    front.Interrupt();
    // `Type` counted these as read, but they are still in the queue.
    keys_read_ -= Keystrokes(machine.keys);

    if (front.failure) {
        EXPECT_FALSE(damaged_.empty()) << *front.failure;
        EXPECT_TRUE(Shows(*front.failure));
    }
    CheckFiles(subject);
    CheckEnded();
}

void BadInputTest::SwitchOn() {
    // The machine is built anew in place while `front` lives on, so what `front` has gathered is
    // cleared by hand.
    std::destroy_at(&machine);
    std::construct_at(&machine, front);
    front.tones.clear();
    front.adapter = random.OneIn(4) ? random.Pick({Adapter::ColourText, Adapter::MonochromeText})
                                    : Adapter::Vga;
    // One run in ten starts thirty seconds before a new year, so that day, month and year can all
    // turn under the program. The other dates stop at the 28th, which every month has.
    SetClock(random.OneIn(10) ? DateTime{random.Pick({1980, 1999, 2099}), 12, 31, 23, 59, 30}
                              : DateTime{1980 + random.Below(120), 1 + random.Below(12),
                                         1 + random.Below(28), random.Below(24), random.Below(60)});
}

void BadInputTest::LayOutFiles(const Subject& subject) {
    // Empties the working directory, so the test needs one of its own.
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        fs::remove(entry);
    }
    damaged_.clear();
    const bool bad_disk = random.OneIn(2);
    for (const DataFile& file : subject.files) {
        Spill(file.name, file.sound);
        // A read-only file does not go into `damaged_`: its contents are still checked, and it
        // does not excuse a message.
        if (random.OneIn(20)) fs::permissions(file.name, fs::perms::owner_read);
        if (bad_disk && !random.OneIn(3)) Damage(file);
    }
}

void BadInputTest::Damage(const DataFile& file) {
    // Removed first, because the file may be read-only. One time in thirty it stays missing;
    // otherwise the damage is done to the sound bytes, so it does not build up from one call to
    // the next.
    fs::remove(file.name);
    if (!random.OneIn(30)) Spill(file.name, random.Damaged(file.sound));
    damaged_.insert(file.name);
    ++files_damaged_;
}

/// A FIFO that is emptied only between keys, so a very long job meets a printer that is stuck.
void BadInputTest::ConnectPrinter() {
    if (random.OneIn(5)) return;
    ASSERT_EQ(mkfifo(kPrinter, S_IRUSR | S_IWUSR), 0);
    // Without O_NONBLOCK this would wait for a writer, and the program that could be one is not
    // loaded yet.
    printer_ = FileDescriptor(open(kPrinter, O_RDONLY | O_NONBLOCK));
}

void BadInputTest::MakeVisit(const Visit& visit) {
    Type(random.Say({visit.way}));
    if (visit.wait > 0s) Proceed(visit.wait);
    // Drawn once for the visit, so some visits are half stray keys and others nearly all sensible
    // phrases.
    const int stray_one_in = random.Pick({2, 5, 30});
    for (int phrases = random.Below(kMostPhrases); phrases > 0 && GoesOn(); --phrases) {
        Type(random.OneIn(stray_one_in) ? random.AnyKey() : random.Say(visit.phrases));
        if (random.OneIn(2)) Proceed();
    }
    Proceed();
}

void BadInputTest::Quit(const Subject& subject) {
    for (int tries = 0; GoesOn(); ++tries) {
        ASSERT_LT(tries, kMostTriesToQuit) << "there is no way out of\n" << Screen();
        Type(random.Say(subject.ways_out));
        Proceed();
    }
}

void BadInputTest::Type(const std::string& keys) {
    if (!Allows(keys)) return;
    TypeAhead(keys);
    keys_read_ += Keystrokes(keys);
}

/// Lets the program read what was typed, or else stops it in the middle of whatever it does.
void BadInputTest::Proceed(Duration wait) {
    const Watchdog watchdog;
    if (!random.OneIn(8)) Settle();
    // Adds a power of two, from 1 to 512 ms, or one time in twenty up to 2^14 ms, about 16 s.
    if (random.OneIn(3)) wait += 1ms * (1 << random.Below(random.OneIn(20) ? 15 : 10));
    if (wait > 0s) Pass(wait);
    EXPECT_FALSE(HasNonNumber(Characters(TextMemory()))) << Screen();
    const std::string printout = Drain(printer_);
    EXPECT_FALSE(HasNonNumber(printout)) << printout;
    CheckRunning();
}

void BadInputTest::CheckFiles(const Subject& subject) {
    for (const DataFile& file : subject.files) {
        if (damaged_.contains(file.name)) continue;
        const Bytes bytes = SlurpBytes(file.name);
        // The program may have been stopped in the middle of a save, and even then the file has to
        // be the old one or one that `MayBecome` accepts.
        EXPECT_TRUE(bytes == file.sound || file.MayBecome(bytes)) << file.name;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        EXPECT_NE(entry.path().extension(), ".tmp");
    }
}

}  // namespace zuv::test
