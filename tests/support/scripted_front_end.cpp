/*
 * Runs a program on a thread of its own, in strict alternation with the test. Run sets the uptime
 * at which to pause, hands over the turn and blocks; the program moves the clock on in Await and
 * hands the turn back through Pause. The mutex guards only the turn, and the other members need no
 * lock because one side stands still while the other runs.
 */
#include "tests/support/scripted_front_end.h"

#include <algorithm>

#include "platform/program.h"

namespace zuv::test {
namespace {

/// Even a poll takes time, or a loop that only polls would stop the clock.
constexpr Duration kPollTime = 1us;

}  // namespace

ScriptedFrontEnd::~ScriptedFrontEnd() { Interrupt(); }

void ScriptedFrontEnd::Load(std::function<void()> program) {
    Interrupt();
    // Interrupt has just left this true, and the new thread would skip its program.
    interrupted_ = false;
    ended_ = false;
    failure.reset();
    thread_ = std::thread([this, program = std::move(program)] {
        AwaitTurn(Turn::Program);
        try {
            if (!interrupted_) program();
        } catch (const ProgramFailure& error) {
            failure = error.what();
        } catch (const Interrupted&) {
        }
        ended_ = true;
        GiveTurn(Turn::Test);
    });
}

bool ScriptedFrontEnd::Settle() {
    Run(1h, true);
    // An idle pause or an end comes before the limit, while a program stopped by the limit has its
    // clock exactly on it.
    return uptime_ < pause_at_;
}

void ScriptedFrontEnd::Pass(Duration length) {
    Run(length, false);
    // A program that ended early leaves the clock short, so move it the whole way.
    uptime_ = pause_at_;
}

void ScriptedFrontEnd::Interrupt() {
    interrupted_ = true;
    // Wakes a paused program, whose Pause then throws Interrupted and unwinds its stack. One that
    // has ended is only joined.
    Run(Duration::zero(), false);
    if (thread_.joinable()) thread_.join();
}

void ScriptedFrontEnd::Await(Duration limit, Awaiting what, KeyInput& keys) {
    AddKeys(keys, typed);
    typed.clear();
    const Duration end = uptime_ + std::max(limit, kPollTime);
    if (turn_ == Turn::Test) {
        uptime_ = end;
    } else if (what == Awaiting::Key && pause_when_idle_) {
        // The clock stays where it is, and the wait returns without a key at the next run.
        Pause();
    } else {
        // A wait is cut at the pause and not resumed: an 80 ms wait under Pass(50ms) returns after
        // 50.
        uptime_ = std::min(end, pause_at_);
        if (end > pause_at_) Pause();
    }
}

void ScriptedFrontEnd::Tone(int hertz) {
    if (hertz == hertz_) return;
    if (hertz_ != 0 && !tones.empty()) tones.back().length = uptime_ - tones.back().start;
    if (hertz != 0) tones.push_back({hertz, {}, uptime_});
    hertz_ = hertz;
}

std::unique_ptr<SerialLine> ScriptedFrontEnd::OpenSerialLine(int port) {
    return serial_lines ? serial_lines(port) : nullptr;
}

void ScriptedFrontEnd::Run(Duration length, bool until_idle) {
    pause_at_ = uptime_ + length;
    pause_when_idle_ = until_idle;
    if (ended_) return;
    GiveTurn(Turn::Program);
    AwaitTurn(Turn::Test);
}

void ScriptedFrontEnd::GiveTurn(Turn turn) {
    const std::lock_guard lock(mutex_);
    turn_ = turn;
    turn_changed_.notify_one();
}

void ScriptedFrontEnd::AwaitTurn(Turn turn) {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

void ScriptedFrontEnd::Pause() {
    GiveTurn(Turn::Test);
    AwaitTurn(Turn::Program);
    if (interrupted_) throw Interrupted{};
}

}  // namespace zuv::test
