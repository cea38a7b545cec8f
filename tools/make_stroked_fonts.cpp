// Turns Hershey fonts into the arrays that platform/graphics/stroked_fonts.h declares.
//
//     make_stroked_fonts OUTPUT.cpp NAME FONT.jhf [NAME FONT.jhf ...]
//
// A font file has a line for each character from the blank upward: a glyph number and a count in
// eight columns, then pairs of letters that stand for coordinates, with 'R' as 0 and y downward.
// The first pair holds the left and the right edge, and " R" lifts the pen.

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/graphics/stroked_fonts.h"

namespace {

constexpr std::size_t kFirstPair = 8;
constexpr char kBaseline = 'R' + 9;

void WriteVertices(std::ostream& out, const std::string& line) {
    const char left = line[kFirstPair];
    bool lifted = true;
    for (std::size_t at = kFirstPair + 2; at + 1 < line.size(); at += 2) {
        const bool lifts = line[at] == ' ';
        if (!lifts) {
            out << '{' << line[at] - left << ',' << kBaseline - line[at + 1] << ',' << lifted
                << "},";
        }
        lifted = lifts;
    }
}

void WriteFont(std::ostream& out, const std::string& name, const std::string& path) {
    std::ifstream file(path);
    std::ostringstream glyphs;
    for (int code = zuv::kFirstStrokedGlyph; code <= zuv::kLastStrokedGlyph; ++code) {
        std::string line;
        if (!std::getline(file, line) || line.size() < kFirstPair + 2) {
            throw std::runtime_error(path + " is not a Hershey font with all of ASCII");
        }
        glyphs << "    {" << line[kFirstPair + 1] - line[kFirstPair] << ", {";
        if (line.size() >= kFirstPair + 4) {
            out << "constexpr zuv::Vertex " << name << code << "[] = {";
            WriteVertices(out, line);
            out << "};\n";
            glyphs << name << code;
        }
        glyphs << "}},\n";
    }
    out << "const zuv::StrokedFont zuv::" << name << " = {{\n" << glyphs.str() << "}};\n";
}

}  // namespace

int main(int argc, char* argv[]) try {
    if (argc < 4 || argc % 2 != 0) throw std::runtime_error("usage: OUTPUT.cpp NAME FONT.jhf ...");
    std::ostringstream source;
    source << std::boolalpha << "#include \"platform/graphics/stroked_fonts.h\"\n";
    for (int i = 2; i < argc; i += 2) {
        WriteFont(source, argv[i], argv[i + 1]);
    }
    if (!(std::ofstream(argv[1]) << source.str() << std::flush)) {
        throw std::runtime_error(std::string("cannot write ") + argv[1]);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "make_stroked_fonts: " << error.what() << '\n';
    return 1;
}
