/*
 * Keeps the selection and area of each menu between openings, while the items are made afresh from
 * the settings. The setup, drive and general menu are borrowed and must outlive this object.
 */
#pragma once

#include "tracker/control/drive.h"
#include "tracker/menus/general_setup_menu.h"

namespace zuv::tracker {

/// Auto Track Setup and its five submenus.
class AutoTrackMenu {
public:
    AutoTrackMenu(filedata& setup, const Drive& drive, GeneralSetupMenu& general_setup)
        : setup_(setup), drive_(drive), general_setup_(general_setup) {}

    void Open();

private:
    using Procedure = std::function<void()>;

    MenuItems Items();
    Procedure Submenu(MenuType& submenu, MenuItems (*define)(filedata&));
    Procedure UnlessDemonstrating(Procedure change);

    filedata& setup_;
    const Drive& drive_;
    GeneralSetupMenu& general_setup_;

    // The height matches the number of items: rows 7 to 22 hold sixteen.
    MenuType menu_{.area = {27, 7, 59, 22}};
    MenuType analog_{.area = {32, 11, 53, 14}};
    MenuType pulses_{.area = {29, 11, 57, 14}};
    MenuType az_factor_{.area = {29, 13, 57, 13}};
    MenuType el_factor_{.area = {29, 14, 57, 14}};
    MenuType motor_window_{.area = {29, 20, 57, 21}};
};

}  // namespace zuv::tracker
