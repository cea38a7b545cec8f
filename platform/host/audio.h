#pragma once

#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace zuv {

/// The PC's speaker: a square wave on the host's audio device, which is opened at the first tone.
class Audio {
public:
    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Sounds `hertz` until the next call, or for `length` if that comes first; 0 is silence.
    /// False when there is no audio device to sound it.
    bool Play(int hertz, Duration length = 1h);

private:
    bool Open();
    static void Fill(void* self, std::uint8_t* buffer, int size);

    bool tried_ = false;
    std::uint32_t device_ = 0;
    std::atomic<int> hertz_ = 0;
    std::atomic<long> samples_left_ = 0;
    int phase_ = 0;  ///< a whole wave is the sample rate
};

}  // namespace zuv
