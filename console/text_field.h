#pragma once

// The fields of a form that take no number: a call sign or a name, and a choice of letters.

#include <optional>
#include <string>
#include <string_view>

#include "console/alerts.h"
#include "console/keys.h"

namespace zuv {

struct TextField {
    int x = 1;
    int y = 1;
    int length = 0;               ///< characters kept, and dots shown once typing starts
    int NumFig = length;          ///< characters after which the entry ends by itself
    bool capitals = false;        ///< letters are taken in upper case
    KeyType way_out = EscapeKey;  ///< abandons the entry, as Esc does
};

struct TextEntry {
    std::optional<std::string> text;  ///< none when the entry was abandoned
    KeyType abandoned_by = NullKey;
};

/// Reads a text in the current colours; an empty one gives `offered`. Backspace rubs out the last
/// character, and other control and extended keys are ignored.
TextEntry TextCheck(const TextField& field, std::string_view offered);

struct LetterField {
    int x = 1;
    int y = 1;
    std::string_view letters;  ///< the capitals to choose from
    Refusal refusal = Refusal::Bell;
};

/// Waits for one of the field's letters, in either case, and writes it there as a capital. Enter
/// stands for `offered`. Every other key is refused, and so is an `offered` that is no such letter.
char LetterCheck(const LetterField& field, char offered);

/// The same, but Esc gives up.
std::optional<char> LetterCheckOrEscape(const LetterField& field, char offered);

}  // namespace zuv
