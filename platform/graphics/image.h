#pragma once

// Rectangles of the graphics page, kept in memory or in a file.

#include <optional>
#include <span>
#include <vector>

#include "platform/files.h"
#include "platform/graphics/draw.h"

namespace zuv {

struct SavedImage {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  ///< row after row

    bool operator==(const SavedImage&) const = default;
};

/// The part of `area` that lies on the page.
SavedImage GetImage(Rect area);

void PutImage(Point top_left, const SavedImage& image, Mix mix = Mix::Replace);

/// The stored form is the same on every host: the letters "ZUVI", the width and the height in two
/// bytes each, low byte first, and then the pixels row after row, two to a byte with the earlier
/// one in the high four bits. Rows are not padded; an odd last pixel is paired with black.
Bytes EncodeImage(const SavedImage& image);

/// The number of bytes in the stored form of `area`.
std::size_t ImageSize(Rect area);

/// Nothing unless `bytes` begin with a whole image of the size of `area`. What follows is ignored.
std::optional<SavedImage> DecodeImage(std::span<const std::uint8_t> bytes, Rect area);

}  // namespace zuv
