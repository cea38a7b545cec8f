#pragma once

// The line under the station list on which questions are asked.

#include "console/write.h"

namespace zuv {

inline constexpr int kPromptRow = 24;
inline constexpr int kPromptColumn = 26;

/// Blanks the line in the current colour and leaves the cursor at its start.
inline void ClearPromptLine() {
    constexpr int kWidth = 35;
    Write(kPromptColumn, kPromptRow, Blanks(kWidth));
    GotoXY(kPromptColumn, kPromptRow);
}

}  // namespace zuv
