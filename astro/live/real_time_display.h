#pragma once

// The live screen of the planner and the tracker: the clocks, a target's position and, for the
// Moon, the Doppler shifts, the DX station's view and the transmit and receive periods.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "astro/local_time.h"
#include "astro/setup/settings.h"
#include "astro/sources.h"
#include "astro/station.h"
#include "console/keys.h"

namespace zuv {

struct LiveTarget {
    Source source;
    std::string name;
    Equatorial place;  ///< of a fixed source
    Real UserAz;       ///< degrees, of a typed direction or a locator
};

/// What the display is to show. Only a key that leaves it can change any of this.
struct LiveView {
    Station home;
    std::optional<Station> dx;
    LiveTarget target;
    TimeZone zone;
    Mount mount;
    Real BAND;
    std::string_view TIME;  ///< the season's name
    Schedule schedule;
};

enum class KeyScope { AnyTarget, MoonOnly };

/// A key that leaves the display, and its place in the key help; none when `name` is empty.
struct LiveKey {
    KeyType key;
    int x = 0;
    int y = 0;
    std::string_view name;
    std::string_view help;
    KeyScope scope = KeyScope::AnyTarget;
};

/// When the Doppler shift and the spatial offset between the two stations are brought up to date.
enum class PathFigures {
    EachByItsOwnEnd,  ///< the shift while the Moon is up at the DX station, the offset at home
    InCommonWindow,   ///< both while it is up at both
};

/// What sets one program's display apart from the other's.
struct LiveVariant {
    std::span<const LiveKey> keys;
    Formulae formulae;
    PathFigures path_figures;
};

/// Draws the whole screen and keeps it up to date until one of the variant's keys is pressed.
///
/// The periods are announced from the first one that starts, which sets `Cal`; a caller that comes
/// back with it still set has the period in progress shown at once. `Sequence` follows them.
KeyType RunRealTimeDisplay(const LiveView& view, const LiveVariant& variant, bool& Cal,
                           Phase& Sequence);

}  // namespace zuv
