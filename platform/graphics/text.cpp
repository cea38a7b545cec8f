#include "platform/graphics/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/bitmap_fonts.h"
#include "platform/graphics/stroked_fonts.h"

namespace zuv {
namespace {

constexpr int kBitmapSize = 8;
constexpr int kLargestSize = 10;

/// From further off the page than this no text reaches it.
constexpr int kReach = 1 << 24;

/// A letter in pixels, from the top left corner of its box.
struct Letter {
    int advance = 0;
    std::vector<std::vector<Point>> strokes;
};

/// Pixels to a unit of a stroked font, at size 1.
constexpr double kLargeScale = 4.0 / 9;
constexpr double kSmallScale = 1.5 / kCapitalHeight;

int Nearest(double value) { return static_cast<int>(std::lround(value)); }

int SizeOf(Font font) { return std::clamp(font.size, 1, kLargestSize); }

/// Of the box: for a stroked font, the capitals and some room above them.
int HeightOf(Font font) {
    constexpr int kSmallBoxHeight = 32;  // units
    constexpr int kLargeBoxHeight = 25;
    switch (font.face) {
        case Face::Bitmap: return kBitmapSize * SizeOf(font);
        case Face::Small: return Nearest(kSmallBoxHeight * kSmallScale * SizeOf(font));
        default: return Nearest(kLargeBoxHeight * kLargeScale * SizeOf(font));
    }
}

const StrokedGlyph& StrokesOf(char code, Face face) {
    const StrokedFont& glyphs = face == Face::Triplex  ? kTriplexStrokes
                                : face == Face::Gothic ? kGothicStrokes
                                : face == Face::Small  ? kSmallStrokes
                                                       : kSansSerifStrokes;
    const bool known = code >= kFirstStrokedGlyph && code <= kLastStrokedGlyph;
    return glyphs[(known ? code : '?') - kFirstStrokedGlyph];
}

Letter BitmapLetter(char code, int size) {
    Letter letter{kBitmapSize * size};
    for (int y = 0; y < kBitmapSize * size; ++y) {
        const int row = kGraphicsFont[static_cast<unsigned char>(code)][y / size];
        for (int x = 0; x < kBitmapSize; ++x) {
            if ((row << x & 0x80) == 0) continue;
            letter.strokes.push_back({{x * size, y}, {x * size + size - 1, y}});
        }
    }
    return letter;
}

Letter LargeLetter(char code, Font font) {
    const StrokedGlyph& glyph = StrokesOf(code, font.face);
    const double scale = kLargeScale * SizeOf(font);
    Letter letter{Nearest(glyph.advance * scale)};
    for (const Vertex& vertex : glyph.vertices) {
        if (vertex.starts_stroke) letter.strokes.emplace_back();
        letter.strokes.back().push_back(
            {Nearest(vertex.x * scale), HeightOf(font) - Nearest(vertex.y * scale)});
    }
    return letter;
}

/// Adds a point to a curve, without the pixels that would only thicken a bend.
void ExtendCurve(std::vector<Point>& curve, Point next) {
    const auto touches = [next](Point other) {
        return std::abs(other.x - next.x) <= 1 && std::abs(other.y - next.y) <= 1;
    };
    if (curve.size() >= 2 && curve.back() == next) return;
    if (curve.size() >= 2 && touches(curve[curve.size() - 2])) curve.pop_back();
    curve.push_back(next);
}

/// Plain scaling would run letters this small together. So each is stretched to a whole number of
/// pixels, with one more for those that need a middle column, and followed by a blank column.
Letter SmallLetter(char code, Font font) {
    constexpr std::string_view kWideLetters = "+MTVWXYmvwxy";
    constexpr int kOrdinaryWidth = 11;  // units
    constexpr int kWideWidth = 14;
    constexpr int kStemWidth = 2;  // no wider than this, a letter is a single upright
    constexpr double kSag = 0.1;   // pixels; it keeps a full stop on the baseline
    const std::span<const Vertex> vertices = StrokesOf(code, font.face).vertices;
    const double scale = kSmallScale * SizeOf(font);
    if (vertices.empty()) return {Nearest(kOrdinaryWidth * scale)};

    const auto [first, last] = std::ranges::minmax(vertices, {}, &Vertex::x);
    const int units = last.x - first.x;
    const bool wide = kWideLetters.find(code) != std::string_view::npos;
    const int fitted = wide                  ? kWideWidth
                       : units <= kStemWidth ? 0
                                             : std::min(units, kOrdinaryWidth);
    const int pixels = Nearest(fitted * scale);
    Letter letter{pixels + 2};
    for (const Vertex& vertex : vertices) {
        if (vertex.starts_stroke) letter.strokes.emplace_back();
        ExtendCurve(letter.strokes.back(),
                    {Nearest((vertex.x - first.x) * pixels / std::max<double>(units, 1)),
                     HeightOf(font) - Nearest(vertex.y * scale - kSag)});
    }
    return letter;
}

Letter LetterOf(char code, Font font) {
    switch (font.face) {
        case Face::Bitmap: return BitmapLetter(code, SizeOf(font));
        case Face::Small: return SmallLetter(code, font);
        default: return LargeLetter(code, font);
    }
}

}  // namespace

void DrawText(Point at, Anchor anchor, std::string_view text, const Pen& pen, Font font) {
    if (!kWholeScreen.Grown(kReach).Contains(at.x, at.y)) return;
    const int length = TextWidth(text, font);
    const int width = font.vertical ? HeightOf(font) : length;
    const int height = font.vertical ? length : HeightOf(font);
    // The anchors stand in three rows of three, half the box apart.
    const int anchor_column = static_cast<int>(anchor) % 3;
    const int anchor_row = static_cast<int>(anchor) / 3;
    const int left = at.x - width * anchor_column / 2;
    const int top = at.y - height * anchor_row / 2;

    int along = 0;
    for (const char code : text) {
        Letter letter = LetterOf(code, font);
        for (std::vector<Point>& stroke : letter.strokes) {
            for (Point& point : stroke) {
                point = font.vertical ? Point{left + point.y, top + length - 1 - along - point.x}
                                      : Point{left + along + point.x, top + point.y};
            }
            DrawPolyline(stroke, pen);
        }
        along += letter.advance;
    }
}

int TextWidth(std::string_view text, Font font) {
    int width = 0;
    for (const char code : text) {
        width += LetterOf(code, font).advance;
    }
    return width;
}

}  // namespace zuv
