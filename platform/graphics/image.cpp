/*
 * Copies rectangles between the graphics page and memory, and packs them into bytes and back.
 * `BlankImage` settles the size for copying, measuring and decoding alike, so an image taken from
 * an area decodes for that same area. `EncodeImage` and `DecodeImage` share `HeaderOf` and
 * `ShiftOf`, which keeps the two directions in step.
 */
#include "platform/graphics/image.h"

#include <algorithm>

namespace zuv {
namespace {

/// A black image the size of the part of `area` that lies on the page.
SavedImage BlankImage(Rect area) {
    const auto extent = [](int first, int last, int size) {
        // The clamps make an area off either side come out as 0 wide: 700 to 800 gives 639 - 640 +
        // 1. From -5 to 3 gives 4 columns.
        return std::max(std::clamp(last, -1, size - 1) - std::clamp(first, 0, size) + 1, 0);
    };
    const int width = extent(area.x1, area.x2, kPageWidth);
    const int height = extent(area.y1, area.y2, kPageHeight);
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, Black)};
}

Bytes HeaderOf(const SavedImage& image) {
    Bytes header{'Z', 'U', 'V', 'I'};
    for (const int size : {image.width, image.height}) {
        // A width of 640 is stored as the bytes 128 and 2.
        header.push_back(static_cast<std::uint8_t>(size));
        header.push_back(static_cast<std::uint8_t>(size >> 8));
    }
    return header;
}

int ShiftOf(std::size_t pixel) { return pixel % 2 == 0 ? 4 : 0; }

}  // namespace

SavedImage GetImage(Rect area) {
    SavedImage image = BlankImage(area);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Starts at the same trimmed corner from which `BlankImage` measured, so each read
            // stays on the page.
            image.pixels[y * image.width + x] =
                GetPixel({std::max(area.x1, 0) + x, std::max(area.y1, 0) + y});
        }
    }
    return image;
}

void PutImage(Point top_left, const SavedImage& image, Mix mix) {
    // Nothing would show, and the sums below could overflow for a far-off corner. A negative
    // corner goes on, since part of the image may reach the page.
    if (top_left.x >= kPageWidth || top_left.y >= kPageHeight) return;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            PutPixel({top_left.x + x, top_left.y + y},
                     Pen(image.pixels[y * image.width + x]).Mixing(mix));
        }
    }
}

Bytes EncodeImage(const SavedImage& image) {
    Bytes bytes = HeaderOf(image);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // The new byte starts at 0, so an odd last pixel leaves its low half 0. Three pixels take
        // two bytes after the eight of the header.
        if (i % 2 == 0) bytes.push_back(0);
        bytes.back() |= static_cast<int>(image.pixels[i]) << ShiftOf(i);
    }
    return bytes;
}

// Encoding a blank image keeps this in agreement with `EncodeImage`; an area off the page still
// has its header.
std::size_t ImageSize(Rect area) { return EncodeImage(BlankImage(area)).size(); }

std::optional<SavedImage> DecodeImage(std::span<const std::uint8_t> bytes, Rect area) {
    SavedImage image = BlankImage(area);
    const Bytes header = HeaderOf(image);
    // The length must be tested first, because `first` requires that many bytes to be there.
    if (bytes.size() < ImageSize(area) || !std::ranges::equal(header, bytes.first(header.size()))) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = static_cast<Colour>(bytes[header.size() + i / 2] >> ShiftOf(i) & 0x0F);
    }
    return image;
}

}  // namespace zuv
