#pragma once

// The twenty things that the tracker can point at: their table, the user's choice, their positions.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "astro/sky.h"
#include "astro/sources.h"
#include "console/keys.h"
#include "platform/colour.h"
#include "tracker/setup.h"

namespace zuv::tracker {

struct TargetEntry {
    Source source;
    KeyType key;
    Colour colour;
    std::string_view name;         ///< empty for the locator, which goes by its own text
    std::string_view list_label;   ///< in the target list
    std::string_view panel_label;  ///< in Graph Track's panel; empty for one that it lacks
    Equatorial place;              ///< of a fixed source
};

/// Every target, in the order of the target list.
std::span<const TargetEntry> Targets();

const TargetEntry& EntryOf(Source source);

/// The target that a function key stands for.
std::optional<Source> TargetOfKey(KeyType key);

/// Whether a key closes the target list or the panel. Alt and Ctrl keys and keys without a code
/// do not.
constexpr bool EndsSelection(KeyType key) {
    return key != NullKey && (key < AltF1 || key > CtrlF10);
}

/// "[F1]", or with an up arrow in front for a shifted key.
std::string KeyLabel(const TargetEntry& target);

/// A typed direction or a locator, as against a body in the sky.
constexpr bool IsUserTarget(Source source) {
    return source == Source::Typed || source == Source::Locator;
}

enum class PanelPage { First, Second };

/// What the antenna is to point at. It is not stored: every run begins with the Moon.
struct TargetSelection {
    zuv::Source Source = zuv::Source::Moon;
    std::string SourceName = "     Moon";
    Real UserAz;            ///< degrees: as typed, or the bearing of the locator
    Real UserEl;            ///< degrees, as typed
    std::string GridLabel;  ///< the target's locator, "JN58td"; the DX station keeps its own
    std::string DistLabel;  ///< its distance in km
    /// The user targets are on offer: automatic tracking has run since the real-time display.
    bool TrackFlag = false;
    PanelPage SourceMenu = PanelPage::First;

    /// Takes `target` with its name.
    void Select(zuv::Source target);
};

/// Where a body stands at a site. `source` is no user target.
Sighting SightTarget(Source source, const Site& site, const Moment& moment);

/// Where to point, in degrees to 0.01.
struct TargetPosition {
    Real AZ0;  ///< the azimuth, or on a polar mount the Greenwich hour angle
    Real EL0;  ///< the elevation, or on a polar mount the declination, with its sign
    /// The elevation on either mount. A user target has none but its EL0.
    Real elevation;
};

TargetPosition PositionOf(const Sighting& seen, Mount mount);

/// The selected target from the home station. A user target is taken as it is, on either mount.
TargetPosition PositionOf(const TargetSelection& selection, const filedata& setup,
                          const Moment& moment);

}  // namespace zuv::tracker
