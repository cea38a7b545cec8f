#pragma once

#include <cstdint>
#include <random>

namespace zuv {

/// Pseudo-random integers; a seed gives the same sequence on every host.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// 0 to `bound` - 1.
    int Below(int bound) { return static_cast<int>(engine_() % static_cast<unsigned>(bound)); }

private:
    std::mt19937 engine_;
};

}  // namespace zuv
