#pragma once

// The pages of the station list, and the prompt line below them.

#include <string_view>

#include "planner/database/station_database.h"

namespace zuv::planner {

/// What the list has been opened for.
enum class Purpose { SelectDx, SelectHome, Change, Add, Delete };

/// Draws the page last turned to, and leaves the cursor where the answer is to be typed.
void ListRecords(const StationDatabase& database, Purpose purpose);

/// Turns `step` pages on or back; the first page follows the last.
void TurnPage(StationDatabase& database, int step);

/// Turns to the last of the user's stations, or to the first page when there are none.
void TurnToUserBase(StationDatabase& database);

/// Clears the prompt line and writes `text` there in yellow.
void Prompt(std::string_view text);

/// These stay on the prompt line for two seconds.
void SayRefused(std::string_view reason);
void SayNotFound(std::string_view S);

}  // namespace zuv::planner
