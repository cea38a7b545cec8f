#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/front_end.h"

namespace zuv::test {

struct HeardTone {
    int hertz = 0;
    Duration length{};
    Duration start{};  ///< uptime

    /// Whenever they sounded.
    bool operator==(const HeardTone& other) const {
        return hertz == other.hertz && length == other.length;
    }
};

/// A front end with a virtual clock, on which waits cost no time. A test and the program that it
/// starts take turns: the program runs only inside the calls that say so, and stands still while
/// the test looks at it. Code that needs no keys can also be called directly.
class ScriptedFrontEnd : public FrontEnd {
public:
    ~ScriptedFrontEnd() override;

    /// Readies a program, after ending any earlier one, but does not run it yet.
    void Load(std::function<void()> program);

    /// Runs the program until it looks for a key and finds none, or ends.
    /// False when it has done neither after an hour.
    bool Settle();

    /// Runs the program for that long, which may leave it in the middle of a wait.
    void Pass(Duration length);

    /// Ends the program as a signal would.
    void Interrupt();

    bool Ended() const { return ended_; }

    Adapter DisplayAdapter() const override { return adapter; }
    void Show(const Display& /*display*/) override {}
    void Await(Duration limit, Awaiting what, KeyInput& keys) override;
    Duration Uptime() override { return uptime_; }
    WallTime HostTime(ClockZone /*zone*/) override { return switched_on + uptime_; }
    void Tone(int hertz) override;
    void Bell() override { ++bells; }
    std::unique_ptr<SerialLine> OpenSerialLine(int port) override;

    Adapter adapter = Adapter::Vga;
    WallTime switched_on = ToWallTime({1994, 6, 1, 4, 0, 0});
    std::function<std::unique_ptr<SerialLine>(int port)> serial_lines;  ///< none: no UARTs
    /// Keys that come through the front end at the program's next turn, as a typist's do or as a
    /// paste that the terminal marked. A test usually puts its keys straight into the machine's
    /// queue instead, past the keyboard's limit.
    KeyInput typed;

    std::vector<HeardTone> tones;
    int bells = 0;
    std::optional<std::string> failure;  ///< the message of a program that ended as a failure

private:
    enum class Turn { Test, Program };

    void Run(Duration length, bool until_idle);
    void GiveTurn(Turn turn);
    void AwaitTurn(Turn turn);
    void Pause();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::Test;

    Duration uptime_{};
    Duration pause_at_{};
    bool pause_when_idle_ = false;
    bool interrupted_ = false;
    bool ended_ = true;
    int hertz_ = 0;
};

}  // namespace zuv::test
