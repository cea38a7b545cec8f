#include "platform/host/key_decoder.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/code_page.h"
#include "platform/host/pc_keys.h"
#include "platform/keyboard.h"

namespace zuv {
namespace {

constexpr Duration kEscapePatience = 10ms;
constexpr Duration kSequencePatience = 500ms;

/// A terminal sends a paste at once, so it comes as fast as the line carries it: 960 bytes a
/// second at 9600 baud. A key held down brings far fewer, eight bytes at the most some thirty
/// times a second. So a paste whose end never comes, as when the terminal died in the middle of
/// one, is over within a couple of seconds however long a key is held after it, and the keys that
/// follow are typed; a paste of any length that keeps the pace is whole.
constexpr Duration::rep kSlowestPaste = 960;  ///< bytes a second
/// How far a paste may fall behind that pace, which is also the longest pause in one.
constexpr Duration kPastePatience = 1s;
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

constexpr int kFunctionKeyNumbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};

int LeadingNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// The last parameter of "1;5", or the only one before a letter, is 1 + a bit for each modifier.
Modifiers ModifiersIn(std::string_view parameters, char last) {
    const std::size_t semicolon = parameters.find(';');
    if (semicolon == std::string_view::npos && last == '~') return {};
    const int bits = std::max(LeadingNumber(parameters.substr(semicolon + 1)), 1) - 1;
    return {(bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0};
}

std::string KeyOfSequence(std::string_view parameters, char last) {
    if (parameters.find_first_not_of("0123456789;") != std::string_view::npos) return {};
    const Modifiers held = ModifiersIn(parameters, last);
    if (last >= 'P' && last <= 'S') return FunctionKey(last - 'P' + 1, held);

    const int number = LeadingNumber(parameters);
    for (const CursorKey& key : kCursorKeys) {
        const bool numbered = number != 0 && (number == key.number || number == key.other_number);
        if (last == '~' ? numbered : last == key.letter) return ExtendedKey(key.scan);
    }
    if (last != '~') return {};
    const auto* found = std::ranges::find(kFunctionKeyNumbers, number);
    return FunctionKey(static_cast<int>(found - kFunctionKeyNumbers) + 1, held);
}

/// Esc [ or Esc O, then parameters up to a last character.
Attempt DecodeSequence(std::string_view input) {
    if (input.starts_with("\x1B[[")) {  // the Linux console's F1 to F5
        if (input.size() < 4) return std::nullopt;
        return Decoded{input[3] <= 'E' ? FunctionKey(input[3] - 'A' + 1, {}) : "", 4};
    }
    for (std::size_t i = 2; i < input.size(); ++i) {
        if (input[i] < ' ') return Decoded{"", i};
        if (input[i] < '@') continue;
        const std::string_view sequence = input.substr(0, i + 1);
        if (sequence == kPasteStart) return Decoded{"", i + 1, Mark::PasteStart};
        if (sequence == kPasteEnd) return Decoded{"", i + 1, Mark::PasteEnd};
        return Decoded{KeyOfSequence(input.substr(2, i - 2), input[i]), i + 1};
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
    return Decoded{KeyOfGlyph(TakeUtf8(input)), length};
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

Attempt Decode(std::string_view input) {
    if (input.front() != kEscape) return DecodeCharacter(input);
    if (input.size() == 1) return std::nullopt;
    const char second = input[1];
    if (second == '[' || second == 'O') return DecodeSequence(input);
    if (second == ']' || second == 'P' || second == '_') return SkipReport(input);
    if (static_cast<unsigned char>(second) < ' ') return Decoded{{kEscape}, 1};
    return Decoded{AltKey(second), std::min(1 + Utf8Length(second), input.size())};
}

}  // namespace

KeyInput KeyDecoder::Feed(std::string_view bytes, Duration now) {
    // A paste that has fallen behind is over, just as one whose end did not come in time.
    KeyInput keys = pasting_ && !PasteGoesOn(bytes.size(), now) ? GiveUp() : KeyInput{};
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
        const Attempt decoded = Decode(unfinished_);
        if (!decoded) break;
        if (decoded->mark == Mark::PasteStart) {
            pasting_ = true;
            paste_lapses_ = now + kPastePatience;
        }
        AddKeys(keys, decoded->keys);
        unfinished_.erase(0, decoded->length);
    }
    return keys;
}

bool KeyDecoder::PasteGoesOn(std::size_t length, Duration now) {
    // A read that comes late brings what came meanwhile, so its bytes count before the time does.
    paste_lapses_ += Duration{1s} * static_cast<Duration::rep>(length) / kSlowestPaste;
    if (now >= paste_lapses_) return false;
    // However far ahead of the pace a paste came, a pause in it is no longer than the patience.
    paste_lapses_ = std::min(paste_lapses_, now + kPastePatience);
    return true;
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
        const Attempt decoded = Decode(paste.substr(taken));
        if (!decoded) break;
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
    if (pasting_) return paste_lapses_;
    if (unfinished_.empty()) return std::nullopt;
    return last_read_ + (unfinished_ == kLoneEscape ? kEscapePatience : kSequencePatience);
}

KeyInput KeyDecoder::GiveUp() {
    KeyInput keys;
    const std::string unfinished = std::exchange(unfinished_, {});
    AddKeys(keys, GivenUp(unfinished), pasting_);
    pasting_ = false;
    return keys;
}

}  // namespace zuv
