#include "platform/host/key_decoder.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

#include "platform/code_page.h"
#include "platform/host/pc_keys.h"
#include "platform/keyboard.h"

namespace zuv {
namespace {

constexpr Duration kEscapePatience = 10ms;
constexpr Duration kSequencePatience = 500ms;
/// A terminal sends a paste at once, so its bytes follow one another as fast as the line carries
/// them: a byte takes 37 ms at 300 baud, with two stop bits. An Esc in an open paste that nothing
/// follows for longer was typed, so that Esc is answered however slowly the paste came.
constexpr Duration kPastedEscapePatience = 100ms;
constexpr char kRubOut = '\x7F';

constexpr std::string_view kLoneEscape = "\x1B";

/// The marks around a paste.
constexpr std::string_view kPasteStart = "\x1B[200~";
constexpr std::string_view kPasteEnd = "\x1B[201~";

/// What a sequence says besides keys.
enum class Mark { None, PasteStart, PasteEnd };

/// The keys that the front of the input stands for, and how many bytes that took.
struct Decoded {
    std::string keys;
    std::size_t length;
    Mark mark = Mark::None;
};

/// Nothing while the sequence is unfinished.
using Attempt = std::optional<Decoded>;

/// A key by the last character of its sequence, or by the number before a final '~'.
struct CursorKey {
    ScanCode scan;
    char letter;
    int number = 0;
    int other_number = 0;
};

constexpr CursorKey kCursorKeys[] = {
    {ScanCode::Up, 'A'},        {ScanCode::Down, 'B'},       {ScanCode::Right, 'C'},
    {ScanCode::Left, 'D'},      {ScanCode::Home, 'H', 1, 7}, {ScanCode::End, 'F', 4, 8},
    {ScanCode::Insert, '~', 2}, {ScanCode::Delete, '~', 3},  {ScanCode::PgUp, '~', 5},
    {ScanCode::PgDn, '~', 6},
};

/// F1 to F10 by the number before the last character, and F11 to F20 where a terminal has them.
constexpr int kFunctionKeyNumbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
constexpr int kFunctionKeyNumbersPastF10[] = {23, 24, 25, 26, 28, 29, 31, 32, 33, 34};

int LeadingNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Whether the sequence's last character follows a number, as '~' does.
bool IsNumbered(char last) { return last == '~' || last == '$' || last == '^' || last == '@'; }

/// The last parameter of "1;5", or the only one before a letter, is 1 + a bit for each modifier.
/// rxvt says Shift, Ctrl or both by the last character instead.
Modifiers ModifiersIn(std::string_view parameters, char last) {
    if (last == '$') return {.shift = true};
    if (last == '^') return {.ctrl = true};
    if (last == '@') return {.shift = true, .ctrl = true};
    const std::size_t semicolon = parameters.find(';');
    if (semicolon == std::string_view::npos && last == '~') return {};
    const int bits = std::max(LeadingNumber(parameters.substr(semicolon + 1)), 1) - 1;
    return {(bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0};
}

/// The place of `number` in `numbers`, from 1; 0 when it is not there.
int FunctionKeyOf(std::span<const int> numbers, int number) {
    const auto found = std::ranges::find(numbers, number);
    return found == numbers.end() ? 0 : static_cast<int>(found - numbers.begin()) + 1;
}

std::string KeyOfSequence(std::string_view parameters, char last, KeysPastF10 past_f10) {
    if (parameters.find_first_not_of("0123456789;") != std::string_view::npos) return {};
    const Modifiers held = ModifiersIn(parameters, last);
    if (last >= 'P' && last <= 'S') return FunctionKey(last - 'P' + 1, held);

    const int number = LeadingNumber(parameters);
    const bool numbered = IsNumbered(last);
    for (const CursorKey& key : kCursorKeys) {
        const bool named = number != 0 && (number == key.number || number == key.other_number);
        if (numbered ? named : last == key.letter) return ExtendedKey(key.scan);
    }
    if (!numbered) return {};
    if (const int f = FunctionKeyOf(kFunctionKeyNumbers, number)) return FunctionKey(f, held);
    // Shift with F11 to F20 would be keys that the PC does not have.
    const bool unmodified = last == '~' && parameters.find(';') == std::string_view::npos;
    if (past_f10 == KeysPastF10::ShiftedF1On && unmodified) {
        return FunctionKey(FunctionKeyOf(kFunctionKeyNumbersPastF10, number), {.shift = true});
    }
    return {};
}

/// rxvt ends the sequence of a shifted key in '$' after its number, where '$' would otherwise go
/// before a last character.
bool EndsShiftedKey(std::string_view input, std::size_t at) {
    return input[at] == '$' && at > 2 &&
           input.substr(2, at - 2).find_first_not_of("0123456789") == std::string_view::npos;
}

/// Esc [ or Esc O, then parameters up to a last character.
Attempt DecodeSequence(std::string_view input, KeysPastF10 past_f10) {
    if (input.starts_with("\x1B[[")) {  // the Linux console's F1 to F5
        if (input.size() < 4) return std::nullopt;
        return Decoded{input[3] <= 'E' ? FunctionKey(input[3] - 'A' + 1, {}) : "", 4};
    }
    for (std::size_t i = 2; i < input.size(); ++i) {
        if (input[i] < ' ') return Decoded{"", i};
        if (input[i] < '@' && !EndsShiftedKey(input, i)) continue;
        const std::string_view sequence = input.substr(0, i + 1);
        if (sequence == kPasteStart) return Decoded{"", i + 1, Mark::PasteStart};
        if (sequence == kPasteEnd) return Decoded{"", i + 1, Mark::PasteEnd};
        return Decoded{KeyOfSequence(input.substr(2, i - 2), input[i], past_f10), i + 1};
    }
    return std::nullopt;
}

/// A terminal's report, such as a window title, which runs to a bell or to Esc and a backslash.
Attempt SkipReport(std::string_view input) {
    const std::size_t end = input.find_first_of("\a\x1B", 2);
    if (end == std::string_view::npos) return std::nullopt;
    if (input[end] == '\a') return Decoded{"", end + 1};
    if (end + 1 == input.size()) return std::nullopt;
    return Decoded{"", input[end + 1] == '\\' ? end + 2 : end};
}

/// Whether the `length` bytes from `lead` that gave `glyph` are UTF-8. Bytes that are not could
/// stand for anything, as C0 9B written longer than it need be for Esc, or C0 80 for a zero byte.
bool IsUtf8(char lead, std::size_t length, char32_t glyph) {
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (static_cast<unsigned char>(lead) >= (length == 1 ? 0x80 : 0xF8)) return false;
    return glyph >= kLeast[length] && (glyph < 0xD800 || glyph > 0xDFFF) && glyph <= 0x10FFFF;
}

Attempt DecodeCharacter(std::string_view input) {
    const char first = input.front();
    if (first == '\0') return Decoded{"", 1};  // it would pass for the start of an extended key
    if (first == kRubOut) return Decoded{{kBackspace}, 1};
    if (first == '\n') return Decoded{{kEnter}, 1};
    const std::size_t length = Utf8Length(first);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == input.size()) return std::nullopt;
        if ((input[i] & 0xC0) != 0x80) return Decoded{"", i};
    }
    const char32_t glyph = TakeUtf8(input);
    return Decoded{IsUtf8(first, length, glyph) ? KeyOfGlyph(glyph) : "", length};
}

/// How many of the last bytes of `input` may be the first of a paste's end mark.
std::size_t StartOfPasteEnd(std::string_view input) {
    for (std::size_t length = std::min(input.size(), kPasteEnd.size() - 1); length > 0; --length) {
        if (kPasteEnd.starts_with(input.substr(input.size() - length))) return length;
    }
    return 0;
}

/// What a sequence gives when the rest of it will not come: a lone Esc was the key itself, and
/// anything longer is dropped.
std::string_view GivenUp(std::string_view unfinished) {
    return unfinished == kLoneEscape ? unfinished : std::string_view{};
}

/// Whether `input` begins with the sequence of a key, which a terminal sends for keys typed and
/// never in pasted text.
bool IsKeySequence(std::string_view input, const Decoded& decoded) {
    return decoded.length > 2 && (input[1] == '[' || input[1] == 'O') && !decoded.keys.empty();
}

Attempt Decode(std::string_view input, KeysPastF10 past_f10) {
    if (input.front() != kEscape) return DecodeCharacter(input);
    if (input.size() == 1) return std::nullopt;
    const char second = input[1];
    if (second == '[' || second == 'O') return DecodeSequence(input, past_f10);
    if (second == ']' || second == 'P' || second == '_') return SkipReport(input);
    if (static_cast<unsigned char>(second) < ' ') return Decoded{{kEscape}, 1};
    return Decoded{AltKey(second), std::min(1 + Utf8Length(second), input.size())};
}

}  // namespace

KeyInput KeyDecoder::Feed(std::string_view bytes, Duration now) {
    KeyInput keys;
    bytes = PastTheRestOfAnEndMark(bytes);
    // Alt and a letter arrive together; an Esc that came by itself was typed by itself. A paste
    // may be cut anywhere between two reads.
    const bool continues = pasting_ || bytes.starts_with('[') || bytes.starts_with('O');
    if (unfinished_ == kLoneEscape && !continues) AddKeys(keys, std::exchange(unfinished_, {}));
    unfinished_ += bytes;
    last_read_ = now;
    while (!unfinished_.empty()) {
        if (pasting_) {
            if (!TakePaste(keys)) break;
            continue;
        }
        const Attempt decoded = Decode(unfinished_, past_f10_);
        if (!decoded) break;
        if (decoded->mark == Mark::PasteStart) pasting_ = true;
        AddKeys(keys, decoded->keys);
        unfinished_.erase(0, decoded->length);
    }
    return keys;
}

std::string_view KeyDecoder::PastTheRestOfAnEndMark(std::string_view bytes) {
    if (given_up_.empty()) return bytes;
    const std::string joined = std::exchange(given_up_, {}) + std::string(bytes);
    const std::size_t rest = kPasteEnd.size() - (joined.size() - bytes.size());
    if (joined.starts_with(kPasteEnd)) return bytes.substr(rest);
    // Three bytes or more of the mark are not what anyone types after Esc.
    if (kPasteEnd.starts_with(joined) && joined.size() > 2) {
        given_up_ = joined;
        return {};
    }
    return bytes;
}

bool KeyDecoder::TakePaste(KeyInput& keys) {
    // The end mark ends a paste wherever it stands, even where the paste's last bytes begin a
    // sequence that would take the mark's first bytes as its own.
    const std::size_t end = unfinished_.find(kPasteEnd);
    const bool ended = end != std::string::npos;
    const std::string_view paste =
        std::string_view(unfinished_)
            .substr(0, ended ? end : unfinished_.size() - StartOfPasteEnd(unfinished_));
    std::size_t taken = 0;
    while (taken < paste.size()) {
        const std::string_view rest = paste.substr(taken);
        const Attempt decoded = Decode(rest, past_f10_);
        if (!decoded) break;
        if (IsKeySequence(rest, *decoded)) {
            // The paste's end was lost, and this key and all after it were typed.
            unfinished_.erase(0, taken);
            pasting_ = false;
            return true;
        }
        AddKeys(keys, decoded->keys, true);
        taken += decoded->length;
    }
    if (!ended) {
        unfinished_.erase(0, taken);
        return false;
    }
    AddKeys(keys, GivenUp(paste.substr(taken)), true);
    unfinished_.erase(0, end + kPasteEnd.size());
    pasting_ = false;
    return true;
}

std::optional<Duration> KeyDecoder::Deadline() const {
    if (unfinished_.empty()) return std::nullopt;
    // In a paste, only an Esc waits: the rest of anything else comes with the paste.
    if (pasting_) {
        if (!unfinished_.ends_with(kEscape)) return std::nullopt;
        return last_read_ + kPastedEscapePatience;
    }
    return last_read_ + (unfinished_ == kLoneEscape ? kEscapePatience : kSequencePatience);
}

KeyInput KeyDecoder::GiveUp() {
    KeyInput keys;
    std::string unfinished = std::exchange(unfinished_, {});
    // The first bytes of an end mark may yet be followed by the rest, which is no key either.
    if (kPasteEnd.starts_with(unfinished) && unfinished.size() < kPasteEnd.size()) {
        given_up_ = unfinished;
    }
    if (!pasting_) {
        AddKeys(keys, GivenUp(unfinished));
        return keys;
    }
    // An Esc that nothing followed was typed, after a paste whose end was lost; what came before
    // it was pasted.
    const bool typed_escape = unfinished.ends_with(kEscape);
    if (typed_escape) unfinished.pop_back();
    AddKeys(keys, GivenUp(unfinished), true);
    if (typed_escape) AddKeys(keys, kLoneEscape);
    pasting_ = false;
    return keys;
}

}  // namespace zuv
