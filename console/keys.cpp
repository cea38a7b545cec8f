/*
 * Turns the bytes of the keyboard into key codes and back, with the same two tables for both
 * directions. InKey reads one byte, or two for an extended key, and looks it up in the table for
 * its kind; a key that finds no code takes the caller's `previous`. BytesOf searches by code and
 * ignores the key set.
 */
#include "console/keys.h"

#include <optional>

namespace zuv {
namespace {

/// `count` neighbouring scan codes, from `offset` past `scan`, with neighbouring key codes.
struct ExtendedRun {
    KeyType first;
    ScanCode scan;
    int count = 1;
    int offset = 0;
    KeySet set = KeySet::Basic;
};

// A run needs its KeyType values in the same unbroken order as its scan codes. Alt+F5 and Alt+F6
// are 4 and 5 past Alt+F1; Alt+F3 falls between the runs and has no code.
constexpr ExtendedRun kExtendedKeys[] = {
    {F1, ScanCode::F1, 10},
    {ShiftF1, ScanCode::ShiftF1, 10},
    {CtrlF1, ScanCode::CtrlF1, 10, 0, KeySet::Full},
    {AltF1, ScanCode::AltF1, 2, 0, KeySet::Full},
    {AltF5, ScanCode::AltF1, 2, 4, KeySet::Full},
    {AltF10, ScanCode::AltF1, 1, 9, KeySet::Full},
    {HomeKey, ScanCode::Home},
    {UpArrow, ScanCode::Up},
    {PgUp, ScanCode::PgUp},
    {LeftArrow, ScanCode::Left},
    {RightArrow, ScanCode::Right},
    {EndKey, ScanCode::End},
    {DownArrow, ScanCode::Down},
    {PgDn, ScanCode::PgDn},
    {InsertKey, ScanCode::Insert},
    {DelKey, ScanCode::Delete},
};

struct PlainKey {
    KeyType key;
    char character;
    KeySet set = KeySet::Basic;
};

constexpr PlainKey kPlainKeys[] = {
    {BackSpaceKey, kBackspace},    {TabKey, kTab},  {CarriageReturn, kEnter},
    {EscapeKey, kEscape},          {SpaceKey, ' '}, {PlusKey, '+', KeySet::Full},
    {MinusKey, '-', KeySet::Full},
};

std::optional<KeyType> ExtendedCode(char scan, KeySet set) {
    for (const ExtendedRun& run : kExtendedKeys) {
        const int place =
            static_cast<unsigned char>(scan) - static_cast<int>(run.scan) - run.offset;
        // The comparison relies on Basic coming before Full, so that the full set takes in the
        // basic one.
        if (run.set <= set && place >= 0 && place < run.count) {
            return static_cast<KeyType>(static_cast<int>(run.first) + place);
        }
    }
    return std::nullopt;
}

std::optional<KeyType> PlainCode(char character, KeySet set) {
    for (const PlainKey& plain : kPlainKeys) {
        if (plain.set <= set && plain.character == character) return plain.key;
    }
    // In the basic set '-' gets this far and counts as a number; in the full set the table has
    // already made it MinusKey.
    if (character == '-' || character == '.' || (character >= '0' && character <= '9')) {
        return NumberKey;
    }
    if (static_cast<unsigned char>(character) > ' ') return TextKey;
    return std::nullopt;
}

}  // namespace

char Keystroke::Letter() const { return Fk ? '\0' : UpCase(Ch); }

Keystroke InKey(KeySet set, KeyType previous) {
    const char first = ReadKey();
    if (first != kExtendedKey) return {first, false, PlainCode(first, set).value_or(previous)};
    // The second byte has to be read here, or the next call would take the scan code for a
    // character.
    const char scan = ReadKey();
    return {scan, true, ExtendedCode(scan, set).value_or(previous)};
}

std::string BytesOf(KeyType key) {
    for (const PlainKey& plain : kPlainKeys) {
        if (plain.key == key) return {plain.character};
    }
    for (const ExtendedRun& run : kExtendedKeys) {
        const int place = static_cast<int>(key) - static_cast<int>(run.first);
        if (place >= 0 && place < run.count) return ExtendedKey(run.scan, run.offset + place);
    }
    return {};
}

}  // namespace zuv
