#pragma once

// Seeded keys and file contents that no sensible operator or disk would give.

#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "platform/files.h"
#include "platform/random.h"

namespace zuv::test {

/// The bytes of key codes and texts, one after another: Keys(F2, "12\r").
inline std::string Keys(KeyType key) { return BytesOf(key); }
inline std::string Keys(std::string_view text) { return std::string(text); }
template <class First, class Second, class... Rest>
std::string Keys(const First& first, const Second& second, const Rest&... rest) {
    return Keys(first) + Keys(second, rest...);
}

/// Keys to choose from; one that is listed twice comes twice as often. In a phrase `#` stands for
/// any digit, `$` for any number and `&` for any letter of a locator.
using Phrases = std::vector<std::string>;

template <class... Each>
Phrases AnyOf(const Each&... phrases) {
    return {Keys(phrases)...};
}

/// It never makes up a small n, so a "nan" or an "inf" can only be the program's own.
class RandomInput : public Random {
public:
    using Random::Random;

    bool OneIn(int chances) { return Below(chances) == 0; }

    template <class Value>
    Value Pick(std::initializer_list<Value> values) {
        return values.begin()[Below(static_cast<int>(values.size()))];
    }

    /// Mostly a key that has a code, but it may be any character or any scan code.
    std::string AnyKey();

    /// One of the phrases, with its blanks filled in.
    std::string Say(const Phrases& phrases);

    /// Cut short, far too long, noise, or with some of its fields changed.
    Bytes Damaged(Bytes file);

private:
    std::uint8_t AnyByte();
    char AnyCharacter();
    std::string AnyNumber();
    Bytes Noise(int length);
    void ChangeField(Bytes& file);
};

}  // namespace zuv::test
