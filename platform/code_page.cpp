/*
 * Converts strings between UTF-8 and code page bytes, one character at a time.
 */
#include "platform/code_page.h"

namespace zuv {

std::string FromUtf8(std::string_view text) {
    std::string codes;
    while (!text.empty()) {
        codes += CodeOf(TakeUtf8(text)).value_or('?');
    }
    return codes;
}

std::string ToUtf8(std::string_view codes) {
    std::string text;
    const auto append = [&text](char32_t byte) { text += static_cast<char>(byte); };
    for (const char code : codes) {
        const char32_t glyph = GlyphOf(code);
        if (glyph < 0x80) {
            append(glyph);
            continue;
        }
        // Two bytes reach up to U+07FF, so ° (U+00B0) becomes C2 B0; ═ (U+2550) takes three, E2 95
        // 90. No glyph in the table needs four.
        if (glyph < 0x800) {
            append(0xC0 | glyph >> 6);
        } else {
            append(0xE0 | glyph >> 12);
            append(0x80 | (glyph >> 6 & 0x3F));
        }
        append(0x80 | (glyph & 0x3F));
    }
    return text;
}

}  // namespace zuv
