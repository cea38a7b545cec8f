/*
 * Turns a design's lengths, ratios and verdict into text, so that a figure reads the same wherever
 * it is shown.
 */
#pragma once

// What the screens and the printout have in common.

#include <string>
#include <string_view>

#include "filter/design.h"
#include "real/text.h"

namespace zuv::filter {

inline constexpr std::string_view kTitle = "FOUR POLE INTERDIGITAL FILTER DESIGN (BRELK)";

// Leaves the unit off, for places that supply their own; `Millimetres` adds it.
inline std::string Tenths(Real length) { return Fixed(length, 3, 1); }
inline std::string Millimetres(Real length) { return Tenths(length) + " mm"; }
inline std::string Ratio(Real ratio) { return Fixed(ratio, 1, 4); }

enum class Medium { Screen, Paper };

constexpr std::string_view VerdictText(Verdict verdict, Medium medium) {
    if (verdict == Verdict::NotValid) return "Design is NOT VALID for Parameters Given";
    if (verdict == Verdict::Valid) return "Design is VALID for Parameters Given";
    // Reached by any verdict other than the two above; only this wording depends on the medium.
    return medium == Medium::Screen ? "Construction is VERY CRITICAL for Parameters Given"
                                    : "Construction VERY CRITICAL for Parameters Given";
}

}  // namespace zuv::filter
