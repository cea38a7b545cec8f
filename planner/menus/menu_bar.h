#pragma once

#include "console/menu.h"

namespace zuv::planner {

/// The bar's title, key help and quit box, with no items yet.
MenuBar DefineBarMenu();

}  // namespace zuv::planner
