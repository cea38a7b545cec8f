#pragma once

// A built program on a bare pseudo-terminal, of 80 by 25 unless said, read byte for byte, with no
// terminal program in between: what it sends is what a slow link would carry.

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/file_descriptor.h"
#include "platform/text_page.h"
#include "tests/support/real_program.h"

namespace zuv::test {

class ProgramOnPty {
public:
    /// Runs `program` among the current directory's files, with TERM set to `terminal`, on a
    /// terminal of `rows` by `columns`.
    explicit ProgramOnPty(const std::string& program,
                          const std::string& terminal = "xterm-256color", int rows = kRows,
                          int columns = kColumns);
    ProgramOnPty(const ProgramOnPty&) = delete;
    ProgramOnPty& operator=(const ProgramOnPty&) = delete;
    ~ProgramOnPty();

    /// Reads until `text` has been sent and returns all that was; throws when it has not come
    /// within `limit`, however long the program keeps still on the way, as a warning does.
    std::string Await(std::string_view text, Duration limit = kPatience) const;

    /// Sends the bytes that a terminal sends for keys, such as "\r" or "\x1BOR".
    void Press(std::string_view keys) const;

    /// Sends `lines` between the marks of a paste, as a line of `baud` carries them, ten bits to a
    /// byte, with a pause of `between_lines` between them; returns what the program sent meanwhile.
    std::string Paste(const std::vector<std::string>& lines, int baud,
                      Duration between_lines = {}) const;

    /// How many bytes the program sends after `keys` until `text` is among them and it pauses:
    /// the cost of drawing that screen over the one before.
    std::size_t BytesOfScreen(std::string_view keys, std::string_view text) const;

    /// How many bytes it sends in `length`.
    std::size_t BytesIn(Duration length) const;

    /// What it sends in `length`.
    std::string SentIn(Duration length) const;

    /// Milliseconds from sending `key` until `text` has been sent.
    double Answer(std::string_view key, std::string_view text) const;

    /// What one read takes within `limit`; empty when nothing came.
    std::string Read(Duration limit) const;

private:
    /// What it sends until `enough` holds of that, `limit` has passed or it hangs up.
    std::string ReadUntil(const std::function<bool(const std::string&)>& enough,
                          Duration limit) const;

    pid_t pid_;
    FileDescriptor terminal_;
};

}  // namespace zuv::test
