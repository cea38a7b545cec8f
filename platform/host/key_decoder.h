#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/front_end.h"

namespace zuv {

/// What a terminal means by the sequences of F11 to F20 (ESC [ 23 ~ to ESC [ 34 ~): keys of their
/// own, which the PC's programs do not have, or Shift with F1 to F10, as the Linux console, rxvt
/// and PuTTY send them.
enum class KeysPastF10 { OfTheirOwn, ShiftedF1On };

/// Turns what a terminal sends into the PC's key bytes. An escape sequence that it does not know is
/// dropped whole. What the terminal marks as pasted comes as pasted keys, without the marks.
class KeyDecoder {
public:
    explicit KeyDecoder(KeysPastF10 past_f10 = KeysPastF10::OfTheirOwn) : past_f10_(past_f10) {}

    /// Takes the bytes of one read, made at uptime `now`, and returns the keys that they complete.
    KeyInput Feed(std::string_view bytes, Duration now);

    /// The uptime by which the rest of an unfinished sequence has to come, if there is one.
    std::optional<Duration> Deadline() const;

    /// Ends that wait, once nothing more came by the deadline: a lone Esc was the key itself and
    /// anything longer is dropped. An Esc typed by itself ends an open paste, whose end was lost.
    KeyInput GiveUp();

private:
    /// Decodes the paste as far as its end, or as far as the bytes that have come allow; true
    /// when it is over.
    bool TakePaste(KeyInput& keys);

    /// Drops what `bytes` bring of an end mark whose first bytes were given up; returns the rest.
    std::string_view PastTheRestOfAnEndMark(std::string_view bytes);

    KeysPastF10 past_f10_;
    std::string unfinished_;
    Duration last_read_{};
    bool pasting_ = false;
    std::string given_up_;  ///< the first bytes of an end mark, given up because the rest was late
};

}  // namespace zuv
