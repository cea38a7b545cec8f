#pragma once

// The sky-temperature table's file: fifty rows of three reals, with no header.

#include <span>
#include <string_view>

#include "astro/sky_temperature.h"
#include "platform/files.h"

namespace zuv {

inline constexpr std::string_view kSkyFile = "ZUV1.DAT";
inline constexpr std::size_t kSkyFileSize = 900;

SkyTable DecodeSkyTable(std::span<const std::uint8_t> bytes);
Bytes EncodeSkyTable(const SkyTable& table);

/// Reads the sky table from the start of its file. A missing or short file ends the program.
SkyTable Noise_Data();

}  // namespace zuv
