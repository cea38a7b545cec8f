#pragma once

namespace zuv::planner {

/// The whole program: reads its files, shows the titles and runs the menus until the user quits.
void RunPlanner();

}  // namespace zuv::planner
