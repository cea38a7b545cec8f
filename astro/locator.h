#pragma once

// Maidenhead locators: six characters, longitude before latitude in each of three pairs.

#include <optional>
#include <string>
#include <string_view>

#include "astro/station.h"

namespace zuv {

inline constexpr int kLocatorLength = 6;

/// Completes and checks what was typed, in capitals and with the Enter that may have ended it:
/// JN58 becomes JN58LL and JN becomes JN55LL. Nothing when that is no valid locator.
std::optional<std::string> CompleteLocator(std::string_view typed);

/// The centre of the square that a valid locator names.
Coordinates CentreOf(std::string_view locator);

/// In capitals.
std::string LocatorOf(const Coordinates& position);

/// With the last pair in lower case: JN58td.
std::string DisplayForm(std::string_view locator);

}  // namespace zuv
