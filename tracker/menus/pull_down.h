#pragma once

#include <functional>
#include <vector>

#include "console/menu.h"

namespace zuv::tracker {

using MenuItems = std::vector<MenuItem>;

/// Runs a pull-down whose labels show settings, until Esc. `define` makes its items, at the start
/// and again after each one that is chosen, so that no label is ever behind its setting.
void RunSettingsMenu(MenuType& menu, const std::function<MenuItems()>& define);

}  // namespace zuv::tracker
