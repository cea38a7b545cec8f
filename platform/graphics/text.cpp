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

/// How the units of a stroked font become pixels at size 1.
struct Cut {
    const StrokedFont* glyphs;
    double x_scale;
    double y_scale;
    int ascent;  ///< units from the top of the box to the baseline
};

Cut CutOf(Face face) {
    constexpr double kScale = 4.0 / 9;
    switch (face) {
        case Face::Triplex: return {&kTriplexStrokes, kScale, kScale, 25};
        case Face::Gothic: return {&kGothicStrokes, kScale, kScale, 25};
        case Face::Small: return {&kSmallStrokes, 0.056, 1.5 / kCapitalHeight, 32};
        default: return {&kSansSerifStrokes, kScale, kScale, 25};
    }
}

int Nearest(double value) { return static_cast<int>(std::lround(value)); }

int SizeOf(Font font) { return std::clamp(font.size, 1, kLargestSize); }

int HeightOf(Font font) {
    if (font.face == Face::Bitmap) return kBitmapSize * SizeOf(font);
    const Cut cut = CutOf(font.face);
    return Nearest(cut.ascent * cut.y_scale * SizeOf(font));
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

Letter StrokedLetter(char code, Font font) {
    if (code < kFirstStrokedGlyph || code > kLastStrokedGlyph) code = '?';
    const Cut cut = CutOf(font.face);
    const StrokedGlyph& glyph = (*cut.glyphs)[code - kFirstStrokedGlyph];
    const double x_scale = cut.x_scale * SizeOf(font);
    const double y_scale = cut.y_scale * SizeOf(font);
    Letter letter{Nearest(glyph.advance * x_scale)};
    for (const Vertex& vertex : glyph.vertices) {
        if (vertex.starts_stroke) letter.strokes.emplace_back();
        letter.strokes.back().push_back(
            {Nearest(vertex.x * x_scale), HeightOf(font) - Nearest(vertex.y * y_scale)});
    }
    return letter;
}

Letter LetterOf(char code, Font font) {
    return font.face == Face::Bitmap ? BitmapLetter(code, SizeOf(font)) : StrokedLetter(code, font);
}

}  // namespace

void DrawText(Point at, Anchor anchor, std::string_view text, const Pen& pen, Font font) {
    if (!kWholeScreen.Grown(kReach).Contains(at.x, at.y)) return;
    const int length = TextWidth(text, font);
    const int width = font.vertical ? HeightOf(font) : length;
    const int height = font.vertical ? length : HeightOf(font);
    const int left = at.x - width * (static_cast<int>(anchor) % 3) / 2;
    const int top = at.y - height * (static_cast<int>(anchor) / 3) / 2;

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
