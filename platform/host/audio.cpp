/*
 * Plays a square wave through SDL, whose thread calls `Fill` whenever it needs samples. `Play`
 * only stores the pitch and the number of samples left, in atomics that `Fill` reads; `phase_` is
 * used by `Fill` alone. Once opened, the device keeps running and gets silence between tones.
 */
#include "platform/host/audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <span>
#include <utility>

#include "platform/file_descriptor.h"

namespace zuv {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kBufferSamples = 512;
constexpr std::int16_t kLoudness = 3000;

/// Sound libraries that find no device complain on standard error, which is the screen.
class QuietErrors {
public:
    QuietErrors() {
        // The redirection holds for the whole process, and is made only if a copy of standard
        // error exists to restore it from.
        const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (errors_ && nowhere) dup2(nowhere.Get(), STDERR_FILENO);
    }
    ~QuietErrors() {
        if (errors_) dup2(errors_.Get(), STDERR_FILENO);
    }

private:
    FileDescriptor errors_{dup(STDERR_FILENO)};
};

}  // namespace

Audio::~Audio() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::Play(int hertz, Duration length) {
    if (hertz > 0 && !Open()) return false;
    hertz_ = hertz;
    // Multiplying before dividing keeps parts of a second: 250 ms gives 12000 samples.
    samples_left_ = hertz > 0 ? length * kSampleRate / 1s : 0;
    return true;
}

bool Audio::Open() {
    // The device is tried for once; after a failure later tones return false at once.
    if (std::exchange(tried_, true)) return device_ != 0;
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = Fill;
    wanted.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused, and calls `Fill` only after this.
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
}

/// Runs on the sound library's own thread.
void Audio::Fill(void* self, std::uint8_t* buffer, int size) {
    Audio& audio = *static_cast<Audio*>(self);
    const std::span samples(reinterpret_cast<std::int16_t*>(buffer), size / sizeof(std::int16_t));
    const int hertz = audio.hertz_;
    // `fetch_sub` returns the count before the subtraction, so a tone is rounded up to whole
    // buffers: with 700 left and buffers of 512, two are sounded.
    if (audio.samples_left_.fetch_sub(std::ssize(samples)) <= 0) {
        std::fill(samples.begin(), samples.end(), 0);
        return;
    }
    for (std::int16_t& sample : samples) {
        // The phase carries over between buffers, so the wave has no break at their seams. At 1000
        // Hz it wraps after 48 samples, 24 high and 24 low.
        audio.phase_ = (audio.phase_ + hertz) % kSampleRate;
        sample = audio.phase_ < kSampleRate / 2 ? kLoudness : -kLoudness;
    }
}

}  // namespace zuv
