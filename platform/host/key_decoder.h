#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/front_end.h"

namespace zuv {

/// Turns what a terminal sends into the PC's key bytes. An escape sequence that it does not know is
/// dropped whole. What the terminal marks as pasted comes as pasted keys, without the marks.
class KeyDecoder {
public:
    /// Takes the bytes of one read and returns the keys that they complete.
    KeyInput Feed(std::string_view bytes);

    /// How long to wait for the rest of an unfinished sequence or paste, if there is one.
    std::optional<Duration> Patience() const;

    /// Ends that wait: a lone Esc was the key itself, anything longer is dropped, and a paste whose
    /// end has not come is over.
    KeyInput GiveUp();

private:
    std::string unfinished_;
    bool pasting_ = false;
};

}  // namespace zuv
