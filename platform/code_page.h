#pragma once

// Every string in the programs, on the screen, in the files and on paper is code page 437.
// Source files write its glyphs as themselves and mark them: "╔══╗"_cp, U'°'_cp.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zuv {

/// The glyph of each of the 256 codes.
inline constexpr std::u32string_view kCodePage =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";

constexpr char32_t GlyphOf(char code) { return kCodePage[static_cast<unsigned char>(code)]; }

/// The code that shows `glyph`. ASCII, its control characters included, stands for itself.
constexpr std::optional<char> CodeOf(char32_t glyph) {
    const std::size_t code = glyph < 0x80 ? glyph : kCodePage.find(glyph);
    if (code == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(code);
}

/// The number of bytes in the UTF-8 character that begins with `lead`.
constexpr std::size_t Utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

/// Removes the first character from UTF-8 `text`, which is not empty, and returns it.
constexpr char32_t TakeUtf8(std::string_view& text) {
    const std::string_view bytes = text.substr(0, Utf8Length(text.front()));
    text.remove_prefix(bytes.size());
    char32_t glyph = static_cast<unsigned char>(bytes.front());
    if (bytes.size() > 1) glyph &= 0x7FU >> bytes.size();
    for (const char byte : bytes.substr(1)) {
        glyph = glyph << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    return glyph;
}

/// Converts host text; a character that the code page lacks becomes '?'.
std::string FromUtf8(std::string_view text);

/// The glyphs of `codes` as host text.
std::string ToUtf8(std::string_view codes);

/// A string literal converted by the compiler, which refuses a glyph that the code page lacks.
template <std::size_t Size>
struct CodePageLiteral {
    std::array<char, Size> codes{};

    constexpr CodePageLiteral(const char (&utf8)[Size]) {
        std::string_view rest(utf8, Size - 1);
        for (std::size_t i = 0; !rest.empty(); ++i) {
            codes[i] = CodeOf(TakeUtf8(rest)).value();
        }
    }
};

template <CodePageLiteral Literal>
constexpr const char* operator""_cp() {
    return Literal.codes.data();
}

constexpr char operator""_cp(char32_t glyph) { return CodeOf(glyph).value(); }

}  // namespace zuv
