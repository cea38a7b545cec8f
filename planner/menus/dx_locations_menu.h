#pragma once

#include "planner/database/station_database.h"
#include "planner/menus/general_setup_menu.h"

namespace zuv::planner {

/// The DX Locations pull-down, with the home and DX calls below its items.
class DxLocationsMenu {
public:
    /// After each item's work, `general_setup` opens on the item with the same number.
    DxLocationsMenu(const MenuBar& bar, GeneralSetupMenu& general_setup, StationDatabase& database,
                    DxStation& dx, filedata& setup)
        : bar_(bar), general_setup_(general_setup), database_(database), dx_(dx), setup_(setup) {}

    /// Runs it until Esc.
    void Open();

private:
    MenuItem Item(std::string label, std::function<void()> work);
    MenuItems Items();

    const MenuBar& bar_;
    GeneralSetupMenu& general_setup_;
    StationDatabase& database_;
    DxStation& dx_;
    filedata& setup_;
    MenuType menu_{.area = {20, 8, 57, 16}};
};

}  // namespace zuv::planner
