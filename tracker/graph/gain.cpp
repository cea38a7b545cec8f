#include "tracker/graph/gain.h"

#include <optional>

#include "console/write.h"
#include "platform/graphics/text.h"
#include "real/text.h"
#include "tracker/graph/scales.h"

namespace zuv::tracker {
namespace {

/// Pixels of one colour that lie no further apart than this belong to one flank.
constexpr int kFlankWidth = 10;

/// The gain of a beam that reaches one degree to each side, in both planes.
constexpr Real kOneDegreeGain = 14415;

/// The columns in which a pattern passes the half-power row.
struct Beam {
    Colour colour;
    int left;
    int right;

    /// In degrees.
    Real HalfWidth(PatternSpan span) const {
        return Real(right - left) / PixelsPerDegree(span) / 2;
    }
};

/// The first pattern from the left that is not of the colour `other`, if it has two flanks.
std::optional<Beam> FindBeam(Colour other) {
    std::optional<Beam> beam;
    for (int x = kPlotArea.x1; x < kPlotArea.x2; ++x) {
        const Colour colour = GetPixel({x, kHalfPowerRow});
        if (colour == Black || colour == kGridColour || colour == other) continue;
        if (!beam) beam = {colour, x, x};
        if (colour == beam->colour && x > beam->left + kFlankWidth) {
            beam->right = x;
            return beam;
        }
    }
    return std::nullopt;
}

void MarkFlanks(const Beam& beam) {
    for (const int x : {beam.left, beam.right}) {
        DrawLine({x - 5, kHalfPowerRow}, {x + 5, kHalfPowerRow}, beam.colour);
        DrawLine({x, kHalfPowerRow - 5}, {x, kHalfPowerRow + 5}, beam.colour);
    }
}

}  // namespace

void Calculate_Antennae_Gain(GraphState& graph) {
    if (graph.GainCalculation) return;
    const std::optional<Beam> first = FindBeam(Black);
    if (!first) return;
    const std::optional<Beam> second = FindBeam(first->colour);
    MarkFlanks(*first);
    if (second) MarkFlanks(*second);

    // A single pattern stands for both planes.
    const Real e_plane = first->HalfWidth(graph.DegSelect);
    const Real h_plane = second.value_or(*first).HalfWidth(graph.DegSelect);
    const std::string lines[] = {
        "Gain dBi",
        Fixed(10 * Log10(kOneDegreeGain / (e_plane * h_plane)), 2, 2),
        Fixed((e_plane + h_plane) / 2, 2, 2) + kDegree,
        second ? "E+H" : "E=H",
    };
    ClearArea({290, 170, 350, 210});
    for (int y = 180; const std::string& line : lines) {
        DrawText({320, y}, Anchor::Bottom, line, LightCyan);
        y += 10;
    }
    graph.GainCalculation = true;
}

}  // namespace zuv::tracker
