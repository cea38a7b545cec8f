#pragma once

// The arrays are made at build time by tools/make_stroked_fonts.cpp.

#include <array>
#include <cstdint>
#include <span>

namespace zuv {

/// Capitals are this many units high.
inline constexpr int kCapitalHeight = 21;

/// A place in a glyph: right of its left edge, and above its baseline.
struct Vertex {
    std::int8_t x;
    std::int8_t y;
    bool starts_stroke;  ///< else it is joined to the vertex before
};

struct StrokedGlyph {
    int advance;
    std::span<const Vertex> vertices;
};

inline constexpr char kFirstStrokedGlyph = ' ';
inline constexpr char kLastStrokedGlyph = '~';

using StrokedFont = std::array<StrokedGlyph, kLastStrokedGlyph - kFirstStrokedGlyph + 1>;

extern const StrokedFont kSansSerifStrokes;
extern const StrokedFont kTriplexStrokes;
extern const StrokedFont kGothicStrokes;
extern const StrokedFont kSmallStrokes;

}  // namespace zuv
