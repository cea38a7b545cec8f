/*
 * Maps function keys to targets and turns the selected target into angles for the antenna, all
 * from one constant table. A key leads to a source and a source to its row, which supplies the
 * name, labels and fixed place. Positions take one of two paths: a user target comes straight from
 * the selection, while a body is first sighted from the home station and then converted for the
 * mount. The only state changed here is the caller's TargetSelection.
 */
#include "tracker/targets.h"

#include <algorithm>

#include "astro/live/readings.h"
#include "console/write.h"
#include "real/text.h"

namespace zuv::tracker {
namespace {

/// A pulsar is named for its right ascension, which is therefore kept in hours.
constexpr Equatorial AtHours(Real right_ascension, Real declination) {
    // The sky turns 15 degrees in an hour of right ascension, so 16.683 hours becomes 250.245
    // degrees.
    return AtDegrees(right_ascension * 15, declination);
}

// clang-format off
constexpr TargetEntry kTargets[] = {
    {Source::Moon,        F1,       LightGrey,    "Moon",         "Moon",                       "Moon"},
    {Source::Sun,         F2,       LightRed,     "Sun",          "Sun           Noise Source", "Sun"},
    {Source::Aquarius,    F3,       LightCyan,    "Aquarius",     "Aquarius      Quiet Source", "Aquar",   kAquarius},
    {Source::Leo,         F4,       LightCyan,    "Leo",          "Leo           Quiet Source", "Leo",     kLeo},
    {Source::Pictor,      F5,       LightCyan,    "Pictor",       "Pictor        Quiet Source", "Pictor",  kPictor},
    {Source::Cassiopeia,  F6,       LightRed,     "Cassiopeia",   "Cassiopeia    Noise Source", "Cass",    kCassiopeia},
    {Source::Sagittarius, F7,       LightRed,     "Sagittarius",  "Sagittarius   Noise Source", "Sagit",   AtDegrees(267.18, -29)},
    {Source::Cygnus,      F8,       LightRed,     "Cygnus",       "Cygnus        Noise Source", "Cygnus",  AtDegrees(299.43, 40.59)},
    {Source::M17,         F9,       LightRed,     "ΩM17"_cp,      "ΩM17          Noise Source"_cp, "Omega", kM17},
    {Source::Typed,       F10,      LightGreen,   "User Azimuth", "Az / El°      User Input      ......   ....."_cp},
    {Source::P1641,       ShiftF1,  LightMagenta, "P1641",        "P1641-45      Pulsar",       "P1641",   AtHours(16.683, -45.88)},
    {Source::P1831,       ShiftF2,  LightMagenta, "P1831",        "P1831-03      Pulsar",       "P1831",   AtHours(18.517, -3.667)},
    {Source::P1858,       ShiftF3,  LightMagenta, "P1858",        "P1858+03      Pulsar",       "P1858",   AtHours(18.984, 3.45)},
    {Source::P1354,       ShiftF4,  LightMagenta, "P1354",        "P1354-62      Pulsar",       "P1354",   AtHours(13.91, -62.216)},
    {Source::Orion,       ShiftF5,  LightRed,     "Orion M42",    "Orion M42     Noise Source", "Orion",   AtDegrees(83.21, -5.42)},
    {Source::Taurus,      ShiftF6,  LightRed,     "Taurus A",     "Taurus A      Noise Source", "Taurus",  AtDegrees(82.56, 21.97)},
    {Source::Centaurus,   ShiftF7,  LightRed,     "Centaurus A",  "Centaurus A   Noise Source", "Cent",    AtDegrees(200.5, -42.6)},
    {Source::Virgo,       ShiftF8,  LightRed,     "Virgo",        "Virgo         Noise Source", "Virgo",   AtDegrees(187, 12.66)},
    {Source::Perseus,     ShiftF9,  LightRed,     "Perseus A",    "Perseus A     Noise Source", "Perseus", AtDegrees(49.12, 41.3)},
    {Source::Locator,     ShiftF10, LightGreen,   "",             "Grid Square   User Input      ......   ....."},
};
// clang-format on

}  // namespace

std::span<const TargetEntry> Targets() { return kTargets; }

// The source must have a row in the table, since the search result is dereferenced without a test
// for the end.
const TargetEntry& EntryOf(Source source) {
    return *std::ranges::find(kTargets, source, &TargetEntry::source);
}

std::optional<Source> TargetOfKey(KeyType key) {
    const auto* target = std::ranges::find(kTargets, key, &TargetEntry::key);
    // A key that stands for no target is an ordinary outcome here, so the caller gets an empty
    // result.
    if (target == std::end(kTargets)) return std::nullopt;
    return target->source;
}

std::string KeyLabel(const TargetEntry& target) {
    const bool shifted = target.key >= ShiftF1;
    // Counts from the first key of the row in use, which relies on consecutive key codes: ShiftF3
    // is 2 above ShiftF1, giving 3 and the label "↑[F3]".
    const int number = static_cast<int>(target.key) - static_cast<int>(shifted ? ShiftF1 : F1) + 1;
    return Join(shifted ? "↑"_cp : "", "[F", Whole(number), ']');
}

void TargetSelection::Select(zuv::Source target) {
    Source = target;
    // The locator's row has an empty name, so GridLabel must be filled in before this call. The
    // text is copied, and a later change to GridLabel shows in SourceName only after another
    // Select.
    SourceName = target == zuv::Source::Locator ? GridLabel : EntryOf(target).name;
}

Sighting SightTarget(Source source, const Site& site, const Moment& moment) {
    constexpr Formulae kOwn = Formulae::Tracker;
    if (source == Source::Moon) return SightMoon(MoonAt(moment, kOwn), site, moment, kOwn).seen;
    // The Sun moves against the stars and is computed for the moment; its row holds no place. The
    // other bodies use the fixed place in their rows.
    const Equatorial place = source == Source::Sun ? SunAt(moment, kOwn) : EntryOf(source).place;
    return Sight(place, site, moment, kOwn);
}

TargetPosition PositionOf(const Sighting& seen, Mount mount) {
    const auto [AZ0, EL0] = AnglesFor(mount, seen);
    // The elevation comes from the sighting itself, because on a polar mount EL0 holds the
    // declination and cannot tell how high the body stands.
    return {AZ0, EL0, FNA(seen.EL)};
}

TargetPosition PositionOf(const TargetSelection& selection, const filedata& setup,
                          const Moment& moment) {
    switch (selection.Source) {
        // A typed direction of 120 and 35 gives {120, 35, 35}, whatever the mount.
        case Source::Typed: return {selection.UserAz, selection.UserEl, selection.UserEl};
        // A locator supplies only a bearing, so the antenna is pointed at the horizon.
        case Source::Locator: return {selection.UserAz, 0, 0};
        default:
            return PositionOf(SightTarget(selection.Source, SiteOf(setup.home.position), moment),
                              setup.AntennaeMount);
    }
}

}  // namespace zuv::tracker
