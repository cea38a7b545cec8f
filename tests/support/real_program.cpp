#include "tests/support/real_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "platform/bitmap_fonts.h"
#include "platform/code_page.h"
#include "platform/host/picture.h"
#include "tests/support/scratch_directory.h"

namespace zuv::test {
namespace {

/// The virtual display is twice the page, and the window fills it.
constexpr int kScale = 2;

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char character : text) {
        quoted += character == '\'' ? std::string("'\\''") : std::string{character};
    }
    return quoted + "'";
}

/// The first line of a file, once that line is complete.
std::optional<std::string> AwaitLine(const std::string& path, Duration limit = 30s) {
    std::string text;
    if (!Eventually([&] { return (text = Slurp(path)).ends_with('\n'); }, limit)) return {};
    return text.substr(0, text.find('\n'));
}

pid_t Spawn(const std::string& command) {
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    return child;
}

template <class Program>
::testing::AssertionResult AwaitText(const Program& program, const std::string& text,
                                     Duration limit) {
    std::string screen;
    if (Eventually([&] { return (screen = program.Screen()).find(text) != std::string::npos; },
                   limit)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "not on the screen:\n" << screen << program.Errors();
}

/// The command that starts `shell` at its prompt of "$ ", with no history and no settings of the
/// user's; dash and mksh take their settings from the file that ENV names.
std::string InteractiveShell(const std::string& shell, const std::string& settings) {
    if (shell == "bash") return "exec env HISTFILE= PS1='$ ' bash --norc --noprofile -i";
    if (shell == "zsh") return "exec env PS1='$ ' zsh -f -i";
    if (shell == "fish") {
        return "exec fish --no-config --private --init-command "
               "\"function fish_prompt; echo -n '$ '; end; set -g fish_greeting\"";
    }
    Spill(settings, "PS1='$ '\nunset HISTFILE\n");
    return "exec env ENV=" + settings + " " + shell + " -i";
}

using Glyph = BitmapFont<kCellHeight>::value_type;

/// The character that one cell of a picture shows, whichever of its colours is the ink.
char ReadCell(const std::vector<Colour>& picture, int column, int row) {
    static const std::map<Glyph, char> codes = [] {
        std::map<Glyph, char> by_glyph;
        for (int code = ' '; code < ' ' + 256; ++code) {
            by_glyph.emplace(kTextFont[code % 256], static_cast<char>(code));
        }
        return by_glyph;
    }();
    const Colour* corner = &picture[row * kCellHeight * kPageWidth + column * kCellWidth];
    Glyph unlike_corner{};
    Glyph like_corner{};
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            (corner[y * kPageWidth + x] == *corner ? like_corner : unlike_corner)[y] |= 0x80 >> x;
        }
    }
    for (const Glyph& glyph : {unlike_corner, like_corner}) {
        if (codes.contains(glyph)) return codes.at(glyph);
    }
    return '?';
}

}  // namespace

std::string OutputOf(const std::string& command) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    for (int byte = 0; pipe && (byte = std::fgetc(pipe.get())) != EOF;) {
        output += static_cast<char>(byte);
    }
    return output;
}

bool Eventually(const std::function<bool()>& condition, Duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::vector<std::int16_t> SoundSamples() {
    const std::string bytes = Slurp("sound.raw");
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    // Before the first tone the file is empty, and there is nothing to copy from.
    if (!samples.empty()) {
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    }
    return samples;
}

Duration ToneIn(const std::vector<std::int16_t>& samples, int hertz, std::size_t from) {
    const int half_wave = kSoundSamplesPerSecond / 2 / hertz;
    const auto sign = [&](std::size_t at) { return (samples[at] > 0) - (samples[at] < 0); };
    long held = 0;
    for (std::size_t start = from; start < samples.size();) {
        std::size_t end = start;
        while (end < samples.size() && sign(end) == sign(start)) {
            ++end;
        }
        const auto length = static_cast<long>(end - start);
        if (sign(start) != 0 && std::abs(length - half_wave) <= 1) held += length;
        start = end;
    }
    return Duration{1s} * held / kSoundSamplesPerSecond;
}

RealProgram::RealProgram() : notes_(MakeTemporaryDirectory()) {}

RealProgram::~RealProgram() {
    std::error_code ignored;
    std::filesystem::remove_all(notes_, ignored);
}

pid_t RealProgram::Pid() const { return std::stoi(AwaitLine(notes_ + "/pid").value()); }

void RealProgram::Signal(int signal) const { kill(Pid(), signal); }

std::optional<int> RealProgram::ExitStatus(Duration limit) const {
    const std::optional<std::string> line = AwaitLine(notes_ + "/status", limit);
    return line ? std::optional(std::stoi(*line)) : std::nullopt;
}

std::string RealProgram::Errors() const { return Slurp(notes_ + "/errors"); }

Duration RealProgram::ProcessorTime() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(Pid(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program has ended");
    }
    return used.tv_sec * 1s + used.tv_nsec / 1000 * 1us;
}

long RealProgram::PeakResidentKilobytes() const {
    constexpr std::string_view kField = "VmHWM:";
    const std::string status = Slurp("/proc/" + std::to_string(Pid()) + "/status");
    return std::stol(status.substr(status.find(kField) + kField.size()));
}

std::string RealProgram::Start(const std::string& program, const std::string& environment,
                               bool keep_errors) const {
    return "echo $$ >" + notes_ + "/pid; exec env SDL_AUDIODRIVER=none " + environment + " " +
           Quoted(ZUV_BIN_DIR "/" + program) + (keep_errors ? " 2>" + notes_ + "/errors" : "");
}

std::string RealProgram::Command(const std::string& program, const std::string& environment,
                                 bool keep_errors) const {
    return "ulimit -c 0; trap : INT TERM; sh -c " +
           Quoted(Start(program, environment, keep_errors)) + "; status=$?; stty -g >" + notes_ +
           "/after 2>&1; echo $status >" + notes_ + "/status";
}

void RealProgram::Kill() const {
    if (ExitStatus(Duration::zero()) || !AwaitLine(notes_ + "/pid")) return;
    Signal(SIGKILL);
    ExitStatus(2s);
}

TerminalProgram::TerminalProgram(const std::string& program, const std::string& environment,
                                 ErrorsGo errors, Job job, const std::string& shell)
    : shell_(shell) {
    const std::string before = "stty -g >" + notes_ + "/before; ";
    const std::string command = Command(program, environment, errors == ErrorsGo::Aside);
    // A shell that edits its lines has the terminal in modes of its own while it waits at the
    // prompt, and keeps no history here.
    Spill(notes_ + "/script",
          "unset DISPLAY WAYLAND_DISPLAY; " + (job == Job::InTheForeground
                                                   ? before + command + "; exec sleep 600"
                                                   : InteractiveShell(shell, notes_ + "/shrc")));
    Spill(notes_ + "/tmux.conf", "set -g status off\nset -g default-terminal tmux-256color\n");
    Tmux("-f " + notes_ + "/tmux.conf new -d -x 80 -y 25 -c " +
         Quoted(std::filesystem::current_path()) + " sh " + notes_ + "/script");
    if (job == Job::InTheForeground) {
        // Until the program has the terminal, keys would be echoed and edited by the host.
        Eventually([this] {
            return Tmux("display -p '#{alternate_on}'") == "1\n" || ExitStatus(Duration::zero()) ||
                   Screen().find_first_not_of('\n') != std::string::npos;
        });
        return;
    }
    // The pane leaves out the blank at the end of the prompt.
    Eventually([this] { return Screen().starts_with("$\n"); });
    // An orphan starts once the shell has taken the terminal back from the subshell: once its
    // process group is no longer the terminal's.
    const std::string wait =
        "until read -r -a stat </proc/$BASHPID/stat && [ ${stat[4]} != ${stat[7]} ]; do "
        "sleep 0.1; done; ";
    // The shells agree on little more than a simple command, and each job is one.
    switch (job) {
        case Job::AtTheShell: Type(before + "sh -c " + Quoted(command)); break;
        case Job::InTheBackground: Type(before + "sh -c " + Quoted(command) + " &"); break;
        case Job::InTheBackgroundIgnoringStops:
            Type(before + "sh -c " + Quoted("trap '' TTIN; " + command) + " &");
            break;
        case Job::Orphaned: Type(before + "( { " + wait + command + "; } </dev/tty & )"); break;
        case Job::OrphanedIgnoringStops:
            Type(before + "( trap '' TTIN; { " + wait + command + "; } </dev/tty & )");
            break;
        case Job::InTheForeground: break;
    }
    Press("Enter");
    if (job != Job::AtTheShell) {
        // The shell's prompt after the job, and after any notice of it.
        Eventually([this] { return Screen().find("\n$\n") != std::string::npos; });
    }
    // A job that ignores its stops waits without a sign.
    if (job == Job::InTheBackgroundIgnoringStops) return;
    Eventually([this] {
        return IsStopped() || Tmux("display -p '#{alternate_on}'") == "1\n" ||
               ExitStatus(Duration::zero());
    });
}

TerminalProgram::~TerminalProgram() {
    Kill();
    Tmux("kill-server");
}

void TerminalProgram::Press(const std::string& keys) const {
    std::istringstream names(keys);
    for (std::string name; names >> name;) {
        Tmux("send-keys -- " + Quoted(name));
        // A letter hard on the heels of Esc is how a terminal sends Alt and that letter.
        if (name == "Escape") std::this_thread::sleep_for(200ms);
    }
}

void TerminalProgram::Type(const std::string& text) const {
    Tmux("send-keys -l -- " + Quoted(text));
}

void TerminalProgram::Paste(const std::string& bytes, bool marked) const {
    Spill(notes_ + "/paste", bytes);
    Tmux("load-buffer " + notes_ + "/paste \\; paste-buffer -d -r" + (marked ? " -p" : ""));
}

std::string TerminalProgram::Screen() const { return Tmux("capture-pane -p"); }

::testing::AssertionResult TerminalProgram::Shows(const std::string& text, Duration limit) const {
    return AwaitText(*this, text, limit);
}

std::string TerminalProgram::Tmux(const std::string& arguments) const {
    return OutputOf("tmux -u -S " + notes_ + "/tmux " + arguments + " 2>&1 </dev/null");
}

bool TerminalProgram::TerminalIsRestored() const {
    if (Slurp(notes_ + "/before") != Slurp(notes_ + "/after") || !Eventually([this] {
            return Tmux("display -p '#{alternate_on} #{cursor_flag}'") == "0 1\n";
        })) {
        return false;
    }
    // A terminal left marking pastes would wrap what is pasted at the shell in its marks, which
    // the shell's echo shows.
    const std::string pasted = "pasted-at-the-shell";
    Paste(pasted);
    return Shows(pasted) && Screen().find("[200~") == std::string::npos;
}

void TerminalProgram::AtTheShell(const std::string& command) const {
    Type(command);
    Press(shell_ == "dash" ? "C-j" : "Enter");
}

void TerminalProgram::Record() const {
    Tmux("pipe-pane -o " + Quoted("cat >>" + notes_ + "/recorded"));
}

std::string TerminalProgram::Recorded() const { return Slurp(notes_ + "/recorded"); }

bool TerminalProgram::AtPrompt() const {
    const std::string screen = Screen();
    const std::size_t end = screen.find_last_not_of('\n');
    return end != std::string::npos && screen[end] == '$';
}

bool TerminalProgram::StopJob() const {
    kill(-getpgid(Pid()), SIGSTOP);
    return Eventually([this] { return IsStopped() && AtPrompt(); });
}

bool TerminalProgram::IsStopped() const {
    // The state follows the name in parentheses, which may itself hold any character.
    const std::string stat = Slurp("/proc/" + std::to_string(Pid()) + "/stat");
    const std::size_t name_end = stat.rfind(')');
    return name_end != std::string::npos && stat.compare(name_end, 4, ") T ") == 0;
}

WindowProgram::WindowProgram(const std::string& program, const std::string& environment) {
    server_ =
        Spawn("exec Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 " +
              std::to_string(kPageWidth * kScale) + "x" + std::to_string(kPageHeight * kScale) +
              "x24 -fbdir " + notes_ + " 3>" + notes_ + "/display >/dev/null 2>&1");
    display_ = ":" + AwaitLine(notes_ + "/display").value();
    shell_ =
        Spawn("exec >/dev/null 2>&1 </dev/null; unset WAYLAND_DISPLAY; export DISPLAY=" + display_ +
              "; " + Command(program, environment));
    // With no window manager, nobody else gives the window the keyboard.
    OnDisplay("timeout 30 xdotool search --sync --onlyvisible --name " + Quoted(program) +
              " windowfocus --sync");
}

WindowProgram::~WindowProgram() {
    Kill();
    EndDisplay();
    waitpid(server_, nullptr, 0);
    waitpid(shell_, nullptr, 0);
}

void WindowProgram::EndDisplay() const { kill(server_, SIGTERM); }

void WindowProgram::Press(const std::string& keys) const { OnDisplay("xdotool key " + keys); }

void WindowProgram::Type(const std::string& text) const {
    OnDisplay("xdotool type -- " + Quoted(text));
}

std::vector<Colour> WindowProgram::Picture() const {
    // The server's frame buffer is the tail of this file: blue, green, red and a spare byte.
    const Bytes dump = SlurpBytes(notes_ + "/Xvfb_screen0");
    constexpr std::size_t kRowBytes = kPageWidth * kScale * 4;
    const std::size_t start = dump.size() - kRowBytes * kPageHeight * kScale;
    std::vector<Colour> picture;
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x) {
            const std::uint8_t* pixel = &dump.at(start + (y * kRowBytes + x * 4) * kScale);
            const std::uint32_t rgb = pixel[2] << 16 | pixel[1] << 8 | pixel[0];
            picture.push_back(
                static_cast<Colour>(std::ranges::find(kPalette, rgb) - kPalette.begin()));
        }
    }
    return picture;
}

std::string WindowProgram::Screen() const {
    const std::vector<Colour> picture = Picture();
    std::string screen;
    for (int row = 0; row < kRows; ++row) {
        std::string codes;
        for (int column = 0; column < kColumns; ++column) {
            codes += ReadCell(picture, column, row);
        }
        screen += ToUtf8(codes) + '\n';
    }
    return screen;
}

::testing::AssertionResult WindowProgram::Shows(const std::string& text, Duration limit) const {
    return AwaitText(*this, text, limit);
}

std::string WindowProgram::OnDisplay(const std::string& command) const {
    return OutputOf("export DISPLAY=" + display_ + "; " + command + " 2>&1");
}

}  // namespace zuv::test
