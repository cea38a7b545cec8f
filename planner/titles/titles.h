#pragma once

// The two screens before the menus. Each leaves on a key, or by itself after five seconds.

namespace zuv::planner {

/// The program's name. F1 opens the version window, after which the screen starts again.
void Intro();

/// The welcome. F1 opens the version window, and then leads back to `Intro`.
void Heading();

}  // namespace zuv::planner
