// Turns two console fonts (PSF version 1, with a Unicode table) into one of the arrays that
// platform/bitmap_fonts.h declares: arrows, lines and blocks from one, the rest from the other.
//
//     make_bitmap_font NAME OUTPUT.cpp LINES.psf LETTERS.psf

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/code_page.h"

namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::uint8_t kHas512Glyphs = 0x01;
constexpr std::uint8_t kHasUnicodeTable = 0x02;
constexpr char32_t kEndOfGlyph = 0xFFFF;

class ConsoleFont {
public:
    explicit ConsoleFont(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(file), {});
        if (bytes_.size() < kHeaderSize || bytes_[0] != 0x36 || bytes_[1] != 0x04 ||
            (bytes_[2] & kHasUnicodeTable) == 0) {
            throw std::runtime_error(path + " is not a console font with a Unicode table");
        }
        const std::size_t count = (bytes_[2] & kHas512Glyphs) != 0 ? 512 : 256;
        std::size_t index = 0;
        for (std::size_t at = kHeaderSize + count * Height(); at + 1 < bytes_.size(); at += 2) {
            const char32_t glyph = bytes_[at] | bytes_[at + 1] << 8;
            if (glyph == kEndOfGlyph) {
                ++index;
            } else {
                indices_.emplace(glyph, index);
            }
        }
    }

    std::size_t Height() const { return bytes_[3]; }

    /// The rows of a glyph; one that the font lacks is a question mark.
    std::span<const std::uint8_t> Rows(char32_t glyph) const {
        if (glyph == U'►') glyph = U'▶';
        if (glyph == U'◄') glyph = U'◀';
        if (!indices_.contains(glyph)) glyph = U'?';
        return std::span(bytes_).subspan(kHeaderSize + indices_.at(glyph) * Height(), Height());
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::map<char32_t, std::size_t> indices_;
};

/// The 8 by 14 font has its junctions of double uprights with single rules one pixel to the right
/// of its other lines, and one below them.
bool IsOutOfLine(char32_t glyph, const ConsoleFont& lines) {
    return std::u32string_view(U"╓╖╙╜╟╢╥╨╫").find(glyph) != std::u32string_view::npos &&
           lines.Rows(U'╫').front() != lines.Rows(U'║').front();
}

std::vector<std::uint8_t> MovedUpAndLeft(std::span<const std::uint8_t> rows) {
    std::vector<std::uint8_t> moved;
    for (const std::uint8_t row : rows.subspan(1)) {
        moved.push_back(static_cast<std::uint8_t>(row << 1 | (row & 1)));
    }
    moved.push_back(moved.back());
    return moved;
}

std::vector<std::uint8_t> RowsOf(char32_t glyph, const ConsoleFont& lines,
                                 const ConsoleFont& letters) {
    // The 8 by 8 fonts have a corner where their table promises an omega.
    if (glyph == U'Ω' && letters.Height() == 8)
        return {0x7C, 0xC6, 0xC6, 0xC6, 0x6C, 0x28, 0xEE, 0};
    const std::span<const std::uint8_t> rows = (glyph >= U'←' ? lines : letters).Rows(glyph);
    return IsOutOfLine(glyph, lines) ? MovedUpAndLeft(rows) : std::vector(rows.begin(), rows.end());
}

std::string SourceOf(const char* name, const ConsoleFont& lines, const ConsoleFont& letters) {
    std::ostringstream out;
    out << "#include \"platform/bitmap_fonts.h\"\n"
        << "const zuv::BitmapFont<" << letters.Height() << "> zuv::" << name << " = {{\n";
    for (const char32_t glyph : zuv::kCodePage) {
        out << "    {";
        for (const int row : RowsOf(glyph, lines, letters)) {
            out << row << ',';
        }
        out << "},\n";
    }
    out << "}};\n";
    return out.str();
}

}  // namespace

int main(int argc, char* argv[]) try {
    if (argc != 5) throw std::runtime_error("usage: NAME OUTPUT.cpp LINES.psf LETTERS.psf");
    const std::string source = SourceOf(argv[1], ConsoleFont(argv[3]), ConsoleFont(argv[4]));
    if (!(std::ofstream(argv[2]) << source << std::flush)) {
        throw std::runtime_error(std::string("cannot write ") + argv[2]);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "make_bitmap_font: " << error.what() << '\n';
    return 1;
}
