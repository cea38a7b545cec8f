#pragma once

// The built programs, run in the current directory as a user would run them.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/colour.h"

namespace zuv::test {

/// What a shell command writes to standard output.
std::string OutputOf(const std::string& command);

/// How long a real program is given to show what it should, which a loaded machine may need.
inline constexpr Duration kPatience = 30s;

/// Whether `condition` comes true within `limit` of real time.
bool Eventually(const std::function<bool()>& condition, Duration limit = kPatience);

/// Settings that send a program's sound to "sound.raw" in the current directory, in place of an
/// audio device, as 16-bit samples at 48 kHz.
inline constexpr const char* kSoundToFile = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw";
inline constexpr int kSoundSamplesPerSecond = 48000;

/// The samples in that file so far.
std::vector<std::int16_t> SoundSamples();

/// How long `samples` hold a tone of `hertz` from the sample `from` on. The speaker's square wave
/// is told by the length of its half waves, so that a tone is heard apart from those beside it.
Duration ToneIn(const std::vector<std::int16_t>& samples, int hertz, std::size_t from = 0);

/// A program that was started by a shell, which notes its process id and its exit status.
class RealProgram {
public:
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;

    pid_t Pid() const;
    void Signal(int signal) const;

    /// Waits for the end. The status is the shell's: 128 + n after signal n.
    std::optional<int> ExitStatus(Duration limit = kPatience) const;

    /// What it has written to standard error.
    std::string Errors() const;

    /// Figures for the benchmarks: processor time used so far, and the most memory ever resident.
    Duration ProcessorTime() const;
    long PeakResidentKilobytes() const;

protected:
    RealProgram();
    ~RealProgram();

    /// The shell command that runs `program` with settings such as "TZ=UTC LANG=C"; what it
    /// writes to standard error goes to `Errors` or, without `keep_errors`, where the shell's went.
    std::string Command(const std::string& program, const std::string& environment,
                        bool keep_errors = true) const;

    /// The part of it that notes the process id and becomes the program.
    std::string Start(const std::string& program, const std::string& environment,
                      bool keep_errors) const;
    void Kill() const;

    std::string notes_;  ///< a directory for the shell's notes
};

/// Where a terminal program's standard error goes: to `Errors`, or to the pane it runs in.
enum class ErrorsGo { Aside, ToThePane };

/// How a terminal program is started: by a script; as a job that an interactive shell runs in the
/// foreground, which the shell takes the terminal back from when it stops; with & at such a shell,
/// whose prompt keeps the terminal until `fg` brings the job to the foreground; or with & by a
/// subshell that ends at once, which leaves it in the background with no shell to bring it back,
/// with stops that it may ignore. The orphan reads the terminal, as `</dev/tty` has it.
enum class Job {
    InTheForeground,
    AtTheShell,
    InTheBackground,
    InTheBackgroundIgnoringStops,
    Orphaned,
    OrphanedIgnoringStops,
};

/// The interactive shells that run jobs; the orphans need bash.
inline constexpr const char* kShells[] = {"bash", "zsh", "dash", "mksh", "fish"};

/// In an 80 by 25 tmux pane of its own, with no display and no audio device.
class TerminalProgram : public RealProgram {
public:
    explicit TerminalProgram(const std::string& program, const std::string& environment = "",
                             ErrorsGo errors = ErrorsGo::Aside, Job job = Job::InTheForeground,
                             const std::string& shell = "bash");
    ~TerminalProgram();

    /// Keys by tmux's names, with blanks between them: "Down Enter S-F7 Escape C-c".
    void Press(const std::string& keys) const;
    void Type(const std::string& text) const;

    /// Sends `bytes` at once, as the pane's terminal sends a paste, between the marks of a paste
    /// when `marked` and the program asked for them.
    void Paste(const std::string& bytes, bool marked = true) const;

    std::string Screen() const;
    ::testing::AssertionResult Shows(const std::string& text, Duration limit = kPatience) const;

    /// Runs any tmux command on the pane's server and returns its output.
    std::string Tmux(const std::string& arguments) const;

    /// After the end: whether the terminal's settings and modes are those from before the start.
    bool TerminalIsRestored() const;

    /// Whether the program is stopped, as by a signal that stops its job.
    bool IsStopped() const;

    /// Whether the shell's prompt ends what the pane shows. A shell that writes in a program's
    /// modes may not begin it on a line of its own.
    bool AtPrompt() const;

    /// Stops the program's job from outside, as a job monitor or a debugger does, and tells
    /// whether the shell then shows it stopped, at its prompt. The shell takes the terminal back,
    /// in its own modes and on the program's screen.
    bool StopJob() const;

    /// Types a command at the shell that runs the program as a job. A shell without a line editor
    /// reads in whatever modes a stopped program left, where Enter may end no line.
    void AtTheShell(const std::string& command) const;

    /// All that the pane is sent from now on, as the terminal gets it.
    void Record() const;
    std::string Recorded() const;

private:
    std::string shell_;
};

/// In its window, on a virtual X display of its own.
class WindowProgram : public RealProgram {
public:
    explicit WindowProgram(const std::string& program, const std::string& environment = "");
    ~WindowProgram();

    /// Keys by xdotool's names, with blanks between them: "Down Return shift+F7 alt+F10".
    void Press(const std::string& keys) const;
    void Type(const std::string& text) const;

    /// The window's picture, read back as the 640 by 350 palette indices that it stands for.
    std::vector<Colour> Picture() const;

    /// The text that the picture shows in the font of the text page, a line to a row.
    std::string Screen() const;
    ::testing::AssertionResult Shows(const std::string& text, Duration limit = kPatience) const;

    /// Runs a shell command with DISPLAY set to the window's and returns its output.
    std::string OnDisplay(const std::string& command) const;

    const std::string& DisplayName() const { return display_; }

    /// Ends the X server under the program's feet.
    void EndDisplay() const;

private:
    pid_t server_ = 0;
    pid_t shell_ = 0;
    std::string display_;
};

}  // namespace zuv::test
