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
    /// Takes the bytes of one read, made at uptime `now`, and returns the keys that they complete.
    KeyInput Feed(std::string_view bytes, Duration now);

    /// The uptime by which the rest of an unfinished sequence or paste has to come, if there is
    /// one.
    std::optional<Duration> Deadline() const;

    /// Ends that wait: a lone Esc was the key itself, anything longer is dropped, and a paste whose
    /// end has not come is over.
    KeyInput GiveUp();

private:
    /// Whether the paste is still coming at the pace of a paste after a read of `length` bytes.
    bool PasteGoesOn(std::size_t length, Duration now);

    /// Decodes the paste as far as its end, or as far as the bytes that have come allow; true
    /// when its end came.
    bool TakePaste(KeyInput& keys);

    std::string unfinished_;
    Duration last_read_{};
    bool pasting_ = false;
    Duration paste_lapses_{};  ///< when the paste is over unless more of it comes
};

}  // namespace zuv
