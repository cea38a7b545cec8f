#pragma once

#include <string>

#include "astro/coordinates.h"

namespace zuv {

/// A place on the Earth in degrees, minutes and seconds, with its letters.
struct Coordinates {
    int LAD = 0;
    int LAM = 0;
    int Lase = 0;
    char LAS = 'N';  ///< 'N' or 'S'
    int LOD = 0;
    int LOM = 0;
    int Lose = 0;
    char LOS = 'E';  ///< 'E' or 'W'

    /// Either case counts; any other character is north, or east.
    bool IsSouth() const { return LAS == 'S' || LAS == 's'; }
    bool IsWest() const { return LOS == 'W' || LOS == 'w'; }

    bool operator==(const Coordinates&) const = default;
};

/// Always worked out from the coordinates, so that the two cannot come apart.
Site SiteOf(const Coordinates& position);

inline constexpr int kCallLength = 8;
inline constexpr int kQthLength = 15;

/// The home station, a DX station or an entry of the station database.
struct Station {
    std::string CALL;
    std::string QTH;
    Real GMT;  ///< hours; local winter time = UTC + GMT
    Coordinates position;

    bool operator==(const Station&) const = default;
};

/// Stands for the call of the DX station while there is none.
inline constexpr std::string_view kNoCall = "..Nil";

/// The location of a station that is known only by its locator, which is then its call.
inline constexpr std::string_view kGridSquare = "Grid Square";

}  // namespace zuv
