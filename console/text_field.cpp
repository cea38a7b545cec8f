/*
 * Reads the form fields that hold a text or a single letter, key by key. `TextCheck` edits its own
 * string and repaints the field after each change. The letter fields share one loop, which writes
 * a letter only once it is accepted; `LetterCheck` wraps that loop, refusing Esc and starting it
 * again.
 */
#include "console/text_field.h"

#include "console/write.h"

namespace zuv {
namespace {

constexpr char kPlaceholder = '.';

void ShowTyped(const TextField& field, std::string_view text) {
    // The dots go down first, so a character that is rubbed out turns back into a dot, and the
    // cursor ends behind the text.
    Write(field.x, field.y, Repeated(kPlaceholder, field.length));
    Write(field.x, field.y, text);
}

}  // namespace

TextEntry TextCheck(const TextField& field, std::string_view offered) {
    GotoXY(field.x, field.y);
    std::string text;
    while (Length(text) < field.NumFig) {
        const Keystroke key = InKey();
        if (key.Key == EscapeKey || key.Key == field.way_out) return {std::nullopt, key.Key};
        if (key.Key == CarriageReturn) break;
        if (key.IsPrintable()) {
            text += field.capitals ? key.Letter() : key.Ch;
            ShowTyped(field, text);
        } else if (key.Key == BackSpaceKey && !text.empty()) {
            text.pop_back();
            ShowTyped(field, text);
        }
    }
    // `NumFig` may exceed `length`: with 12 and 10, twelve characters can be typed and the first
    // ten are kept.
    return {text.empty() ? std::string(offered) : text.substr(0, field.length)};
}

std::optional<char> LetterCheckOrEscape(const LetterField& field, char offered) {
    GotoXY(field.x, field.y);
    for (Keystroke key = InKey(); key.Key != EscapeKey; key = InKey()) {
        const char letter = key.Key == CarriageReturn ? UpCase(offered) : key.Letter();
        if (field.letters.find(letter) != std::string_view::npos) {
            Write(letter);
            return letter;
        }
        Refuse(field.refusal);
    }
    return std::nullopt;
}

char LetterCheck(const LetterField& field, char offered) {
    while (true) {
        if (const std::optional<char> letter = LetterCheckOrEscape(field, offered)) return *letter;
        Refuse(field.refusal);
    }
}

}  // namespace zuv
