#pragma once

// The fields of a record as the add form and the change form ask for them on the prompt line.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "astro/forms/angle_fields.h"
#include "console/keys.h"
#include "planner/database/member.h"

namespace zuv::planner {

struct CallPart {
    KeyType way_out = EscapeKey;
};

struct LocationPart {};

struct ZonePart {};

struct MemberField {
    std::string_view label;   ///< in front of the value that a record has
    std::string_view prompt;  ///< in front of the new one
    std::variant<CallPart, LocationPart, ZonePart, AngleFigure, AngleLetter> part;
};

/// All of them, in the order in which they are asked: the call and the location come first.
std::span<const MemberField> MemberFields();

std::string ValueText(const MemberField& field, const Member& record);

/// Enter alone gives the field of `TempDX`, and an accepted value goes there as well as into
/// `record`. The result is the key with which a text was abandoned, and otherwise `NullKey`.
KeyType EnterField(const MemberField& field, Member& record, Member& TempDX);

}  // namespace zuv::planner
