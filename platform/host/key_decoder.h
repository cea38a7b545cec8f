#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace zuv {

/// Turns what a terminal sends into the PC's key bytes. An escape sequence that it does not know is
/// dropped whole.
class KeyDecoder {
public:
    /// Takes the bytes of one read and returns the keys that they complete.
    std::string Feed(std::string_view bytes);

    /// How long to wait for the rest of an unfinished sequence, if there is one.
    std::optional<Duration> Patience() const;

    /// Ends that wait: a lone Esc was the key itself, and anything longer is dropped.
    std::string GiveUp();

private:
    std::string unfinished_;
};

}  // namespace zuv
