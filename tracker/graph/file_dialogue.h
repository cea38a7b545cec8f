#pragma once

// What the file commands of Graph Track ask and say on the status line.

#include <string>
#include <string_view>

#include "console/keys.h"
#include "platform/colour.h"
#include "platform/files.h"

namespace zuv::tracker {

/// Shows `question` and waits for one key.
Keystroke Ask(std::string_view question, Colour colour);

struct NameEntry {
    std::string name;  ///< up to eight capitals and digits
    bool escaped = false;
};

/// Enter, Esc or the eighth character ends the entry.
NameEntry AskName(std::string_view prompt, Colour colour);

/// Shows "Error..NIL Saved !" for a second.
void ReportNothingSaved();

inline constexpr std::string_view kFileNotFound = "File Not Found !";

/// Shows `complaint` with a low tone, and clears the line again.
void RefuseFile(std::string_view complaint, Colour colour);

/// Deletes a file, or says why not.
void DeleteFile(std::string_view name, Colour colour);

}  // namespace zuv::tracker
