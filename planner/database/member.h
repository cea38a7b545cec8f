#pragma once

// The records of the station database's file: one that holds the count, then the stations.

#include <optional>
#include <span>
#include <vector>

#include "astro/station.h"
#include "platform/files.h"

namespace zuv::planner {

inline constexpr std::string_view kDatabaseFile = "ZUV2.DAT";
inline constexpr std::size_t kMemberSize = 46;

inline constexpr int MaxMembers = 500;

/// Records up to this number come with the program; the rest are the user's own.
inline constexpr int kMainBaseSize = 420;

/// A station, or a heading line of the list, which has this for a call and its text for a location.
using Member = Station;
inline constexpr std::string_view kHeadingCall = "**";

/// The whole file; the first member is record 1.
Bytes EncodeMembers(std::span<const Member> members);

/// Nothing when the count is not 0 to `MaxMembers`, or the file is shorter than its count says.
std::optional<std::vector<Member>> DecodeMembers(std::span<const std::uint8_t> file);

}  // namespace zuv::planner
