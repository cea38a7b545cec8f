#pragma once

#include <array>

#include "platform/colour.h"

namespace zuv {

inline constexpr int kPageWidth = 640;
inline constexpr int kPageHeight = 350;

/// Palette indices, row after row; x and y count from 0.
using Pixels = std::array<Colour, kPageWidth * kPageHeight>;

struct GraphicsPage {
    bool shown = false;  ///< in place of the text page
    Pixels pixels{};
};

}  // namespace zuv
