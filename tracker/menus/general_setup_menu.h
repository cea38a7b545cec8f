#pragma once

#include "console/menu.h"
#include "tracker/setup.h"
#include "tracker/targets.h"

namespace zuv::tracker {

class GeneralSetupMenu {
public:
    GeneralSetupMenu(filedata& setup, TargetSelection& target) : setup_(setup), target_(target) {}

    void Open();

    /// The menu next opens on this item, or on its first if it has no such item.
    void Preselect(int MenuSelect);

private:
    MenuItems Items();

    filedata& setup_;
    TargetSelection& target_;
    MenuType menu_{.area = {25, 7, 59, 16}};
};

}  // namespace zuv::tracker
