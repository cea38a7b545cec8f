#pragma once

// The parts of a latitude and of a longitude, as every form takes them. Each form adds the places.

#include <array>
#include <string_view>

#include "astro/station.h"
#include "console/number_field.h"
#include "console/write.h"

namespace zuv {

/// The degrees, the minutes or the seconds of an angle.
struct AngleFigure {
    int Coordinates::*value;
    std::string_view pattern;  ///< an x for each digit
    int largest;

    constexpr int Digits() const { return Length(pattern); }

    constexpr NumberField FieldAt(int x, int y, Refusal refusal = Refusal::Bell) const {
        return {.x = x,
                .y = y,
                .NumFig = Digits(),
                .places = Digits(),
                .pattern = pattern,
                .MaxValue = largest,
                .refusal = refusal};
    }
};

/// The hemisphere, or the side of Greenwich.
struct AngleLetter {
    char Coordinates::*value;
    std::string_view letters;
};

struct AngleFields {
    AngleFigure degrees;
    AngleFigure minutes;
    AngleFigure seconds;
    AngleLetter letter;
};

inline constexpr AngleFields kLatitude{{&Coordinates::LAD, "xx", 89},
                                       {&Coordinates::LAM, "xx", 59},
                                       {&Coordinates::Lase, "xx", 59},
                                       {&Coordinates::LAS, "NS"}};

inline constexpr AngleFields kLongitude{{&Coordinates::LOD, "xxx", 179},
                                        {&Coordinates::LOM, "xx", 59},
                                        {&Coordinates::Lose, "xx", 59},
                                        {&Coordinates::LOS, "EW"}};

/// An angle laid out along a row of the screen.
struct AngleRow {
    struct Cell {
        AngleFigure figure;
        int x;
    };

    std::array<Cell, 3> cells;
    AngleLetter letter;
    int letter_x;

    /// With the columns of its four parts.
    constexpr AngleRow(const AngleFields& angle, int degrees_x, int minutes_x, int seconds_x,
                       int letter_x)
        : cells{{{angle.degrees, degrees_x},
                 {angle.minutes, minutes_x},
                 {angle.seconds, seconds_x}}},
          letter(angle.letter),
          letter_x(letter_x) {}
};

}  // namespace zuv
