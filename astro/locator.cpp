/*
 * Turns typed text into a full locator, and locators into coordinates and back. Both conversions
 * go through the same table of pairs, from the largest squares to the smallest, counting seconds
 * of arc east from 180° W and north from the South Pole.
 */
#include "astro/locator.h"

#include <algorithm>
#include <cstdlib>

namespace zuv {
namespace {

// Worked in whole seconds of arc, in which every edge and centre of a square is exact.
constexpr int kDegreeSeconds = 3600;
constexpr int kPoleToEquator = 90 * kDegreeSeconds;
constexpr int kHalfTurn = 180 * kDegreeSeconds;

/// One pair of characters. Its squares are twice as wide as they are high.
struct Pair {
    char first;
    char last;
    int height;
};

// Heights are 10°, 1° and 2.5', and widths 20°, 2° and 5'.
constexpr Pair kPairs[] = {
    {'A', 'R', 10 * kDegreeSeconds},
    {'0', '9', kDegreeSeconds},
    {'A', 'X', kDegreeSeconds / 24},
};

int SecondsOf(int degrees, int minutes, int seconds, bool negative) {
    const int size = degrees * kDegreeSeconds + minutes * 60 + seconds;
    return negative ? -size : size;
}

}  // namespace

std::optional<std::string> CompleteLocator(std::string_view typed) {
    if (typed.size() < 2) return std::nullopt;
    // Halving and doubling drops an odd last character, such as the Enter after a whole pair;
    // anything beyond six is cut off.
    std::string locator(
        typed.substr(0, std::min<std::size_t>(typed.size() / 2 * 2, kLocatorLength)));
    // The filler is taken from where the text stops: two characters get 55LL, four get LL and six
    // get nothing.
    locator += std::string_view("..55LL").substr(locator.size());
    for (int i = 0; i < kLocatorLength; ++i) {
        const Pair& pair = kPairs[i / 2];
        if (locator[i] < pair.first || locator[i] > pair.last) return std::nullopt;
    }
    return locator;
}

Coordinates CentreOf(std::string_view locator) {
    // The sum starts half a smallest square in from the corner, so it ends at a centre. JN58TD
    // comes to 41850 seconds east and 173325 north: 11°37'30" E, 48°08'45" N.
    const int half_height = kPairs[2].height / 2;
    int east = 2 * half_height - kHalfTurn;
    int north = half_height - kPoleToEquator;
    for (const Pair& pair : kPairs) {
        // The locator must be complete and valid, since its six characters are read without a
        // check.
        east += (locator[0] - pair.first) * 2 * pair.height;
        north += (locator[1] - pair.first) * pair.height;
        locator.remove_prefix(2);
    }
    const int latitude = std::abs(north);
    const int longitude = std::abs(east);
    return {latitude / kDegreeSeconds,  latitude / 60 % 60,  latitude % 60,  north < 0 ? 'S' : 'N',
            longitude / kDegreeSeconds, longitude / 60 % 60, longitude % 60, east < 0 ? 'W' : 'E'};
}

std::string LocatorOf(const Coordinates& position) {
    constexpr int kTurn = 2 * kHalfTurn;
    const int longitude = SecondsOf(position.LOD, position.LOM, position.Lose, position.IsWest());
    const int latitude = SecondsOf(position.LAD, position.LAM, position.Lase, position.IsSouth());
    // Longitude wraps round, so 180° E falls in the same square as 180° W.
    int east = ((longitude + kHalfTurn) % kTurn + kTurn) % kTurn;
    // The North Pole itself would give the letter S, one past the last; a second less keeps it in
    // R.
    int north = std::clamp(latitude + kPoleToEquator, 0, kHalfTurn - 1);
    std::string locator;
    for (const Pair& pair : kPairs) {
        locator += static_cast<char>(pair.first + east / (2 * pair.height));
        locator += static_cast<char>(pair.first + north / pair.height);
        east %= 2 * pair.height;
        north %= pair.height;
    }
    return locator;
}

std::string DisplayForm(std::string_view locator) {
    std::string shown(locator);
    for (std::size_t i = 4; i < shown.size(); ++i) {
        if (shown[i] >= 'A' && shown[i] <= 'Z') shown[i] += 'a' - 'A';
    }
    return shown;
}

}  // namespace zuv
