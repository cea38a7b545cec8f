#pragma once

// Console output in one call: Write(5, 24, Key("[Esc]"), Hint(" Return to Menu"));

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/text_page.h"

namespace zuv {

/// A text with its colour, which stays the current one afterwards.
struct Span {
    Colour colour;
    std::string_view text;
};

/// The name of a key, and what it does.
constexpr Span Key(std::string_view text) { return {White, text}; }
constexpr Span Hint(std::string_view text) { return {Yellow, text}; }

/// The name of a quantity, and its value.
constexpr Span Label(std::string_view text) { return {LightGreen, text}; }
constexpr Span Value(std::string_view text) { return {Yellow, text}; }

inline constexpr char kDegree = U'°'_cp;

inline std::string Repeated(char glyph, int count) {
    std::string text;
    return text.append(static_cast<std::size_t>(std::max(count, 0)), glyph);
}

inline std::string Blanks(int count) { return Repeated(' ', count); }

constexpr int Length(std::string_view text) { return static_cast<int>(text.size()); }

inline void WritePiece(std::string_view text) { WriteText(text); }
inline void WritePiece(char glyph) { WriteText({&glyph, 1}); }
inline void WritePiece(Colour colour) { TextColor(colour); }
inline void WritePiece(Span span) {
    TextColor(span.colour);
    WriteText(span.text);
}

/// A text or a character. A number is none: it is formatted first, never taken for a code.
template <class T>
concept TextPiece = std::convertible_to<T, std::string_view> || std::same_as<T, char>;

/// A text, a character, a `Span`, or a `Colour` for what follows.
template <class T>
concept Piece = TextPiece<T> || std::same_as<T, Colour> || std::same_as<T, Span>;

/// Writes the pieces one after another at the cursor.
template <Piece... Pieces>
void Write(const Pieces&... pieces) {
    (WritePiece(pieces), ...);
}

/// Writes the pieces one after another from column x of row y.
template <Piece... Pieces>
void Write(int x, int y, const Pieces&... pieces) {
    GotoXY(x, y);
    (WritePiece(pieces), ...);
}

/// Writes one line below another from (x, y).
template <class Lines = std::initializer_list<std::string_view>>
void WriteLines(int x, int y, Colour colour, const Lines& lines) {
    for (const std::string_view line : lines) {
        Write(x, y++, colour, line);
    }
}

/// Joins texts and characters.
template <TextPiece... Texts>
std::string Join(const Texts&... texts) {
    std::string joined;
    ((joined += texts), ...);
    return joined;
}

/// One fixed text of a screen, for layouts that a table drives.
struct Caption {
    int x;
    int y;
    Colour colour;
    std::string_view text;
};

template <class Captions>
void WriteCaptions(const Captions& captions) {
    for (const Caption& caption : captions) {
        Write(caption.x, caption.y, caption.colour, caption.text);
    }
}

}  // namespace zuv
