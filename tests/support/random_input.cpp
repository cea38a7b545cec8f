/*
 * Makes random keystrokes, number texts and broken file contents. Every choice goes back to Below,
 * directly or through OneIn and Pick, so adding or reordering a draw changes what follows it. Key
 * texts come from templates that Say fills in, while damage either rewrites a large part of a file
 * or overwrites small fields in place.
 */
#include "tests/support/random_input.h"

#include <algorithm>

namespace zuv::test {

std::string RandomInput::AnyKey() {
    if (OneIn(4)) return {AnyCharacter()};
    if (OneIn(20)) return {kExtendedKey, AnyCharacter()};
    // Runs from 1 to EscapeKey inclusive, so key code 0 is never drawn.
    const auto key = static_cast<KeyType>(1 + Below(static_cast<int>(EscapeKey)));
    if (key == TextKey) return Say({"&", "Y"});
    return key == NumberKey ? AnyNumber() : BytesOf(key);
}

// Needs at least one phrase. Characters other than the three blanks pass through, so "#e-#" may
// give "4e-7".
std::string RandomInput::Say(const Phrases& phrases) {
    std::string keys;
    for (const char key : phrases[Below(static_cast<int>(phrases.size()))]) {
        switch (key) {
            case '#': keys += static_cast<char>('0' + Below(10)); break;
            case '&': keys += static_cast<char>('A' + Below(18)); break;
            // AnyNumber may call back into Say, but its templates hold no `$`, so the recursion
            // ends there.
            case '$': keys += AnyNumber(); break;
            default: keys += key;
        }
    }
    return keys;
}

// Needs at least eight bytes, since the header case fills size - 8 bytes with noise.
Bytes RandomInput::Damaged(Bytes file) {
    constexpr int kLongestHeader = 8;
    const int size = static_cast<int>(file.size());
    // `length` is the final size: keeping `size` bytes appends, keeping 0 replaces everything.
    const auto noise_from = [&](int kept, int length) {
        const Bytes noise = Noise(length - kept);
        file.resize(kept);
        file.insert(file.end(), noise.begin(), noise.end());
    };
    switch (Below(12)) {
        case 0: file.resize(Pick({0, 1, size - 1, Below(size)})); break;
        case 1: noise_from(size, size + Pick({1, size, Below(200'000)})); break;
        case 2: noise_from(0, Pick({size, Below(2 * size)})); break;
        case 3: noise_from(kLongestHeader, size); break;
        case 4: file.assign(size, Pick({0x00, 0x7F, 0x80, 0xFF})); break;
        default:
            // Seven draws in twelve land here. A file of 2000 bytes gets 1 to 106 changes, which
            // may overlap.
            for (int fields = 1 + Below(6 + std::min(size / 20, 500)); fields > 0; --fields) {
                ChangeField(file);
            }
    }
    return file;
}

std::uint8_t RandomInput::AnyByte() {
    const int byte = Below(256);
    return byte == 'n' ? 'N' : byte;
}

/// No keyboard sends a zero byte by itself.
char RandomInput::AnyCharacter() { return static_cast<char>(std::max<int>(AnyByte(), 1)); }

std::string RandomInput::AnyNumber() {
    if (OneIn(3)) {
        return Pick({"0", "-0", "-1", "90", "-90", "180", "359", "360", "99999", "-9999", ".001",
                     "1e38", "-9e37", "1e-38", "1e99"});
    }
    return Say({"#", "##", "##", "###", "#.#", "##.#", "-#", "-##", ".##", "#e#", "#e-#", "-#e##"});
}

Bytes RandomInput::Noise(int length) {
    Bytes noise(length);
    std::ranges::generate(noise, [this] { return AnyByte(); });
    return noise;
}

/// Writes a stray byte, or an integer or a real from the end of its range, at any place.
void RandomInput::ChangeField(Bytes& file) {
    static const Bytes kExtremes[] = {Bytes(2, 0x00), Bytes(2, 0xFF), {0xFF, 0x7F},
                                      {0x00, 0x80},   Bytes(6, 0xFF), {0x01, 0, 0, 0, 0, 0}};
    const Bytes field = OneIn(3) ? Noise(1) : kExtremes[Below(std::size(kExtremes))];
    // The field may end on the last byte: six bytes in a file of 100 start at 0 to 94.
    const int last_place = static_cast<int>(file.size() - field.size());
    std::ranges::copy(field, file.begin() + Below(last_place + 1));
}

}  // namespace zuv::test
