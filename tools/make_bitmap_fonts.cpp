// Turns two console fonts (PSF version 1, with a Unicode table) into the arrays that
// platform/bitmap_fonts.h declares.
//
//     make_bitmap_fonts TEXT.psf GRAPHICS.psf OUTPUT.cpp

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/code_page.h"

namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::uint8_t kHas512Glyphs = 0x01;
constexpr std::uint8_t kHasUnicodeTable = 0x02;
constexpr char32_t kEndOfGlyph = 0xFFFF;

// Keeps the whole file in memory together with a map from code points to glyph indices, and picks
// rows out of the bytes on request.
class ConsoleFont {
public:
    explicit ConsoleFont(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        // A file that cannot be opened yields no bytes and so fails the size check below.
        bytes_.assign(std::istreambuf_iterator<char>(file), {});
        if (bytes_.size() < kHeaderSize || bytes_[0] != 0x36 || bytes_[1] != 0x04 ||
            (bytes_[2] & kHasUnicodeTable) == 0) {
            throw std::runtime_error(path + " is not a console font with a Unicode table");
        }
        const std::size_t count = (bytes_[2] & kHas512Glyphs) != 0 ? 512 : 256;
        std::size_t index = 0;
        // The table follows the bitmaps: 256 glyphs of 16 rows put it at 4 + 4096 = 4100. An odd
        // last byte is ignored.
        for (std::size_t at = kHeaderSize + count * Height(); at + 1 < bytes_.size(); at += 2) {
            const char32_t glyph = bytes_[at] | bytes_[at + 1] << 8;
            // Each glyph has a list of code points closed by this mark, so the marks count the
            // glyphs.
            if (glyph == kEndOfGlyph) {
                ++index;
            } else {
                // If several glyphs claim a code point, emplace keeps the first.
                indices_.emplace(glyph, index);
            }
        }
    }

    std::size_t Height() const { return bytes_[3]; }

    /// One row of a glyph; a glyph that the font lacks is a question mark.
    int Row(char32_t glyph, std::size_t row) const {
        if (glyph == U'►') glyph = U'▶';
        if (glyph == U'◄') glyph = U'◀';
        // A font without a question mark makes at() throw once a glyph is lacking, which ends the
        // run.
        const std::size_t index = indices_.at(indices_.contains(glyph) ? glyph : U'?');
        return bytes_.at(kHeaderSize + index * Height() + row);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::map<char32_t, std::size_t> indices_;
};

void WriteFont(std::ostream& out, const char* name, const ConsoleFont& font) {
    out << "const zuv::BitmapFont<" << font.Height() << "> zuv::" << name << " = {{\n";
    for (const char32_t glyph : zuv::kCodePage) {
        out << "    {";
        for (std::size_t row = 0; row < font.Height(); ++row) {
            // Row returns an int, so a byte of 65 is written as the number and not as the letter
            // A.
            out << font.Row(glyph, row) << ',';
        }
        out << "},\n";
    }
    out << "}};\n";
}

}  // namespace

int main(int argc, char* argv[]) try {
    if (argc != 4) throw std::runtime_error("usage: TEXT.psf GRAPHICS.psf OUTPUT.cpp");
    // Both fonts are turned into text before the output is opened, so a bad font leaves an
    // existing file untouched.
    std::ostringstream source;
    source << "#include \"platform/bitmap_fonts.h\"\n";
    WriteFont(source, "kTextFont", ConsoleFont(argv[1]));
    WriteFont(source, "kGraphicsFont", ConsoleFont(argv[2]));
    // The flush brings out write errors before the stream is tested.
    if (!(std::ofstream(argv[3]) << source.str() << std::flush)) {
        throw std::runtime_error(std::string("cannot write ") + argv[3]);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "make_bitmap_fonts: " << error.what() << '\n';
    return 1;
}
