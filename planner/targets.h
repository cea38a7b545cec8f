/*
 * Ties each target to its function key, its colour and its captions in one table, which EntryOf
 * searches by source.
 */
#pragma once

// The nine targets of the planner's real-time display.

#include <algorithm>
#include <string_view>

#include "astro/sources.h"
#include "console/keys.h"
#include "platform/code_page.h"
#include "platform/colour.h"

namespace zuv::planner {

// The Moon and the Sun leave `kind` empty and `place` at its default, as they have no fixed place
// in the sky.
struct TargetEntry {
    Source source;
    KeyType key;
    Colour colour;
    std::string_view name;
    std::string_view kind;
    Equatorial place;  ///< of a radio source
};

inline constexpr TargetEntry kTargets[] = {
    {Source::Moon, F1, White, "Moon"},
    {Source::Sun, F2, LightRed, "Sun"},
    {Source::Aquarius, F3, LightCyan, "Aquarius", "Quiet Source", kAquarius},
    {Source::Leo, F4, LightCyan, "Leo", "Quiet Source", kLeo},
    {Source::Pictor, F5, LightCyan, "Pictor", "Quiet Source", kPictor},
    {Source::Cassiopeia, F6, LightRed, "Cassiopeia", "Noise Source", kCassiopeia},
    {Source::Sagittarius, F7, LightRed, "Sagittarius", "Noise Source", kSagittarius},
    {Source::Cygnus, F8, LightRed, "Cygnus", "Noise Source", kCygnus},
    {Source::M17, F9, LightRed, "ΩM17"_cp, "Noise Source", kM17},
};

/// `source` is one of the nine.
constexpr const TargetEntry& EntryOf(Source source) {
    // Found by source and not by position, so the order of kTargets does not matter here. In a
    // constant expression, a source that is not in the table fails to compile.
    return *std::ranges::find(kTargets, source, &TargetEntry::source);
}

}  // namespace zuv::planner
