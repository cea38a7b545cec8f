/*
 * Starts a built program as a child on its own pseudo-terminal, types to it and collects the bytes
 * it sends. Output is taken from the terminal in Read, and ReadUntil repeats that until a
 * condition holds, time runs out or nothing more comes. Bytes are consumed as they are read, so
 * what one call has returned is not seen by the next.
 */
#include "tests/support/program_on_pty.h"

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "platform/host/poll.h"
#include "platform/text_page.h"

namespace zuv::test {
namespace {

using std::chrono::steady_clock;

/// A screen is drawn once nothing more comes for this long.
constexpr Duration kPause = 300ms;

}  // namespace

ProgramOnPty::ProgramOnPty(const std::string& program, const std::string& terminal, int rows,
                           int columns) {
    const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0,
                       0};
    int descriptor = -1;
    pid_ = forkpty(&descriptor, nullptr, nullptr, &size);
    if (pid_ == 0) {
        const std::string path = ZUV_BIN_DIR "/" + program;
        const std::string term = "TERM=" + terminal;
        const char* environment[] = {term.c_str(), "LANG=C.UTF-8", "SDL_AUDIODRIVER=none", nullptr};
        // The child gets these three variables and nothing else of the test's environment. If the
        // program cannot be started, _exit keeps the child from running on as a second copy of the
        // test.
        execle(path.c_str(), program.c_str(), nullptr, environment);
        _exit(EXIT_FAILURE);
    }
    // Throwing here means the destructor does not run, which matters because kill with a pid of -1
    // would signal every process it may reach.
    if (pid_ < 0) throw std::runtime_error("there is no pseudo-terminal");
    terminal_ = FileDescriptor(descriptor);
}

ProgramOnPty::~ProgramOnPty() {
    // SIGKILL cannot be caught or ignored, so the wait that follows ends even when the program
    // hangs.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::string ProgramOnPty::Await(std::string_view text, Duration limit) const {
    const auto shown = [text](const std::string& sent) {
        return sent.find(text) != std::string::npos;
    };
    // The search covers all that has come so far, so a text split between two reads is still
    // found. Output that arrived along with the text is returned too.
    std::string output = ReadUntil(shown, limit);
    if (!shown(output)) throw std::runtime_error(std::string(text) + " did not show");
    return output;
}

void ProgramOnPty::Press(std::string_view keys) const {
    // A partial write counts as a failure as well.
    if (write(terminal_.Get(), keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
        throw std::runtime_error("the keys were not taken");
    }
}

std::string ProgramOnPty::Paste(const std::vector<std::string>& lines, int baud,
                                Duration between_lines) const {
    // The marks come whole, as a terminal writes them; the text comes byte by byte.
    std::string sent;
    Press("\x1B[200~");
    auto due = steady_clock::now();
    for (const std::string& line : lines) {
        for (const char byte : line) {
            // At 9600 baud a byte takes 10,000,000 / 9600 = 1041 microseconds. The time is added
            // to the last due time, not to the present, so one late byte does not delay all the
            // rest.
            due += std::chrono::microseconds(10'000'000 / baud);
            while (steady_clock::now() < due) {
                // Reading while it waits keeps the terminal drained, so the program does not block
                // on its own output. A read returns as soon as something comes, hence the loop.
                sent += Read(std::chrono::duration_cast<Duration>(due - steady_clock::now()));
            }
            Press({&byte, 1});
        }
        due += between_lines;
    }
    Press("\x1B[201~");
    return sent;
}

std::size_t ProgramOnPty::BytesOfScreen(std::string_view keys, std::string_view text) const {
    Press(keys);
    std::string output = Await(text);
    // Silence for kPause ends the count; the text alone does not, since the rest of the screen may
    // follow it.
    for (std::string more; !(more = Read(kPause)).empty();) {
        output += more;
    }
    return output.size();
}

std::size_t ProgramOnPty::BytesIn(Duration length) const { return SentIn(length).size(); }

std::string ProgramOnPty::SentIn(Duration length) const {
    // The condition never holds, so the reading goes on for the whole length unless the program
    // hangs up.
    return ReadUntil([](const std::string&) { return false; }, length);
}

std::string ProgramOnPty::ReadUntil(const std::function<bool(const std::string&)>& enough,
                                    Duration limit) const {
    const auto end = steady_clock::now() + limit;
    std::string sent;
    for (auto now = steady_clock::now(); !enough(sent) && now < end; now = steady_clock::now()) {
        // Each read gets only the time that is left, so many small pieces cannot stretch the
        // limit.
        const std::string more = Read(std::chrono::duration_cast<Duration>(end - now));
        // Nothing before the end is a terminal that the program has hung up.
        if (more.empty()) break;
        sent += more;
    }
    return sent;
}

double ProgramOnPty::Answer(std::string_view key, std::string_view text) const {
    // Earlier output is thrown away first, or a copy of the text in it would stop the clock too
    // soon. The program must fall silent for 50 ms before the key is sent.
    while (!Read(50ms).empty()) {
    }
    const auto start = steady_clock::now();
    Press(key);
    Await(text);
    return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

std::string ProgramOnPty::Read(Duration limit) const {
    if (!Poll(terminal_.Get(), POLLIN, limit)) return {};
    std::array<char, 1 << 16> bytes;
    const ssize_t count = read(terminal_.Get(), bytes.data(), bytes.size());
    // A failed read, as after a hang-up, gives -1, which becomes an empty string just like a
    // timeout.
    return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
}

}  // namespace zuv::test
