/*
 * Runs the pull-down for choosing, editing and measuring between stations. Open hands
 * RunSettingsMenu a way to call Items, which builds the labels from the current settings, and Item
 * wraps each piece of work with the steps that bring the menus back afterwards.
 */
#include "planner/menus/dx_locations_menu.h"

#include "console/write.h"
#include "planner/calculators/distance.h"
#include "planner/database/editing.h"
#include "planner/database/selection.h"

namespace zuv::planner {

void DxLocationsMenu::Open() {
    RunSettingsMenu(menu_, bar_.keys, [this] { return Items(); });
}

// The work runs first, then WScr is reset and the selection passed on before the bar is redrawn.
// The callback keeps `this`, so the menu object must outlive it and stay in place.
MenuItem DxLocationsMenu::Item(std::string label, std::function<void()> work) {
    return {std::move(label), [this, work = std::move(work)] {
                work();
                menu_.WScr.reset();
                general_setup_.Preselect(menu_.MenuSelection);
                UpDateBar(bar_);
            }};
}

// The last two rows have a label but no work; they show the calls as they stand when the list is
// built.
MenuItems DxLocationsMenu::Items() {
    // A database that could not be read afresh can still be chosen from, but is never written back.
    // clang-format off
    return {
        Item("Select a DX   QTH from the Data Base",
             [this] { ReadMembers(database_); SelectDXforDX(database_, dx_, setup_); }),
        Item("Choose a Home QTH from the Data Base",
             [this] { ReadMembers(database_); SelectDXforHOME(database_, dx_, setup_); }),
        Item("Edit the User Area of the Data Base.",
             [this] { if (ReadMembers(database_)) ChangeRecords(database_, dx_, setup_); }),
        Item("Add a New QTH to the Data Base.",
             [this] { if (ReadMembers(database_)) AddRecords(database_, dx_); }),
        Item("Delete a User from the Data Base.",
             [this] { if (ReadMembers(database_)) DeleteRecords(database_, dx_, setup_); }),
        Item("Grid and Distance Calculator.",
             [this] { Distance(setup_.home, dx_); }),
        {"         Current Settings"},
        {Join("Home ... ", setup_.home.CALL, "      DX ... ", dx_.DXCALL())},
    };
    // clang-format on
}

}  // namespace zuv::planner
