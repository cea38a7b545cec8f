#pragma once

#include <poll.h>

#include "platform/clock.h"

namespace zuv {

/// Waits up to `limit` for `events` on a descriptor, or for its failure; a signal cuts the wait
/// short. With a negative descriptor it only sleeps.
inline bool Poll(int descriptor, short events, Duration limit) {
    pollfd request{descriptor, events, 0};
    const timespec timeout{limit / 1s, limit % 1s / 1ns};
    return ppoll(&request, 1, &timeout, nullptr) > 0;
}

inline void Sleep(Duration length) { Poll(-1, 0, length); }

}  // namespace zuv
