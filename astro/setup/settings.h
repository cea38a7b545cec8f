#pragma once

// The settings that the planner and the tracker have in common. The enumerations carry their stored
// numbers, and a stored number that has no name survives reading and saving.

#include <cstdint>

#include "real/real.h"

namespace zuv {

enum class Band : std::int16_t {
    MHz50 = 1,
    MHz144,
    MHz432,
    MHz1296,
    MHz2304,
    MHz3300,
    MHz5600,
    MHz10000,
    MHz24000,
};

/// The frequency after which a band is named; 0 for a number that is no band.
int Megahertz(Band band);

/// `BAND`: the frequency in hertz, negated.
inline Real Freq_Band(Band band) { return Megahertz(band) * Real(-1e6); }

/// On a polar mount azimuth stands for Greenwich hour angle, and elevation for declination.
enum class Mount : std::int16_t { AzEl = 1, Polar = 2 };

enum class Switch : std::int16_t { Off = 0, On = 1 };

enum class PeriodLength : std::int16_t {
    HalfMinute = 0,
    OneMinute,
    TwoMinutes,
    TwoAndAHalfMinutes
};

enum class Turn : std::int16_t { First = 1, Second = 2 };

enum class Phase : std::int16_t { Receiving = 1, Transmitting = 2 };

/// The transmit and receive periods of a contact.
struct Schedule {
    PeriodLength Period = PeriodLength::OneMinute;
    Turn Tx = Turn::First;              ///< the period in which the home station transmits
    Phase Sequence = Phase::Receiving;  ///< as last announced
    Switch SoundKey = Switch::On;       ///< the tones that mark the periods

    /// Gives the home station the other period.
    void SwapTurns();

    bool operator==(const Schedule&) const = default;
};

/// The setting after `value` in the round from `first` to `last`; `first` after a stray number.
template <class Enum>
constexpr Enum Next(Enum value, Enum first, Enum last) {
    return value < first || value >= last ? first : static_cast<Enum>(static_cast<int>(value) + 1);
}

/// The setting before `value` in that round; `last` before a stray number.
template <class Enum>
constexpr Enum Previous(Enum value, Enum first, Enum last) {
    return value <= first || value > last ? last : static_cast<Enum>(static_cast<int>(value) - 1);
}

constexpr Band NextBand(Band band) { return Next(band, Band::MHz50, Band::MHz24000); }
constexpr Band PreviousBand(Band band) { return Previous(band, Band::MHz50, Band::MHz24000); }
constexpr Mount OtherMount(Mount mount) { return Next(mount, Mount::AzEl, Mount::Polar); }
constexpr Switch Toggled(Switch setting) { return Next(setting, Switch::Off, Switch::On); }

}  // namespace zuv
