#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "tests/support/simulated_box.h"

namespace zuv::test {

/// The simulated box in real time, at the pace of 9600 baud, on a pseudo-terminal that is COM1 of
/// the current directory.
class BoxOnPty {
public:
    explicit BoxOnPty(SimulatedBox box);
    BoxOnPty(const BoxOnPty&) = delete;
    BoxOnPty& operator=(const BoxOnPty&) = delete;
    ~BoxOnPty();

    /// The device vanishes and comes back, as a USB adapter does. The box keeps its state.
    void Unplug();
    void PlugIn();

    /// What comes from a line that takes no bytes.
    enum class Noise { None, Babble };

    /// The box stops reading and its line fills up, so that the program can send nothing, until
    /// it reads again. The filling is dropped then, and what the program sent afterwards is heard.
    /// Meanwhile a line that babbles sends a byte every byte time, unasked.
    void StopReading(Noise noise = Noise::None);
    void ReadAgain();

    /// Calls `use` with the box as it is at this moment, and returns its result.
    template <class Use>
    auto With(Use use) {
        const std::lock_guard lock(mutex_);
        box_.Advance(Elapsed());
        return use(box_);
    }

private:
    Duration Elapsed() const;
    void Serve();
    void Babble();

    SimulatedBox box_;
    std::mutex mutex_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    int master_ = -1;
    int slave_ = -1;  ///< held open so that the master sees no hang-up between two users
    std::atomic<bool> serving_ = false;
    std::atomic<bool> reading_ = true;
    std::atomic<bool> babbling_ = false;
    std::atomic<long> filling_ =
        0;  ///< bytes on the line ahead of the program's, which the box drops
    std::thread thread_;
};

}  // namespace zuv::test
